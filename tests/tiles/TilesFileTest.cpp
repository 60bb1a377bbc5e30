/*
 * Tests TilesClass Compress and Decompress, which write and read the ICN tile file. The file is a
 * FORM of type ICON holding SINF, SSET (an 8-byte header, then 4-bit pixels at 128 bytes per
 * tile), RPAL (16-byte remap palettes) and RTBL (one palette number per tile). The files are built
 * by hand with the IcnTestFiles builders and split with ChunksOf, so the encoder under test never
 * checks its own output. Writing rebuilds each remap palette from a tile's sorted colours, shares
 * one palette among tiles with the same colours and orders palettes by first use. Reading
 * tolerates any chunk order, stray and foreign bytes and data past a stated end. When it refuses a
 * malformed file, or the data is no ICON file, the set stays as it was.
 */
#include "tiles/TilesClass.h"

#include "IcnTestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tessarine {
namespace {

using namespace std::string_literals;
using testing::BigEndian32;
using testing::Chunk;
using testing::ChunksOf;
using ::testing::HasSubstr;
using testing::IconForm;
using testing::SinfChunk;
using testing::SolidTile;
using testing::SsetData;
using testing::TilesOf;
using testing::TilesWith;

// Tile pixels that run through the given colours, so that every colour is used.
std::string TileCycling(const std::vector<int>& colours, std::size_t step = 1) {
    // Pixel i takes colours[(i*step) % size]. Every colour is reached only when step and size
    // share no factor, as 3 and 16 do.
    std::string tile(256, '\0');
    for (std::size_t i = 0; i < tile.size(); ++i) {
        tile[i] = static_cast<char>(colours[(i * step) % colours.size()]);
    }
    return tile;
}

// A plain file of `tiles` tiles, all using remap palette 0 = 0, 1, ..., 15.
std::string PlainFile(std::size_t tiles, char packed = 0x01) {
    // RPAL holds one identity palette, so each 4-bit value reads as that colour index, and RTBL's
    // zeros point every tile at it.
    std::string palette;
    for (int k = 0; k < 16; ++k) {
        palette += static_cast<char>(k);
    }
    // With the default 0x01, each byte has high nibble 0 and low nibble 1, giving pixels that
    // alternate 0, 1.
    return IconForm(SinfChunk() + Chunk("SSET", SsetData(tiles, packed)) + Chunk("RPAL", palette) +
                    Chunk("RTBL", std::string(tiles, '\0')));
}

TEST(TilesFileTest, WritesTheTwoColourExampleByteForByte) {
    std::string tile(256, static_cast<char>(37));
    // Two colours: 37 everywhere and 200 at pixel 0.
    tile[0] = static_cast<char>(200);
    const TilesClass tiles = TilesWith({tile});

    // The FORM length 0xC1 = 193 is 4 (ICON) + 12 (SINF) + 144 (SSET) + 24 (RPAL) + 9 (RTBL). RPAL
    // lists 37 then 200, so 200 is value 1 and the first SSET byte 0x10 puts pixel 0 in the high
    // nibble.
    const std::string expected = "FORM\0\0\0\xC1"s + "ICON"s + "SINF\0\0\0\x04\x02\x02\x03\x04"s +
                                 "SSET\0\0\0\x88"s + "\0\0\x80\0\0\0\0\0"s + "\x10"s +
                                 std::string(127, '\0') + "RPAL\0\0\0\x10"s + "\x25\xC8"s +
                                 std::string(14, '\0') + "RTBL\0\0\0\x01"s + "\0"s;
    ASSERT_EQ(expected.size(), 201u);
    EXPECT_EQ(tiles.Compress(), expected);

    TilesClass decoded;
    decoded.Decompress(expected);
    EXPECT_EQ(TilesOf(decoded), std::vector<std::string>{tile});
}

TEST(TilesFileTest, SingleColourTileGetsItsColourThenFifteenZeros) {
    for (const int colour : {0, 1, 200, 255}) {
        const std::string file = TilesWith({SolidTile(colour)}).Compress();
        const auto chunks = ChunksOf(file);
        // The palette of a single-colour tile has that colour as entry 0, so every pixel is value
        // 0 and the packed data is all zero, whatever the colour.
        EXPECT_EQ(chunks.at("RPAL"),
                  std::string(1, static_cast<char>(colour)) + std::string(15, '\0'))
            << colour;
        EXPECT_EQ(chunks.at("SSET").substr(8), std::string(128, '\0')) << colour;
    }
}

TEST(TilesFileTest, TilesWithTheSameColoursShareOneRemapPalette) {
    const std::string first = TileCycling({9, 3, 5});
    // Step 7 over six entries repeats every six pixels, so this tile uses 3, 5 and 9 in another
    // pattern. Repeats in the list add no palette entries.
    const std::string sameColoursOtherwise = TileCycling({5, 5, 3, 9, 9, 9}, 7);
    const std::string fewerColours = TileCycling({3, 5});
    // Tiles 1 and 3 share {3, 5, 9}; tiles 2 and 4 share {3, 5}.
    const TilesClass tiles = TilesWith({first, fewerColours, sameColoursOtherwise, fewerColours});

    const std::string file = tiles.Compress();
    const auto chunks = ChunksOf(file);
    // Palettes come in order of first use, each sorted ascending and padded with zeros to 16
    // bytes.
    EXPECT_EQ(chunks.at("RPAL"),
              "\x03\x05\x09"s + std::string(13, '\0') + "\x03\x05"s + std::string(14, '\0'));
    EXPECT_EQ(chunks.at("RTBL"), "\x00\x01\x00\x01"s);
    EXPECT_EQ(tiles.RemapPalettesNeeded(), 2);  // what saving checks before writing
    EXPECT_EQ(TilesClass().RemapPalettesNeeded(), 0);
    // Colours 3, 5, 9 are the 4-bit values 0, 1, 2: the first tile's row starts 9, 3.
    EXPECT_EQ(chunks.at("SSET")[8], '\x20');

    TilesClass decoded;
    decoded.Decompress(file);
    EXPECT_EQ(TilesOf(decoded), TilesOf(tiles));
}

TEST(TilesFileTest, RebuildsTheSSETHeaderAndWritesNoPadByte) {
    for (const std::size_t count : {10u, 11u}) {
        const TilesClass tiles = TilesWith(std::vector<std::string>(count, SolidTile(4)));
        const std::string file = tiles.Compress();

        // 40 is ICON (4) + SINF (12) + the 8-byte headers of SSET, RPAL and RTBL. For 11 tiles
        // RTBL is odd, and the exact file size shows no pad byte follows it.
        const std::size_t formLength = 40 + (8 + 128 * count) + 16 + count;
        EXPECT_EQ(file.size(), 8 + formLength) << count;
        EXPECT_EQ(file.substr(4, 4), BigEndian32(static_cast<std::uint32_t>(formLength)));
        EXPECT_EQ(ChunksOf(file).at("SSET").substr(0, 8), "\0\0\x80\x05\0\0\0\0"s) << count;
        EXPECT_EQ(ChunksOf(file).at("RTBL"), std::string(count, '\0')) << count;
    }
}

TEST(TilesFileTest, CompressOfAnEmptySetIsEmpty) {
    // An empty set writes no bytes at all, not an empty FORM.
    EXPECT_EQ(TilesClass().Compress(), "");
}

TEST(TilesFileTest, WritesTheLargestSetTheFileHolds) {
    // 511 tiles over 256 sets of 16 colours.
    std::vector<std::string> tiles;
    for (int t = 0; t < 511; ++t) {
        std::vector<int> colours;
        for (int k = 0; k < 16; ++k) {
            // The colour sets (t+k)%256 repeat every 256 tiles, so 511 tiles need exactly 256
            // palettes, the most the file holds.
            colours.push_back((t + k) % 256);
        }
        tiles.push_back(TileCycling(colours, 3));
    }
    const std::string file = TilesWith(tiles).Compress();
    const auto chunks = ChunksOf(file);
    EXPECT_EQ(chunks.at("SSET")[3], '\xFF');
    EXPECT_EQ(chunks.at("RPAL").size(), 16u * 256u);

    TilesClass decoded;
    decoded.Decompress(file);
    EXPECT_EQ(TilesOf(decoded), tiles);
}

TEST(TilesFileTest, ReadingAndWritingKeepsPixelsButRebuildsRemapPalettes) {
    // The file's palette lists the colours unsorted and with a colour twice.
    const std::string palette = "\x30\x10\x20\x10"s + std::string(12, '\x07');
    // Packed byte 0x13 gives values 1 and 3, both 0x10 in this palette, so the tile is solid 0x10.
    // The file has no SINF and is still read.
    const std::string file = IconForm(Chunk("SSET", SsetData(1, '\x13')) + Chunk("RPAL", palette) +
                                      Chunk("RTBL", "\0"s));
    TilesClass tiles;
    tiles.Decompress(file);
    ASSERT_EQ(tiles.Count(), 1);
    EXPECT_EQ(tiles.GetPixel(1, 1, 1), 0x10);
    EXPECT_EQ(tiles.GetPixel(1, 2, 1), 0x10);

    const std::string written = tiles.Compress();
    // The written palette holds only the colour in use; the file's unsorted and repeated entries
    // are not kept.
    EXPECT_EQ(ChunksOf(written).at("RPAL"), "\x10"s + std::string(15, '\0'));
    TilesClass reread;
    reread.Decompress(written);
    EXPECT_EQ(TilesOf(reread), TilesOf(tiles));
}

TEST(TilesFileTest, ReadsChunksInAnyOrderAndSkipsForeignChunksAfterAKnownOne) {
    const std::string palette = "\x00\x2A"s + std::string(14, '\0');
    // The JUNK data contains text resembling a chunk ID. It must be passed over as data, not taken
    // as a chunk.
    const std::string foreign = Chunk("JUNK", "RTBX and more");
    // Four stray bytes precede RTBL, and RTBL comes before SSET, so neither the first chunk's
    // offset nor the chunk order is fixed.
    const std::string file = IconForm("XXXX"s + Chunk("RTBL", "\0\0"s) + SinfChunk() + foreign +
                                      Chunk("RPAL", palette) + Chunk("SSET", SsetData(2, '\x11')));
    TilesClass tiles;
    tiles.Decompress(file);
    // 0x11 packs value 1 twice, which palette entry 1 turns into 0x2A.
    EXPECT_EQ(TilesOf(tiles), std::vector<std::string>(2, SolidTile(0x2A)));
}

TEST(TilesFileTest, ReadsBytesAfterAChunksStatedEndAsItsData) {
    struct Case {
        const char* name;
        std::string file;
        std::int16_t count;
    };
    // 32 bytes of 5 make two palettes, so RTBL entries 0 and 1 both give a solid 5 tile and the
    // last tile checks in every case.
    const std::string palette(32, '\x05');
    const std::string sset = Chunk("SSET", SsetData(5));
    const std::string rpal = Chunk("RPAL", palette);
    // The count follows RTBL, not SSET: five SSET tiles with three RTBL entries read as 3. Bytes
    // after RTBL are read as entries. The exception is a single 0 that ends the data right after
    // an odd-length RTBL, which is taken as a pad byte. A length stated one byte short still
    // yields the full data.
    const Case cases[] = {
        {"odd RTBL then a pad byte 0 ending the data",
         IconForm(sset + rpal + Chunk("RTBL", "\0\0\0"s)) + "\0"s, 3},
        {"odd RTBL then one byte 1 ending the data",
         IconForm(sset + rpal + Chunk("RTBL", "\0\0\0"s)) + "\x01"s, 4},
        {"odd RTBL then two bytes 0", IconForm(sset + rpal + Chunk("RTBL", "\0\0\0"s)) + "\0\0"s,
         5},
        {"even RTBL then a byte 0", IconForm(sset + rpal + Chunk("RTBL", "\0\0"s)) + "\0"s, 3},
        {"odd RTBL, then a byte 0 and another chunk",
         IconForm(sset + Chunk("RTBL", "\0\0\0"s) + "\0"s + rpal), 4},
        {"RTBL stated one byte too short", IconForm(sset + rpal + Chunk("RTBL", "\0\0\0"s, 2)), 3},
        {"SSET stated one byte too short",
         IconForm(Chunk("SSET", SsetData(2), 8 + 2 * 128 - 1) + rpal + Chunk("RTBL", "\0\0"s)), 2},
        {"RPAL stated one byte too short",
         IconForm(sset + Chunk("RPAL", palette, 31) + Chunk("RTBL", "\0"s)), 1},
    };
    for (const Case& c : cases) {
        TilesClass tiles;
        tiles.Decompress(c.file);
        EXPECT_EQ(tiles.Count(), c.count) << c.name;
        EXPECT_EQ(tiles.Tile(c.count), SolidTile(5)) << c.name;
    }
}

TEST(TilesFileTest, DataThatIsNoTileFileLeavesTheTilesAsTheyWere) {
    const std::vector<std::string> before = {SolidTile(3), TileCycling({1, 2})};
    for (const std::string& data :
         {""s, "F"s, "FORM"s.substr(0, 3), "RIFF\0\0\0\x04WAVE"s, "FORM\0\0\0\x04ILBM"s,
          Chunk("SSET", SsetData(1)) + Chunk("RPAL", std::string(16, '\0'))}) {
        TilesClass tiles = TilesWith(before);
        EXPECT_NO_THROW(tiles.Decompress(data)) << data;
        EXPECT_EQ(TilesOf(tiles), before) << data;
    }
}

TEST(TilesFileTest, MalformedFilesAreRefusedAndLeaveTheTilesAsTheyWere) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> message;
    };
    // Two tiles of all-zero pixels. Each case drops, empties or misstates one of these chunks. The
    // RTBL entry of tile 2 sits 8 header bytes plus 1 into its chunk, hence the +9 in its offset.
    const std::string sset = Chunk("SSET", SsetData(2));
    const std::string rpal = Chunk("RPAL", std::string(16, '\x05'));
    const std::string rtbl = Chunk("RTBL", "\0\0"s);
    // Offsets: FORM at 0, ICON at 8, the first chunk at 12.
    const Case cases[] = {
        {"no SSET", IconForm(rpal + rtbl), {"ICON form at offset 8", "no SSET chunk"}},
        {"no RPAL", IconForm(sset + rtbl), {"ICON form at offset 8", "no RPAL chunk"}},
        {"no RTBL", IconForm(sset + rpal), {"ICON form at offset 8", "no RTBL chunk"}},
        {"empty RTBL",
         IconForm(sset + rpal + Chunk("RTBL", "")),
         {"empty RTBL chunk at offset " + std::to_string(12 + sset.size() + rpal.size())}},
        {"SSET short of pixels",
         IconForm(Chunk("SSET", SsetData(1)) + rpal + rtbl),
         {"SSET chunk at offset 12", "128 bytes of pixels", "2 tiles", "need 256"}},
        {"RPAL not a whole number of palettes",
         IconForm(sset + Chunk("RPAL", std::string(20, '\0')) + rtbl),
         {"RPAL chunk at offset " + std::to_string(12 + sset.size()), "20 bytes",
          "16-byte remap palettes"}},
        {"RTBL naming a palette beyond RPAL",
         IconForm(sset + rpal + Chunk("RTBL", "\0\x01"s)),
         {"RTBL entry of tile 2 at offset " + std::to_string(12 + sset.size() + rpal.size() + 9),
          "names remap palette 1", "holds palettes 0 to 0"}},
        {"RTBL stated past the end",
         IconForm(sset + rpal + Chunk("RTBL", "\0\0"s, 5)),
         {"RTBL chunk at offset " + std::to_string(12 + sset.size() + rpal.size()),
          "states 5 bytes", "only 2 remain"}},
        {"FORM length cut off", "FORM\0\0"s, {"length field of the FORM at offset 0"}},
        {"chunk length cut off", IconForm(sset + "RPAL\0"s), {"length field of the RPAL chunk"}},
        {"chunk length of 2^31",
         IconForm(Chunk("SSET", "", 0x80000000LL)),
         {"stated length of the SSET chunk at offset 12", "2147483648"}},
        {"more than 32767 tiles",
         IconForm(sset + rpal + Chunk("RTBL", std::string(32768, '\0'))),
         {"tile count of the RTBL chunk", "32768"}},
    };
    // Each case starts from two known tiles and must find them unchanged after the error.
    const std::vector<std::string> before = {SolidTile(3), TileCycling({1, 2})};
    for (const Case& c : cases) {
        TilesClass tiles = TilesWith(before);
        try {
            tiles.Decompress(c.file);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& error) {
            for (const std::string& part : c.message) {
                EXPECT_THAT(error.what(), HasSubstr(part)) << c.name;
            }
        }
        EXPECT_EQ(TilesOf(tiles), before) << c.name;
    }
}

