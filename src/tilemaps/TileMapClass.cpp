/*
 * Holds the tile maps read from a tile map file, lets callers read and change cells and frames,
 * and writes the maps back as 16-bit little-endian words. Reading runs DecodeWords, then ReadMaps,
 * which takes titles and sizes from the map table and has ReadCells take each map's cells;
 * Decompress swaps the result in only once all of it succeeded. Compress writes an index of start
 * offsets, then the cells of maps 1 to 26. Each change to cells, frames or the whole set is
 * reported to the observer, if one is set, right after it is made.
 */
#include "tilemaps/TileMapClass.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/CheckedInt.h"
#include "tilemaps/TileMapTable.h"
#include "tilemaps/TileMapsObserver.h"

namespace tessarine {
namespace {

// The writer's index: 26 maps and the end mark, after the word that counts them.
constexpr std::int16_t kMapsWritten = 26;
// The index is one count word, 26 start words and the end mark's start word, so the first map's
// cells begin at word 28.
constexpr std::int16_t kIndexEntriesWritten = kMapsWritten + 1;
constexpr std::int64_t kIndexWords = kIndexEntriesWritten + 1;

// n / t to the nearest whole number, halves to the even one, for t > 0; exact for any n.
std::int64_t RoundHalfEven(std::int64_t n, std::int64_t t) {
    // Example: n -5, t 4: truncation gives -1 remainder -1, corrected to -2 remainder 3, and 6 > 4
    // rounds up to -1. n 6, t 4: 1 remainder 2 is a tie and 1 is odd, so 2.
    std::int64_t quotient = n / t;
    std::int64_t remainder = n % t;
    // Division truncates toward zero; this step turns the quotient into the floor so the remainder
    // lies in 0 to t - 1.
    if (remainder < 0) {
        quotient -= 1;
        remainder += t;
    }
    if (2 * remainder > t || (2 * remainder == t && quotient % 2 != 0)) {
        quotient += 1;
    }
    return quotient;
}

// Names a map in error messages by its 1-based number and its title.
std::string MapName(std::int64_t Number, std::string_view Title) {
    return "tile map " + std::to_string(Number) + " (\"" + std::string(Title) + "\")";
}

}  // namespace

TileMapClass::TileMapClass() = default;

// Observer_ is not copied, so no observer hears of changes made to the copy.
TileMapClass::TileMapClass(const TileMapClass& Other)
    : MapCount_(Other.MapCount_), Maps_(Other.Maps_) {}

// The self check keeps a self assignment from reporting a reset; the target keeps its own
// observer.
TileMapClass& TileMapClass::operator=(const TileMapClass& Other) {
    if (this != &Other) {
        MapCount_ = Other.MapCount_;
        Maps_ = Other.Maps_;
        if (Observer_ != nullptr) {
            Observer_->MapsReset();
        }
    }
    return *this;
}

// MapCount_ counts index entries including the last, which never gets cells, so 27 entries give 26
// maps.
std::int16_t TileMapClass::Count() const {
    return MapCount_ > 0 ? static_cast<std::int16_t>(MapCount_ - 1) : std::int16_t{0};
}

std::string TileMapClass::Title(std::int16_t Index) const {
    const TileMapRecord* map = Map(Index);
    return map ? map->Title : "Unknown";
}

std::int16_t TileMapClass::Width(std::int16_t Index) const {
    const TileMapRecord* map = Map(Index);
    return map ? map->Width : std::int16_t{0};
}

std::int16_t TileMapClass::Height(std::int16_t Index) const {
    const TileMapRecord* map = Map(Index);
    return map ? map->Height : std::int16_t{0};
}

std::int16_t TileMapClass::Frames(std::int16_t Index) const {
    const TileMapRecord* map = Map(Index);
    return map ? map->Frames : std::int16_t{0};
}

// Titles, sizes and frame counts are not set here; each value given is dropped.
void TileMapClass::Title(std::int16_t, const std::string&) {}
void TileMapClass::Width(std::int16_t, std::int16_t) {}
void TileMapClass::Height(std::int16_t, std::int16_t) {}
void TileMapClass::Frames(std::int16_t, std::int16_t) {}

std::int16_t TileMapClass::Tile(std::int16_t Index, std::int16_t Frame, std::int16_t TileX,
                                std::int16_t TileY) const {
    const std::optional<std::size_t> position = CellPosition(Index, Frame, TileX, TileY);
    // CellPosition has already checked Index, so Maps_[Index - 1] exists whenever a position comes
    // back.
    return position ? Maps_[Index - 1].Cells[*position] : std::int16_t{0};
}

void TileMapClass::Tile(std::int16_t Index, std::int16_t Frame, std::int16_t TileX,
                        std::int16_t TileY, std::int16_t vData) {
    const std::optional<std::size_t> position = CellPosition(Index, Frame, TileX, TileY);
    if (!position) {
        return;
    }
    std::int16_t& cell = Maps_[Index - 1].Cells[*position];
    // The old value is kept for the observer, and a store of the same value is not reported.
    const std::int16_t old = std::exchange(cell, vData);
    if (old != vData && Observer_ != nullptr) {
        Observer_->CellChanged(Index, Frame, TileX, TileY, old, vData);
    }
}

std::int16_t TileMapClass::InsertFrame(std::int16_t Index, std::int16_t After) {
    const TileMapRecord* map = FramedMap(Index);
    // After 0 is accepted only while the map has no frames, since otherwise there is no frame 0 to
    // copy.
    if (map == nullptr || After < 0 || After > map->Frames || (After == 0 && map->Frames > 0)) {
        return 0;
    }
    // The copy lands in its own vector because inserting into map->Cells may invalidate iterators
    // into it. Example: 4 frames, After 2: frame 2's cells become the new frame 3, and old frames
    // 3 and 4 become 4 and 5.
    std::vector<std::int16_t> cells =
        After == 0 ? std::vector<std::int16_t>(CellsPerFrame(Index), 0) : FrameCells(Index, After);
    const auto frame = static_cast<std::int16_t>(After + 1);
    InsertFrame(Index, frame, cells);
    return frame;
}

void TileMapClass::InsertFrame(std::int16_t Index, std::int16_t Frame,
                               const std::vector<std::int16_t>& Cells) {
    TileMapRecord* map = FramedMap(Index);
    const std::size_t size = CellsPerFrame(Index);
    if (map == nullptr || Frame < 1 || Frame > map->Frames + 1 || Cells.size() != size) {
        return;
    }
    // Checked before any change, so a throw leaves the cells and the frame count as they were.
    CheckRoomFor(Index, size);
    // Frame f starts at (f - 1) * size; inserting there moves that frame and every later one back
    // by one frame.
    map->Cells.insert(map->Cells.begin() + static_cast<std::ptrdiff_t>((Frame - 1) * size),
                      Cells.begin(), Cells.end());
    map->Frames = static_cast<std::int16_t>(map->Frames + 1);
    if (Observer_ != nullptr) {
        Observer_->FrameInserted(Index, Frame, Cells);
    }
}

void TileMapClass::RemoveFrame(std::int16_t Index, std::int16_t Frame) {
    TileMapRecord* map = FramedMap(Index);
    if (map == nullptr || Frame < 1 || Frame > map->Frames) {
        return;
    }
    // The cells are copied before erasing so the observer can be told what went.
    std::vector<std::int16_t> cells = FrameCells(Index, Frame);
    const auto first = map->Cells.begin() + static_cast<std::ptrdiff_t>((Frame - 1) * cells.size());
    map->Cells.erase(first, first + static_cast<std::ptrdiff_t>(cells.size()));
    map->Frames = static_cast<std::int16_t>(map->Frames - 1);
    if (Observer_ != nullptr) {
        Observer_->FrameRemoved(Index, Frame, cells);
    }
}

void TileMapClass::SwapFrames(std::int16_t Index, std::int16_t First, std::int16_t Second) {
    TileMapRecord* map = FramedMap(Index);
    // First == Second is absorbed as nothing to do; otherwise the two ranges never overlap, as
    // swap_ranges needs.
    if (map == nullptr || First == Second || std::min(First, Second) < 1 ||
        std::max(First, Second) > map->Frames) {
        return;
    }
    const auto size = static_cast<std::ptrdiff_t>(CellsPerFrame(Index));
    const auto first = map->Cells.begin() + (First - 1) * size;
    std::swap_ranges(first, first + size, map->Cells.begin() + (Second - 1) * size);
    if (Observer_ != nullptr) {
        Observer_->FramesSwapped(Index, First, Second);
    }
}

std::vector<std::int16_t> TileMapClass::FrameCells(std::int16_t Index, std::int16_t Frame) const {
    const TileMapRecord* map = Map(Index);
    if (map == nullptr || Frame < 1 || Frame > map->Frames) {
        return {};
    }
    const auto size = static_cast<std::ptrdiff_t>(CellsPerFrame(Index));
    const auto first = map->Cells.begin() + (Frame - 1) * size;
    return {first, first + size};
}

std::int64_t TileMapClass::WordCount() const {
    std::int64_t count = kIndexWords;
    // Only entries 1 to 26 are written, and the index takes 28 words whatever MapCount_ is.
    const std::int16_t written = std::min(MapCount_, kMapsWritten);
    for (std::int16_t i = 0; i < written; ++i) {
        count += static_cast<std::int64_t>(Maps_[i].Cells.size());
    }
    return count;
}

void TileMapClass::Decompress(const std::string& Data) {
    // Words and maps are built in locals first, so a throw from either leaves MapCount_ and Maps_
    // untouched.
    std::vector<TileMapRecord> maps = ReadMaps(DecodeWords(Data));
    MapCount_ = ToInt16(static_cast<std::int64_t>(maps.size()), "tile map index entry count");
    Maps_ = std::move(maps);
    if (Observer_ != nullptr) {
        Observer_->MapsReset();
    }
}

std::string TileMapClass::Compress() const {
    // Maps_[0] to Maps_[25] are written below, so at least 26 index entries must have been read.
    if (MapCount_ < kMapsWritten) {
        throw TileMapError("saving tile maps needs maps 1 to " + std::to_string(kMapsWritten) +
                           ", but the tile map file read had " + std::to_string(MapCount_) +
                           " index entries");
    }
    const std::int64_t wordCount = WordCount();
    // Start offsets are signed 16-bit words, so the whole file must fit within kMaxWord words.
    if (wordCount > kMaxWord) {
        throw TileMapError("the tile map file would be " + std::to_string(wordCount) +
                           " words long, beyond the limit of " + std::to_string(kMaxWord) +
                           " words");
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(2 * wordCount));
    // The count word is always 27, whatever was read: 26 maps and the end mark.
    EncodeWord(out, kIndexEntriesWritten);
    // Each start is the previous one plus that map's cell count. Example: map 1 of 4 cells and map
    // 2 of 9 start at 28 and 32, and map 3 at 41.
    std::int64_t offset = kIndexWords;
    for (std::int16_t i = 0; i < kMapsWritten; ++i) {
        EncodeWord(out, ToInt16(offset, "tile map start word"));
        offset += static_cast<std::int64_t>(Maps_[i].Cells.size());
    }
    // On reading, map 26's next start is then 0, below its own, so it runs to the end of the data.
    EncodeWord(out, 0);  // the end mark
    for (std::int16_t i = 0; i < kMapsWritten; ++i) {
        const std::vector<std::int16_t>& cells = Maps_[i].Cells;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            // Negative cells are refused because a word must read back within 0 to kMaxWord.
            if (cells[k] < 0) {
                throw TileMapError(MapName(i + 1, Maps_[i].Title) + ", cell " +
                                   std::to_string(k + 1) + " holds " + std::to_string(cells[k]) +
                                   ", outside the tile numbers 0.." + std::to_string(kMaxWord));
            }
            EncodeWord(out, cells[k]);
        }
    }
    return out;
}

