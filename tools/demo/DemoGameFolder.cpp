/*
 * Builds the demo folder's contents in memory. MakePlan paints the ground, feature, building and
 * turret tiles, drops repeated pictures, and records each map's cells as tile numbers. The
 * constructor trims the tiles to the requested count and wraps the cells onto them. TileFile and
 * TileMapFile then serialise them, Members adds filler members, and WriteArchive packs everything
 * into DUNE.PAK. LargeTileFile instead splices the chunks of a full tile file to repeat its tiles
 * past the writer's limit.
 */
#include "demo/DemoGameFolder.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "archive/PAKClass.h"
#include "demo/DemoBuildings.h"
#include "demo/DemoCanvas.h"
#include "demo/DemoTerrain.h"
#include "platform/Utf8Path.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

constexpr int kMapCount = 26;
constexpr int kLandscapeMap = 9;
constexpr int kBlock = 8;            // landscape tiles come in rows of eight alike
constexpr int kLandscapeBlocks = 9;  // before the features and buildings
// 256 pixels of at most 16 colours, two pixels per byte, inside the SSET chunk after its 8-byte
// header.
constexpr std::size_t kPackedTile = 128;
constexpr std::size_t kSSETHeader = 8;

// Frames of each building map; the frames alternate between its lit and unlit picture.
constexpr std::pair<int, int> kBuildingFrames[] = {{11, 4}, {12, 5}, {13, 5}, {14, 5}, {15, 4},
                                                   {16, 4}, {17, 4}, {18, 4}, {19, 6}, {20, 4},
                                                   {21, 6}, {22, 5}, {25, 5}, {26, 6}};

// Tiles in the order they are made, each picture once, and each map's cells as tile numbers
// from 0.
struct TilePlan {
    std::vector<std::string> Tiles;
    std::map<std::string, int> Numbers;
    std::array<std::vector<int>, kMapCount> Cells;

    int Add(std::string Tile) {
        // The key is copied from Tile before Tile is moved into Tiles, so the map keeps the full
        // picture. A repeated picture returns its first number and adds nothing.
        const auto [entry, added] = Numbers.try_emplace(Tile, static_cast<int>(Tiles.size()));
        if (added) {
            Tiles.push_back(std::move(Tile));
        }
        return entry->second;
    }
    // One frame per tile for a map of single tiles.
    void AddFrames(int Map, int Count, const std::function<std::string(int)>& Paint) {
        for (int i = 0; i < Count; ++i) {
            Cells[static_cast<std::size_t>(Map - 1)].push_back(Add(Paint(i)));
        }
    }
    void AddLandscape(int Block, int Count) {
        // Blocks cycle sand, ridges, rock, and each group of three shares variant numbers. Block 4
        // therefore draws SandRidges(8) to SandRidges(15).
        const int variant = Block / 3 * kBlock;
        AddFrames(kLandscapeMap, Count, [&](int k) {
            switch (Block % 3) {
                case 0:
                    return DemoTerrain::Sand(variant + k);
                case 1:
                    return DemoTerrain::SandRidges(variant + k);
                default:
                    return DemoTerrain::Rock(variant + k);
            }
        });
    }
    void AddBuilding(int Map, int Frames) {
        // Both pictures are added once; the frames then reuse their numbers, even frames lit and
        // odd ones unlit. A map with 5 frames gives lit, unlit, lit, unlit, lit.
        std::array<std::vector<int>, 2> pictures;
        for (const bool lit : {true, false}) {
            for (std::string& tile : DemoBuildings::Building(Map, lit)) {
                pictures[lit ? 0 : 1].push_back(Add(std::move(tile)));
            }
        }
        auto& cells = Cells[static_cast<std::size_t>(Map - 1)];
        for (int frame = 0; frame < Frames; ++frame) {
            const auto& picture = pictures[static_cast<std::size_t>(frame % 2)];
            cells.insert(cells.end(), picture.begin(), picture.end());
        }
    }
};

