/*
 * Holds the tiles as strings of 256 palette indices, one byte a pixel, row by row, and converts
 * them to and from the ICN file form. Decompress parses the file with IcnChunkReader; BuildTiles
 * then unpacks each tile's 4-bit pixels through the 16-entry remap palette named by its RTBL byte.
 * Compress runs EncodeTiles, which gives tiles with the same colour set a shared remap palette
 * (PlanRemapPalettes) and packs two pixels a byte. BuildForm then wraps the three chunk bodies in
 * a FORM ICON. Edits report to the observer, when one is set, after they change something, and
 * wholesale replacements report a reset. Tile, X and Y are counted from 1, and an index out of
 * range is ignored or answered with a blank value.
 */
#include "tiles/TilesClass.h"

#include "platform/CheckedInt.h"
#include "tiles/IcnChunkReader.h"
#include "tiles/TilesObserver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace tessarine {
namespace {

constexpr std::size_t TileSide = 16;
constexpr std::size_t PixelsPerTile = TileSide * TileSide;
constexpr std::size_t PackedBytesPerTile = PixelsPerTile / 2;
constexpr std::size_t RemapPaletteSize = 16;
// The SSET chunk holds this many header bytes before the packed pixels.
constexpr std::size_t SSETHeaderSize = 8;

// One flag a palette index, 1 where the tile uses it.
using ColourSet = std::array<std::uint8_t, 256>;

ColourSet ColoursOf(std::string_view tile) {
    ColourSet used{};
    // Four pixels are read before any flag is set: as far as the compiler knows a flag could
    // be a byte of the tile, so pixels read after a store would be read again.
    std::size_t i = 0;
    for (; i + 4 <= tile.size(); i += 4) {
        const auto a = static_cast<unsigned char>(tile[i]);
        const auto b = static_cast<unsigned char>(tile[i + 1]);
        const auto c = static_cast<unsigned char>(tile[i + 2]);
        const auto d = static_cast<unsigned char>(tile[i + 3]);
        used[a] = 1;
        used[b] = 1;
        used[c] = 1;
        used[d] = 1;
    }
    // These are the last pixels of a tile string whose length is not a multiple of four.
    for (; i < tile.size(); ++i) {
        used[static_cast<unsigned char>(tile[i])] = 1;
    }
    return used;
}

std::size_t CountColours(const ColourSet& used) {
    // The flags are added eight at a time, one to each byte of a word (at most 32 a byte),
    // then the bytes in pairs (at most 64 a pair), and the four pairs by a multiplication
    // that gathers them in the top 16 bits (at most 256).
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < used.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, used.data() + i, sizeof eight);
        bytes += eight;
    }
    // Each 16-bit lane now holds the sum of two byte lanes. The multiplication adds all four lanes
    // into the top 16 bits, where the shift picks them out.
    const std::uint64_t pairs =
        (bytes & 0x00FF00FF00FF00FFu) + ((bytes >> 8) & 0x00FF00FF00FF00FFu);
    return static_cast<std::size_t>((pairs * 0x0001000100010001u) >> 48);
}

// A blank tile is what Tile returns for a missing index and what Count adds when it grows.
std::string BlankTile() {
    return std::string(PixelsPerTile, '\0');
}

std::string At(std::size_t offset) {
    return "at offset " + std::to_string(offset);
}

// A chunk must both have been found and hold bytes. Either failure names the form's offset.
std::string_view RequireChunk(const IcnChunk& chunk, std::string_view id, const IcnForm& form) {
    const std::string where = "the ICON form " + At(form.Offset);
    if (!chunk.Found) {
        throw std::runtime_error(where + " has no " + std::string(id) + " chunk");
    }
    if (chunk.Data.empty()) {
        throw std::runtime_error(where + " has an empty " + std::string(id) + " chunk " +
                                 At(chunk.Offset));
    }
    return chunk.Data;
}

// The tile number in the message is counted from 1.
std::runtime_error TileWriteError(std::size_t tile, const std::string& reason) {
    return std::runtime_error("cannot write tile " + std::to_string(tile + 1) + ": " + reason);
}

}  // namespace