std::int16_t TileMapClass::DecodeWord(const std::string& Data, std::size_t Offset) {
    // Low byte first. Example: bytes 10 and 1 give 10 + 256 = 266.
    const auto low = static_cast<unsigned char>(Data[Offset]);
    const auto high = static_cast<unsigned char>(Data[Offset + 1]);
    const std::int32_t word = low + 256 * high;
    // A high byte of 128 or more passes kMaxWord and is refused, so every decoded word lies in 0
    // to kMaxWord.
    if (word > kMaxWord) {
        throw TileMapError("tile map word at byte offset " + std::to_string(Offset) + " is " +
                           std::to_string(word) + ", beyond the 16-bit limit of " +
                           std::to_string(kMaxWord));
    }
    return static_cast<std::int16_t>(word);
}

void TileMapClass::EncodeWord(std::string& Out, std::int16_t Word) {
    // The inverse of DecodeWord for words 0 to kMaxWord: low byte, then high byte.
    Out.push_back(static_cast<char>(Word & 0xFF));
    Out.push_back(static_cast<char>(Word >> 8));
}

std::vector<std::int16_t> TileMapClass::DecodeWords(const std::string& Data) {
    // An odd length is refused, so DecodeWord always has both bytes at every even offset.
    if (Data.size() % 2 != 0) {
        throw TileMapError("tile map data is " + std::to_string(Data.size()) +
                           " bytes long, not a whole number of 16-bit words");
    }
    std::vector<std::int16_t> words;
    words.reserve(Data.size() / 2);
    for (std::size_t offset = 0; offset < Data.size(); offset += 2) {
        words.push_back(DecodeWord(Data, offset));
    }
    return words;
}