TEST(TilesFileTest, CompressRefusesTilesTheFileCannotHold) {
    struct Case {
        const char* name;
        std::vector<std::string> tiles;
        std::vector<std::string> message;
    };
    std::vector<std::string> needs257Palettes;
    // 256 solid tiles use 256 one-colour sets, so the {0, 1} tile needs a 257th palette.
    for (int colour = 0; colour < 256; ++colour) {
        needs257Palettes.push_back(SolidTile(colour));
    }
    needs257Palettes.push_back(TileCycling({0, 1}));
    std::vector<int> seventeenColours;
    // Seventeen colours 0, 3, ..., 48, one more than a palette holds.
    for (int colour = 0; colour < 17; ++colour) {
        seventeenColours.push_back(colour * 3);
    }
    const Case cases[] = {
        {"512 tiles",
         std::vector<std::string>(512, SolidTile(0)),
         {"cannot write 512 tiles", "at most 511"}},
        {"257 remap palettes",
         needs257Palettes,
         {"cannot write tile 257", "remap palette 257", "at most 256"}},
        {"17 colours",
         {SolidTile(1), TileCycling(seventeenColours)},
         {"cannot write tile 2", "17 colours", "at most 16"}},
        {"short tile string", {std::string(255, '\0')}, {"cannot write tile 1", "255 pixels"}},
        {"long tile string",
         {SolidTile(1), std::string(257, '\0')},
         {"cannot write tile 2", "257 pixels"}},
    };
    for (const Case& c : cases) {
        const TilesClass tiles = TilesWith(c.tiles);
        try {
            const std::string result = tiles.Compress();
            ADD_FAILURE() << c.name << ": wrote " << result.size() << " bytes";
        } catch (const std::runtime_error& error) {
            for (const std::string& part : c.message) {
                EXPECT_THAT(error.what(), HasSubstr(part)) << c.name;
            }
        }
        // A refused Compress must leave the set's tiles as they were.
        EXPECT_EQ(TilesOf(tiles), c.tiles) << c.name;
    }
}

TEST(TilesFileTest, ReadsMoreTilesThanItCanWrite) {
    TilesClass tiles;
    // 600 tiles is over the 511 Compress will write but under the 32767 that reading allows.
    tiles.Decompress(PlainFile(600));
    ASSERT_EQ(tiles.Count(), 600);
    // The default packed byte gives pixels that alternate 0 and 1.
    EXPECT_EQ(tiles.Tile(600), TileCycling({0, 1}));
}

}  // namespace
}  // namespace tessarine