TilesClass::TilesClass() = default;

// Copies only the tiles, not Observer_, and reports nothing.
TilesClass::TilesClass(const TilesClass& Other) : Tiles_(Other.Tiles_) {}

// Keeps this object's own observer and reports the whole change as one reset. Self-assignment
// changes and reports nothing.
TilesClass& TilesClass::operator=(const TilesClass& Other) {
    if (this != &Other) {
        Tiles_ = Other.Tiles_;
        ReportReset();
    }
    return *this;
}

std::int16_t TilesClass::Count() const {
    // ToInt16 throws if the tiles ever exceed what a 16-bit count holds.
    return ToInt16(static_cast<std::int64_t>(Tiles_.size()), "the tile count");
}

// A count of 0 or less clears with a single reset report. Shrinking removes tiles from the end and
// reports each with its number from 1. Growing appends blank tiles.
void TilesClass::Count(std::int16_t vData) {
    if (vData <= 0) {
        Clear();
        return;
    }
    const auto count = static_cast<std::size_t>(vData);
    while (Tiles_.size() > count) {
        std::string removed = std::move(Tiles_.back());
        Tiles_.pop_back();
        if (Observer_ != nullptr) {
            // After pop_back, size + 1 is the number the removed tile had.
            Observer_->TileRemoved(static_cast<std::int16_t>(Tiles_.size() + 1), removed);
        }
    }
    while (Tiles_.size() < count) {
        Tiles_.push_back(BlankTile());
        if (Observer_ != nullptr) {
            Observer_->TileInserted(static_cast<std::int16_t>(Tiles_.size()), Tiles_.back());
        }
    }
}

std::string TilesClass::Tile(std::int16_t Index) const {
    return HoldsTile(Index) ? Tiles_[static_cast<std::size_t>(Index - 1)] : BlankTile();
}

// Does nothing for a missing index or identical content, so no report is sent. Replace relies on
// this to record only real changes.
void TilesClass::Tile(std::int16_t Index, const std::string& vData) {
    if (!HoldsTile(Index)) {
        return;
    }
    std::string& tile = Tiles_[static_cast<std::size_t>(Index - 1)];
    if (tile == vData) {
        return;
    }
    // The old content is kept for the observer's report.
    std::string old = std::exchange(tile, vData);
    if (Observer_ != nullptr) {
        Observer_->TileReplaced(Index, old, tile);
    }
}

void TilesClass::Clear() {
    if (!Tiles_.empty()) {
        Tiles_.clear();
        ReportReset();
    }
}

// Data with no ICON form leaves the tiles unchanged and sends no report. The tiles are assigned
// only after every form has built without throwing, so a bad form also leaves them unchanged.
void TilesClass::Decompress(const std::string& Data) {
    const std::vector<IcnForm> forms = IcnChunkReader::ParseForm(Data);
    if (forms.empty()) {
        return;
    }
    // Every form is checked; as in a file read front to back, the last one gives the tiles.
    std::vector<std::string> tiles;
    for (const IcnForm& form : forms) {
        tiles = BuildTiles(form);
    }
    Tiles_ = std::move(tiles);
    ReportReset();
}

std::string TilesClass::Compress() const {
    // An empty set writes an empty string, not a form without tiles.
    if (Tiles_.empty()) {
        return "";
    }
    return BuildForm(EncodeTiles());
}

std::int16_t TilesClass::ColorCount(std::int16_t Index) const {
    if (!HoldsTile(Index)) {
        return 0;
    }
    const ColourSet used = ColoursOf(Tiles_[static_cast<std::size_t>(Index - 1)]);
    return ToInt16(static_cast<std::int64_t>(CountColours(used)), "the colour count");
}

std::int16_t TilesClass::GetPixel(std::int16_t Index, std::int16_t X, std::int16_t Y) const {
    const std::optional<std::size_t> position = PixelPosition(Index, X, Y);
    if (!position) {
        return 0;
    }
    // The pixel is read as unsigned, so it returns 0 to 255.
    return static_cast<unsigned char>(Tiles_[static_cast<std::size_t>(Index - 1)][*position]);
}