std::vector<TileMapRecord> TileMapClass::ReadMaps(const std::vector<std::int16_t>& Words) {
    const auto wordCount = static_cast<std::int64_t>(Words.size());
    // The word right after the data reads as 0, so an index cut off just before its end mark
    // still closes; anything further out is not in the file.
    const auto wordAt = [&](std::int64_t i) { return i < wordCount ? Words[i] : std::int16_t{0}; };
    // Decoded words are never negative, so entryCount lies in 0 to kMaxWord.
    const std::int64_t entryCount = wordAt(0);
    if (entryCount > static_cast<std::int64_t>(kTileMapTable.size())) {
        throw TileMapError("tile map index has " + std::to_string(entryCount) +
                           " entries, more than the " + std::to_string(kTileMapTable.size()) +
                           " of the map table");
    }
    // With entryCount at most wordCount, wordAt reaches at most the one word past the data, which
    // reads as 0.
    if (entryCount > wordCount) {
        throw TileMapError("tile map index of " + std::to_string(entryCount) +
                           " entries reaches beyond the " + std::to_string(wordCount) +
                           " words of the data");
    }
    // Every entry, the last included, takes title and size from the table row of its own number.
    std::vector<TileMapRecord> maps(static_cast<std::size_t>(entryCount));
    for (std::int64_t i = 1; i <= entryCount; ++i) {
        TileMapRecord& map = maps[i - 1];
        const TileMapTableRow& row = kTileMapTable[i - 1];
        map.Title = row.Title;
        map.Width = row.Width;
        map.Height = row.Height;
        map.StartWord = wordAt(i);
    }
    // Each map runs to the next one's start, or to the end of the data when that lies before it.
    for (std::int64_t i = 1; i < entryCount; ++i) {
        // The loop stops before the last entry, which is never given cells, so its frame count
        // stays 0.
        TileMapRecord& map = maps[i - 1];
        // Example: starts 28 and 32 give 4 words; a next start of 0 gives a negative difference,
        // replaced by the words from this start to the end of the data.
        std::int64_t wordsInMap = maps[i].StartWord - map.StartWord;
        if (wordsInMap < 0) {
            wordsInMap = wordCount - map.StartWord;
        }
        ReadCells(map, static_cast<std::int16_t>(i), wordsInMap, Words);
    }
    return maps;
}