TilePlan MakePlan(std::size_t TileCount) {
    TilePlan plan;
    // The landscape blocks go first, so their tiles take the lowest numbers.
    for (int block = 0; block < kLandscapeBlocks; ++block) {
        plan.AddLandscape(block, kBlock);
    }
    plan.AddFrames(1, 6, [](int i) { return DemoTerrain::Crater(i, true); });
    plan.AddFrames(2, 6, [](int i) { return DemoTerrain::Crater(i, false); });
    // Every map holds at least the frames its row in the tile map list previews.
    plan.AddFrames(3, 6, DemoTerrain::Wreck);
    plan.AddFrames(4, 6, DemoTerrain::Body);
    plan.AddFrames(5, 8, DemoTerrain::Tracks);
    plan.AddFrames(6, 16, DemoTerrain::Wall);
    plan.AddFrames(7, 16, DemoTerrain::Fog);
    plan.AddFrames(8, 3, DemoTerrain::Concrete);
    plan.AddFrames(10, 3, DemoTerrain::Bloom);
    for (const auto& [map, frames] : kBuildingFrames) {
        plan.AddBuilding(map, frames);
    }
    plan.AddFrames(23, 10, [](int i) { return DemoBuildings::Turret(i % 8, false); });
    plan.AddFrames(24, 10, [](int i) { return DemoBuildings::Turret(i % 8, true); });
    // More ground, as much as the count asks for.
    for (int block = kLandscapeBlocks; plan.Tiles.size() < TileCount; ++block) {
        plan.AddLandscape(
            block, static_cast<int>(std::min<std::size_t>(kBlock, TileCount - plan.Tiles.size())));
    }
    return plan;
}

// A little-endian 16-bit word; for example 300 becomes the bytes 0x2C, 0x01.
void AppendWord(std::string& Out, std::size_t Word) {
    if (Word > 32767) {
        throw std::length_error("the demo tile maps do not fit a tile map file");
    }
    Out.push_back(static_cast<char>(Word & 0xFF));
    Out.push_back(static_cast<char>(Word >> 8));
}

// Chunk lengths are big-endian, the reverse of the map file's words.
std::string BigEndian32(std::size_t Value) {
    return {static_cast<char>(Value >> 24 & 0xFF), static_cast<char>(Value >> 16 & 0xFF),
            static_cast<char>(Value >> 8 & 0xFF), static_cast<char>(Value & 0xFF)};
}

std::string Chunk(const std::string& Id, const std::string& Data) {
    return Id + BigEndian32(Data.size()) + Data;
}

// The chunks of a tile file as the writer lays them out, by ID.
std::map<std::string, std::string> ChunksOf(const std::string& File) {
    std::map<std::string, std::string> chunks;
    // Starts past the 12-byte form header (tag, length, form type) and stops once fewer than eight
    // bytes remain. A later chunk with the same ID replaces an earlier one.
    for (std::size_t p = 12; p + 8 <= File.size();) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length = length * 256 + static_cast<unsigned char>(File[p + 4 + i]);
        }
        chunks[File.substr(p, 4)] = File.substr(p + 8, length);
        p += 8 + length;
    }
    return chunks;
}

// Arbitrary bytes, the same on every run.
std::string Filler(std::uint32_t Seed, std::size_t Length) {
    std::string bytes(Length, '\0');
    for (std::size_t i = 0; i < Length; ++i) {
        // The low byte of the hash at (i, 0), so each seed gives a fixed byte string.
        bytes[i] = static_cast<char>(DemoNoise(Seed, static_cast<int>(i), 0) & 0xFF);
    }
    return bytes;
}

}  // namespace

DemoGameFolder::DemoGameFolder(int TileCount) {
    if (TileCount < 1 || TileCount > kMostTiles) {
        throw std::invalid_argument("a demo tile set holds 1 to " + std::to_string(kMostTiles) +
                                    " tiles, not " + std::to_string(TileCount));
    }
    const auto count = static_cast<std::size_t>(TileCount);
    TilePlan plan = MakePlan(count);
    // Truncates when the plan made more tiles than asked for; MakePlan already made at least this
    // many.
    plan.Tiles.resize(count);
    Tiles_ = std::move(plan.Tiles);
    // With fewer tiles than the plan made, the maps wrap around to the tiles there are.
    for (std::size_t map = 0; map < MapCells_.size(); ++map) {
        for (const int tile : plan.Cells[map]) {
            // For example, with 10 tiles, tile number 23 becomes 3.
            MapCells_[map].push_back(
                static_cast<std::int16_t>(static_cast<std::size_t>(tile) % count));
        }
    }
}

