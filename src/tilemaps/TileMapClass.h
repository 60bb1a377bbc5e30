#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessarine {

class TileMapsObserver;

// A tile map file that cannot be read, or maps that cannot be written as one.
class TileMapError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One entry of the tile map index: its title and frame size from the map table, and its cells.
struct TileMapRecord {
    std::string Title;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t Frames = 0;
    std::int16_t StartWord = 0;
    std::vector<std::int16_t> Cells;  // frame after frame, row by row, left to right
};

// The tile maps of the tile map file: titled groups of frames whose cells hold 0-based tile
// numbers. The last index entry is the end mark, readable like a map but without cells.
class TileMapClass {
  public:
    TileMapClass();
    // A copy holds the same maps but reports to nobody; assigning over maps reports a reset.
    TileMapClass(const TileMapClass& Other);
    TileMapClass& operator=(const TileMapClass& Other);

    // The one observer told of every change from now on (nullptr: none).
    TileMapsObserver* Observer() const { return Observer_; }
    void Observer(TileMapsObserver* vData) { Observer_ = vData; }

    // The number of maps without the end mark (0 when no file was read).
    std::int16_t Count() const;

    // Out-of-range indexes give "Unknown" and 0. The setters accept the call and change nothing:
    // titles and sizes belong to the map table and frame counts to the file that was read.
    std::string Title(std::int16_t Index) const;
    void Title(std::int16_t Index, const std::string& vData);
    std::int16_t Width(std::int16_t Index) const;
    void Width(std::int16_t Index, std::int16_t vData);
    std::int16_t Height(std::int16_t Index) const;
    void Height(std::int16_t Index, std::int16_t vData);
    std::int16_t Frames(std::int16_t Index) const;
    void Frames(std::int16_t Index, std::int16_t vData);

    // A cell outside the map's cells (the end mark has none) reads as 0 and ignores a store.
    // TileX beyond Width addresses the next row: only the resulting cell must exist.
    std::int16_t Tile(std::int16_t Index, std::int16_t Frame, std::int16_t TileX,
                      std::int16_t TileY) const;
    void Tile(std::int16_t Index, std::int16_t Frame, std::int16_t TileX, std::int16_t TileY,
              std::int16_t vData);

    // Frame operations, each reported to the observer. Out-of-range maps and frames (and the end
    // mark, which has no frame size) are absorbed: nothing changes.
    // Inserts after frame After a copy of it and returns the new frame's number (0 when nothing
    // was inserted); in a map without frames, After 0 inserts one whose cells all hold 0. Throws
    // TileMapError, changing nothing, when the tile map file could no longer hold the maps (see
    // WordCount).
    std::int16_t InsertFrame(std::int16_t Index, std::int16_t After);
    // Inserts frame Frame (1 to Frames + 1) with these cells, one frame's worth; the same limit.
    void InsertFrame(std::int16_t Index, std::int16_t Frame,
                     const std::vector<std::int16_t>& Cells);
    // Removes frame Frame; a map may be left without frames.
    void RemoveFrame(std::int16_t Index, std::int16_t Frame);
    // Exchanges the cells of frames First and Second.
    void SwapFrames(std::int16_t Index, std::int16_t First, std::int16_t Second);
    // The cells of one frame, row by row; empty when the map holds no such frame.
    std::vector<std::int16_t> FrameCells(std::int16_t Index, std::int16_t Frame) const;

    // The words the tile map file takes for the maps as they are: its index and the cells of
    // the maps it holds (maps 1 to 26).
    std::int64_t WordCount() const;
    // The most words a tile map file holds: its offsets are 16-bit signed words.
    static constexpr std::int16_t MaxWords = 32767;

    // Reads a tile map file; on a malformed file throws TileMapError and keeps the maps held.
    void Decompress(const std::string& Data);
    // Writes maps 1 to 26 as a tile map file; throws TileMapError when they cannot be written.
    std::string Compress() const;

  private:
    static constexpr std::int16_t kMaxWord = MaxWords;

    static std::int16_t DecodeWord(const std::string& Data, std::size_t Offset);
    static void EncodeWord(std::string& Out, std::int16_t Word);
    static std::vector<std::int16_t> DecodeWords(const std::string& Data);
    static std::vector<TileMapRecord> ReadMaps(const std::vector<std::int16_t>& Words);
    static void ReadCells(TileMapRecord& Map, std::int16_t Number, std::int64_t WordsInMap,
                          const std::vector<std::int16_t>& Words);

    const TileMapRecord* Map(std::int16_t Index) const;
    TileMapRecord* FramedMap(std::int16_t Index);
    std::size_t CellsPerFrame(std::int16_t Index) const;
    void CheckRoomFor(std::int16_t Index, std::size_t Cells) const;
    std::optional<std::size_t> CellPosition(std::int16_t Index, std::int16_t Frame,
                                            std::int16_t TileX, std::int16_t TileY) const;

    std::int16_t MapCount_ = 0;
    std::vector<TileMapRecord> Maps_;  // Maps_[i - 1] is index entry i
    TileMapsObserver* Observer_ = nullptr;
};

}  // namespace tessarine