void TileMapClass::ReadCells(TileMapRecord& Map, std::int16_t Number, std::int64_t WordsInMap,
                             const std::vector<std::int16_t>& Words) {
    const auto wordCount = static_cast<std::int64_t>(Words.size());
    // Every table row before the end mark has a size, and the end mark is never read as a map.
    const std::int64_t cellsPerFrame = std::int64_t{Map.Width} * Map.Height;
    // The span in words over the frame size, rounded half to even. Example: 7 words of a 2x2 map
    // round to 2 frames, which need 8 words from the start.
    const std::int64_t frames = RoundHalfEven(WordsInMap, cellsPerFrame);
    // A span within half a frame of 0 (for a 2x2 map, -2 to 2 words) gives no frames, no cells and
    // no error.
    if (frames == 0) {
        return;
    }
    // A negative count comes only from a start past the end of the data.
    if (frames < 0) {
        throw TileMapError(MapName(Number, Map.Title) + " starts at word offset " +
                           std::to_string(Map.StartWord) + ", beyond the " +
                           std::to_string(wordCount) + " words read");
    }
    const std::int64_t end = Map.StartWord + frames * cellsPerFrame;
    // Rounding up can ask for more words than the data holds; that is refused rather than read
    // past Words.
    if (end > wordCount) {
        throw TileMapError(MapName(Number, Map.Title) + ": " + std::to_string(frames) +
                           " frames of " + std::to_string(cellsPerFrame) +
                           " cells from word offset " + std::to_string(Map.StartWord) +
                           " reach word offset " + std::to_string(end) + ", beyond the " +
                           std::to_string(wordCount) + " words read");
    }
    if (frames > kMaxWord) {
        throw TileMapError(MapName(Number, Map.Title) + " has " + std::to_string(frames) +
                           " frames, beyond the 16-bit limit of " + std::to_string(kMaxWord));
    }
    Map.Frames = ToInt16(frames, "tile map frame count");
    // Words a downward rounding leaves between this map's end and the next start are dropped.
    Map.Cells.assign(Words.begin() + Map.StartWord, Words.begin() + end);
}