void TilesClass::SetPixel(std::int16_t Index, std::int16_t X, std::int16_t Y, std::int16_t Color) {
    const std::optional<std::size_t> position = PixelPosition(Index, X, Y);
    // A colour outside 0 to 255 is ignored, as is a missing tile or a position outside the tile.
    if (!position || Color < 0 || Color > 255) {
        return;
    }
    char& pixel = Tiles_[static_cast<std::size_t>(Index - 1)][*position];
    const std::int16_t old = static_cast<unsigned char>(pixel);
    if (old == Color) {
        return;
    }
    pixel = static_cast<char>(Color);
    if (Observer_ != nullptr) {
        Observer_->PixelChanged(Index, X, Y, old, Color);
    }
}

// The new last tile is a copy of tile 1, or blank when the set is empty. ToInt16 throws for a full
// set before anything changes.
void TilesClass::AddTile() {
    const std::int16_t index =
        ToInt16(static_cast<std::int64_t>(Tiles_.size()) + 1, "the tile count after adding a tile");
    const std::string tile = Tiles_.empty() ? BlankTile() : Tiles_.front();
    InsertTile(index, tile);
}

void TilesClass::InsertTile(std::int16_t Index, const std::string& Pixels) {
    // Index may be one past the last tile, which appends.
    if (Index < 1 || static_cast<std::size_t>(Index) > Tiles_.size() + 1) {
        return;
    }
    // The count is 16-bit: a full set throws here, before anything changes.
    ToInt16(static_cast<std::int64_t>(Tiles_.size()) + 1, "the tile count after adding a tile");
    Tiles_.insert(Tiles_.begin() + (Index - 1), Pixels);
    if (Observer_ != nullptr) {
        Observer_->TileInserted(Index, Pixels);
    }
}

void TilesClass::RemoveTile(std::int16_t Index) {
    if (!HoldsTile(Index)) {
        return;
    }
    const auto position = Tiles_.begin() + (Index - 1);
    std::string removed = std::move(*position);
    Tiles_.erase(position);
    if (Observer_ != nullptr) {
        Observer_->TileRemoved(Index, removed);
    }
}

void TilesClass::ReportReset() const {
    if (Observer_ != nullptr) {
        Observer_->TilesReset();
    }
}

bool TilesClass::HoldsTile(std::int16_t Index) const {
    return Index >= 1 && static_cast<std::size_t>(Index) <= Tiles_.size();
}

std::optional<std::size_t> TilesClass::PixelPosition(std::int16_t Index, std::int16_t X,
                                                     std::int16_t Y) const {
    // For example, X 3, Y 2 gives 16 * 1 + 2 = 18.
    if (!HoldsTile(Index) || X < 1 || X > 16 || Y < 1 || Y > 16) {
        return std::nullopt;
    }
    const std::size_t position =
        TileSide * static_cast<std::size_t>(Y - 1) + static_cast<std::size_t>(X - 1);
    // A tile string set from outside may be shorter than a tile; its missing pixels are absent.
    if (position >= Tiles_[static_cast<std::size_t>(Index - 1)].size()) {
        return std::nullopt;
    }
    return position;
}

