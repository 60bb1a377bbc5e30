#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

struct IcnForm;
class TilesObserver;

// The tile set: 16 x 16 tiles of palette indices, decoded from and encoded to the ICN tile file.
// Tiles are numbered from 1; a tile is a string of 256 palette indices, row by row.
class TilesClass {
  public:
    // What one tile file holds: its header stores the tile count halved in one byte, and each
    // tile names its remap palette in one byte.
    static constexpr std::int16_t kMaxTiles = 511;
    static constexpr std::int32_t kMaxRemapPalettes = 256;

    TilesClass();
    // A copy holds the same tiles but reports to nobody; assigning over a set reports a reset.
    TilesClass(const TilesClass& Other);
    TilesClass& operator=(const TilesClass& Other);

    // The one observer told of every change from now on (nullptr: none).
    TilesObserver* Observer() const { return Observer_; }
    void Observer(TilesObserver* vData) { Observer_ = vData; }

    std::int16_t Count() const;
    // Resizes the set; new tiles are of colour 0, and a count of 0 or less empties the set.
    void Count(std::int16_t vData);

    // A tile outside the set reads as 256 pixels of colour 0.
    std::string Tile(std::int16_t Index) const;
    void Tile(std::int16_t Index, const std::string& vData);

    void Clear();

    // Reads an ICN file. Data that is not one leaves the tiles as they are; a malformed one
    // throws std::runtime_error naming the fault and its offset, also leaving them as they are.
    void Decompress(const std::string& Data);
    // The ICN file of the tiles, "" for an empty set. Throws std::runtime_error when the tiles
    // do not fit the format: more than 511 tiles, more than 256 different colour sets, a tile
    // of more than 16 colours or one whose string is not 256 pixels long.
    std::string Compress() const;
    // The remap palettes writing the tiles needs: one for each distinct set of colours.
    std::int32_t RemapPalettesNeeded() const;

    std::int16_t ColorCount(std::int16_t Index) const;
    std::int16_t GetPixel(std::int16_t Index, std::int16_t X, std::int16_t Y) const;
    void SetPixel(std::int16_t Index, std::int16_t X, std::int16_t Y, std::int16_t Color);

    // Appends a copy of tile 1 (a tile of colour 0 to an empty set); throws beyond 32767 tiles.
    void AddTile();
    // Puts Pixels in as tile Index, 1 to Count + 1, moving the tiles from Index on up by one;
    // does nothing for other Index values, throws beyond 32767 tiles.
    void InsertTile(std::int16_t Index, const std::string& Pixels);
    void RemoveTile(std::int16_t Index);

  private:
    // The bodies of the three chunks that carry the tiles, as they are written.
    struct ChunkBodies {
        std::string SSETData;
        std::string RPALData;
        std::string RTBLData;
    };

    bool HoldsTile(std::int16_t Index) const;
    // Where pixel (X, Y) of tile Index stands in its tile string, if the tile has that pixel.
    std::optional<std::size_t> PixelPosition(std::int16_t Index, std::int16_t X,
                                             std::int16_t Y) const;

    // Each distinct set of colours becomes one remap palette (its colours in ascending order),
    // numbered in order of first use; PaletteOf[t] is tile t's (from 0).
    struct RemapPlan {
        std::vector<std::string> Palettes;
        std::vector<std::size_t> PaletteOf;
    };
    RemapPlan PlanRemapPalettes() const;

    static std::vector<std::string> BuildTiles(const IcnForm& form);
    static std::string DecodeTile(std::string_view bytes, std::string_view palette);
    ChunkBodies EncodeTiles() const;
    static std::string BuildForm(const ChunkBodies& chunks);
    static std::string EncodeChunkLength(std::int32_t n);

    void ReportReset() const;

    std::vector<std::string> Tiles_;
    TilesObserver* Observer_ = nullptr;
};

}  // namespace tessarine
