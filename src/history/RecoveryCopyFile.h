#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarine {

// How a recovery copy holds the tiles: as the tile file saving would write, or, for a set the
// tile file cannot hold (too many tiles or colours), as 256 palette indices a tile.
enum class RecoveredTileForm : std::uint8_t { TileFile = 1, Pixels = 2 };

// What a recovery copy holds: the unsaved tiles and tile maps of one game folder, and when
// they were copied.
struct RecoveryCopy {
    std::string GameFolder;
    RecoveredTileForm TileForm = RecoveredTileForm::TileFile;
    std::string Tiles;
    std::string TileMaps;      // the tile map file; "" when the folder had no tile maps
    std::int64_t SavedAt = 0;  // seconds since 1970-01-01 00:00 UTC
};

// The recovery copy file, the editor's own format: a magic, a format version, the time, the
// game folder, the tile form and its bytes, the tile map file, and a CRC-32 of all that. Both
// directions are pure functions over bytes, linear in their size.
class RecoveryCopyFile {
  public:
    static constexpr std::string_view kMagic{"TSRCOPY\x1a", 8};
    static constexpr std::uint16_t kVersion = 1;

    static std::string Encode(const RecoveryCopy& Copy);
    // Reads a copy; throws std::runtime_error saying what is wrong and at which offset for a
    // damaged copy, and naming both versions for a copy of a later format.
    static RecoveryCopy Decode(std::string_view Bytes);

    // The CRC-32 (the one of zip and PNG) of Bytes.
    static std::uint32_t Crc32(std::string_view Bytes);
};

}  // namespace tessarine
