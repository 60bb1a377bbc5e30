#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tiles/TilesClass.h"

namespace tessarine {

// One member of an archive to write: its name and bytes.
struct DemoMember {
    std::string Name;
    std::string Data;

    friend bool operator==(const DemoMember&, const DemoMember&) = default;
};

// The demo game folder, made entirely by this program: a "DUNE.PAK" holding a tile file of
// recognisable ground and building tiles, a tile map file with all 26 maps, and a few other
// members of arbitrary bytes. The same tile count gives the same bytes on every run.
class DemoGameFolder {
  public:
    static constexpr int kDefaultTileCount = 400;
    static constexpr int kMostTiles = TilesClass::kMaxTiles;

    // Throws std::invalid_argument for a tile count outside 1 to 511.
    explicit DemoGameFolder(int TileCount = kDefaultTileCount);

    // The tiles in set order, each a string of 256 palette indices.
    const std::vector<std::string>& Tiles() const { return Tiles_; }
    // The cells of tile map Map (1 to 26), frame after frame, as 0-based tile numbers.
    const std::vector<std::int16_t>& MapCells(int Map) const;

    // "ICON.ICN", written by the tile set's own writer.
    std::string TileFile() const;
    // The tile file of any tiles (at most 511, each of at most 16 colours), by the same writer.
    static std::string TileFileOf(const std::vector<std::string>& Tiles);
    // "ICON.MAP": 26 maps and the end mark.
    std::string TileMapFile() const;
    // Every member in archive order, the two edited ones among the others.
    std::vector<DemoMember> Members() const;

    // Creates Folder when needed and writes its "DUNE.PAK"; the archive's path.
    std::filesystem::path Write(const std::filesystem::path& Folder) const;
    // Writes Folder/"DUNE.PAK" holding Members in order; the archive's path.
    static std::filesystem::path WriteArchive(const std::filesystem::path& Folder,
                                              const std::vector<DemoMember>& Members);

    // A tile file of TileCount tiles (up to 32767), beyond what the writer can produce: the
    // 511 demo tiles over and over. The tile file reader takes the count from the remap table
    // and passes over the header of the tile chunk, which cannot hold such a count.
    static std::string LargeTileFile(int TileCount);

  private:
    std::vector<std::string> Tiles_;
    std::array<std::vector<std::int16_t>, 26> MapCells_;
};

}  // namespace tessarine