const std::vector<std::int16_t>& DemoGameFolder::MapCells(int Map) const {
    return MapCells_.at(static_cast<std::size_t>(Map - 1));
}

std::string DemoGameFolder::TileFile() const {
    return TileFileOf(Tiles_);
}

std::string DemoGameFolder::TileFileOf(const std::vector<std::string>& Tiles) {
    TilesClass set;
    set.Count(static_cast<std::int16_t>(Tiles.size()));
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        set.Tile(static_cast<std::int16_t>(i + 1), Tiles[i]);
    }
    return set.Compress();
}

std::string DemoGameFolder::TileMapFile() const {
    std::string file;
    AppendWord(file, kMapCount + 1);
    // Offsets count words from the start of the file. Map 1 starts at word 28, and with its six
    // cells map 2 starts at 34. AppendWord throws once any offset or cell passes 32767.
    std::size_t start = kMapCount + 2;  // the cells follow the count and the 27 index words
    for (const auto& cells : MapCells_) {
        AppendWord(file, start);
        start += cells.size();
    }
    AppendWord(file, 0);  // the end mark
    for (const auto& cells : MapCells_) {
        for (const std::int16_t cell : cells) {
            AppendWord(file, static_cast<std::size_t>(cell));
        }
    }
    return file;
}

std::vector<DemoMember> DemoGameFolder::Members() const {
    return {
        {"NOTES.TXT", "A demo game folder, made by tessarine_make_demo for trying the editor.\r\n"},
        {"ICON.ICN", TileFile()},
        {"SOUNDS.BIN", Filler(1, 3000)},
        {"ICON.MAP", TileMapFile()},
        {"LEVELS.DAT", Filler(2, 1200)},
    };
}

std::filesystem::path DemoGameFolder::Write(const std::filesystem::path& Folder) const {
    return WriteArchive(Folder, Members());
}

std::filesystem::path DemoGameFolder::WriteArchive(const std::filesystem::path& Folder,
                                                   const std::vector<DemoMember>& Members) {
    // Creates any missing parent folders too; the members go into the archive in the order given.
    std::filesystem::create_directories(Folder);
    PAKClass archive;
    for (const DemoMember& member : Members) {
        auto file = std::make_shared<PAKFileClass>();
        file->Name(member.Name);
        file->Data(member.Data);
        archive.Files()->Add(std::move(file));
    }
    const std::filesystem::path path = Folder / "DUNE.PAK";
    archive.Save(Utf8Path::FromPath(path));
    return path;
}

std::string DemoGameFolder::LargeTileFile(int TileCount) {
    if (TileCount < 1 || TileCount > 32767) {
        throw std::invalid_argument("a tile file holds 1 to 32767 tiles, not " +
                                    std::to_string(TileCount));
    }
    // Takes the chunks of a full demo tile file and reuses its SINF, RPAL and SSET header
    // unchanged.
    std::map<std::string, std::string> chunks = ChunksOf(DemoGameFolder(kMostTiles).TileFile());
    const std::string pixels = chunks["SSET"].substr(kSSETHeader);
    const std::string& table = chunks["RTBL"];
    std::string sset = chunks["SSET"].substr(0, kSSETHeader);
    std::string rtbl;
    for (int t = 0; t < TileCount; ++t) {
        // Tile t copies the packed pixels and remap byte of source tile t modulo the table's
        // length. With a 511-entry table, tile 600 repeats tile 89.
        const std::size_t source = static_cast<std::size_t>(t) % table.size();
        sset += pixels.substr(source * kPackedTile, kPackedTile);
        rtbl += table[source];
    }
    const std::string body = "ICON" + Chunk("SINF", chunks["SINF"]) + Chunk("SSET", sset) +
                             Chunk("RPAL", chunks["RPAL"]) + Chunk("RTBL", rtbl);
    // The form's length covers the "ICON" type and every chunk that follows.
    return "FORM" + BigEndian32(body.size()) + body;
}

}  // namespace tessarine