// The tile count is the RTBL length, one byte a tile. SSET bytes beyond count tiles are ignored.
// An SSET shorter than its header leaves no pixel bytes, so it fails the size check below unless
// the count is 0.
std::vector<std::string> TilesClass::BuildTiles(const IcnForm& form) {
    const std::string_view sset = RequireChunk(form.SSET, "SSET", form);
    const std::string_view rpal = RequireChunk(form.RPAL, "RPAL", form);
    const std::string_view rtbl = RequireChunk(form.RTBL, "RTBL", form);

    // An RTBL longer than 32767 bytes throws here.
    const std::size_t count = static_cast<std::size_t>(
        ToInt16(static_cast<std::int64_t>(rtbl.size()),
                "the tile count of the RTBL chunk " + At(form.RTBL.Offset)));
    if (rpal.size() % RemapPaletteSize != 0) {
        throw std::runtime_error("the RPAL chunk " + At(form.RPAL.Offset) + " holds " +
                                 std::to_string(rpal.size()) +
                                 " bytes, not a whole number of 16-byte remap palettes");
    }
    const std::string_view pixels = sset.substr(std::min(SSETHeaderSize, sset.size()));
    if (pixels.size() / PackedBytesPerTile < count) {
        throw std::runtime_error(
            "the SSET chunk " + At(form.SSET.Offset) + " holds " + std::to_string(pixels.size()) +
            " bytes of pixels after its header, but the " + std::to_string(count) +
            " tiles of the RTBL chunk need " + std::to_string(count * PackedBytesPerTile));
    }

    const std::size_t paletteCount = rpal.size() / RemapPaletteSize;
    std::vector<std::string> tiles;
    tiles.reserve(count);
    for (std::size_t t = 0; t < count; ++t) {
        const auto palette = static_cast<unsigned char>(rtbl[t]);
        if (palette >= paletteCount) {
            // The offset named is the entry's own byte: the RTBL ID offset, plus 8 for the ID and
            // length, plus t.
            throw std::runtime_error("the RTBL entry of tile " + std::to_string(t + 1) + " " +
                                     At(form.RTBL.Offset + 8 + t) + " names remap palette " +
                                     std::to_string(palette) + ", but the RPAL chunk " +
                                     At(form.RPAL.Offset) + " holds palettes 0 to " +
                                     std::to_string(paletteCount - 1));
        }
        tiles.push_back(DecodeTile(pixels.substr(t * PackedBytesPerTile, PackedBytesPerTile),
                                   rpal.substr(palette * RemapPaletteSize, RemapPaletteSize)));
    }
    return tiles;
}

// The high nibble is the first pixel of each pair. For example, a packed byte 0x3A gives
// palette[3], then palette[10].
std::string TilesClass::DecodeTile(std::string_view bytes, std::string_view palette) {
    std::string tile(PixelsPerTile, '\0');
    for (std::size_t j = 0; j < PackedBytesPerTile; ++j) {
        const auto packed = static_cast<unsigned char>(bytes[j]);
        tile[2 * j] = palette[packed >> 4];
        tile[2 * j + 1] = palette[packed & 0x0F];
    }
    return tile;
}

// The number of remap palettes equals the number of distinct colour sets among the tiles.
std::int32_t TilesClass::RemapPalettesNeeded() const {
    return ToInt32(static_cast<std::int64_t>(PlanRemapPalettes().Palettes.size()),
                   "the remap palette count");
}

// A tile's colour set is written as its used indices in ascending order. Tiles with identical sets
// share a palette, numbered in order of first appearance. For example, tiles using {0,5}, {0,5,7}
// and {0,5} get palettes 0, 1 and 0. A set is never served by a larger palette that contains it.
TilesClass::RemapPlan TilesClass::PlanRemapPalettes() const {
    RemapPlan plan;
    plan.PaletteOf.reserve(Tiles_.size());
    std::unordered_map<std::string, std::size_t> numbers;
    for (const std::string& tile : Tiles_) {
        const ColourSet used = ColoursOf(tile);
        std::string colours;
        for (std::size_t c = 0; c < used.size(); ++c) {
            if (used[c]) {
                colours.push_back(static_cast<char>(c));
            }
        }
        const auto [entry, added] = numbers.try_emplace(colours, plan.Palettes.size());
        if (added) {
            plan.Palettes.push_back(std::move(colours));
        }
        plan.PaletteOf.push_back(entry->second);
    }
    return plan;
}