const TileMapRecord* TileMapClass::Map(std::int16_t Index) const {
    // Entries run 1 to MapCount_, so the last entry, which holds no cells, is accepted here.
    if (Index < 1 || Index > MapCount_) {
        return nullptr;
    }
    return &Maps_[Index - 1];
}

// A map with a frame size: not out of range, and not the end mark.
TileMapRecord* TileMapClass::FramedMap(std::int16_t Index) {
    if (Map(Index) == nullptr || CellsPerFrame(Index) == 0) {
        return nullptr;
    }
    return &Maps_[Index - 1];
}

std::size_t TileMapClass::CellsPerFrame(std::int16_t Index) const {
    const TileMapRecord* map = Map(Index);
    // 0 for an index out of range or a table row without size, which FramedMap uses to refuse the
    // map.
    return map == nullptr ? 0 : static_cast<std::size_t>(map->Width * map->Height);
}

// Only the maps the file holds count against its limit.
void TileMapClass::CheckRoomFor(std::int16_t Index, std::size_t Cells) const {
    // Example: WordCount 32760 and a 3x3 frame for map 11 need 32769 words, beyond 32767, so this
    // throws.
    const std::int64_t needed =
        WordCount() + (Index <= kMapsWritten ? static_cast<std::int64_t>(Cells) : 0);
    if (needed > kMaxWord) {
        throw TileMapError("the tile maps would need " + std::to_string(needed) +
                           " words, more than the " + std::to_string(kMaxWord) +
                           " the tile map file can hold");
    }
}

std::optional<std::size_t> TileMapClass::CellPosition(std::int16_t Index, std::int16_t Frame,
                                                      std::int16_t TileX,
                                                      std::int16_t TileY) const {
    const TileMapRecord* map = Map(Index);
    if (!map) {
        return std::nullopt;
    }
    // Computed in 64 bits from 16-bit arguments. Example: a 3x2 map, frame 2, TileX 1, TileY 2: 6
    // + 3 + 1 is entry 10, position 9; TileX 4, TileY 1 of frame 1 and TileX 1, TileY 2 both give
    // entry 4.
    const std::int64_t cellsPerFrame = std::int64_t{map->Width} * map->Height;
    const std::int64_t entry =
        (std::int64_t{Frame} - 1) * cellsPerFrame + (std::int64_t{TileY} - 1) * map->Width + TileX;
    // Only the entry's place within Cells is checked, not each coordinate against Width and
    // Height.
    if (entry < 1 || entry > static_cast<std::int64_t>(map->Cells.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(entry - 1);
}

}  // namespace tessarine