// Refuses, with the tile number from 1, a tile that is not exactly 256 pixels, uses more than 16
// colours, or needs a palette number at or past kMaxRemapPalettes. The first such tile throws.
TilesClass::ChunkBodies TilesClass::EncodeTiles() const {
    const std::size_t count = Tiles_.size();
    if (count > static_cast<std::size_t>(kMaxTiles)) {
        throw std::runtime_error("cannot write " + std::to_string(count) +
                                 " tiles: the tile file holds at most " +
                                 std::to_string(kMaxTiles));
    }
    const RemapPlan plan = PlanRemapPalettes();
    ChunkBodies chunks;
    chunks.SSETData.reserve(SSETHeaderSize + count * PackedBytesPerTile);
    const char header[SSETHeaderSize] = {
        0, 0, static_cast<char>(128), static_cast<char>(count / 2), 0, 0, 0, 0};
    chunks.SSETData.append(header, SSETHeaderSize);
    chunks.RTBLData.reserve(count);

    for (std::size_t t = 0; t < count; ++t) {
        const std::string& tile = Tiles_[t];
        if (tile.size() != PixelsPerTile) {
            throw TileWriteError(
                t, "it has " + std::to_string(tile.size()) + " pixels instead of 256");
        }
        const std::size_t number = plan.PaletteOf[t];
        const std::string& palette = plan.Palettes[number];
        if (palette.size() > RemapPaletteSize) {
            throw TileWriteError(t, "it uses " + std::to_string(palette.size()) +
                                        " colours, and a tile holds at most 16");
        }
        if (number >= static_cast<std::size_t>(kMaxRemapPalettes)) {
            throw TileWriteError(t, "it needs remap palette " + std::to_string(number + 1) +
                                        ", and the tile file holds at most " +
                                        std::to_string(kMaxRemapPalettes));
        }
        chunks.RTBLData.push_back(static_cast<char>(number));
        // slot[c] is the 4-bit value that stands for colour c: its place in the remap palette.
        std::array<unsigned char, 256> slot{};
        for (std::size_t i = 0; i < palette.size(); ++i) {
            slot[static_cast<unsigned char>(palette[i])] = static_cast<unsigned char>(i);
        }
        // The first pixel goes into the high nibble, the reverse of DecodeTile.
        for (std::size_t j = 0; j < PixelsPerTile; j += 2) {
            const unsigned hi = slot[static_cast<unsigned char>(tile[j])];
            const unsigned lo = slot[static_cast<unsigned char>(tile[j + 1])];
            chunks.SSETData.push_back(static_cast<char>(hi << 4 | lo));
        }
    }
    chunks.RPALData.reserve(plan.Palettes.size() * RemapPaletteSize);
    // Each palette is padded with zeros to 16 bytes, so RPAL is a whole number of palettes, as
    // BuildTiles requires.
    for (const std::string& palette : plan.Palettes) {
        chunks.RPALData += palette;
        chunks.RPALData.append(RemapPaletteSize - palette.size(), '\0');
    }
    return chunks;
}

std::string TilesClass::BuildForm(const ChunkBodies& chunks) {
    // 40 is the bytes besides the bodies: 4 for "ICON", 12 for SINF with its header and 4 bytes of
    // data, and 8 for the header of each of the other three chunks.
    const std::int32_t formLength =
        ToInt32(40 + static_cast<std::int64_t>(chunks.SSETData.size() + chunks.RPALData.size() +
                                               chunks.RTBLData.size()),
                "the FORM length of the tile file");
    std::string file;
    file.reserve(8 + static_cast<std::size_t>(formLength));
    // Writes each chunk as its ID, a big-endian length and its data, with nothing between chunks.
    const auto appendChunk = [&file](std::string_view id, std::string_view data) {
        file += id;
        file += EncodeChunkLength(
            ToInt32(static_cast<std::int64_t>(data.size()), "the length of a tile chunk"));
        file += data;
    };
    file += "FORM";
    file += EncodeChunkLength(formLength);
    file += "ICON";
    appendChunk("SINF", std::string_view("\x02\x02\x03\x04", 4));
    appendChunk("SSET", chunks.SSETData);
    appendChunk("RPAL", chunks.RPALData);
    appendChunk("RTBL", chunks.RTBLData);
    return file;
}

// Writes the length big-endian, the reverse of ReadChunkLength: 258 becomes 00 00 01 02.
std::string TilesClass::EncodeChunkLength(std::int32_t n) {
    const auto value = static_cast<std::uint32_t>(n);
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF),
            static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

}  // namespace tessarine
