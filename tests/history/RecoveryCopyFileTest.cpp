/*
 * Tests the recovery copy format: Encode writes a mark, a format version, the copy's fields and a
 * CRC-32 over all bytes before it, and Decode reads them back or throws runtime_error naming the
 * fault and its offset. Resealed recomputes the checksum after a change, so each damaged input
 * gets past the checksum and is refused by the check meant for it.
 */
#include "history/RecoveryCopyFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessarine {
namespace {

RecoveryCopy SampleCopy() {
    RecoveryCopy copy;
    copy.GameFolder = "/home/someone/game folder/";
    copy.TileForm = RecoveredTileForm::Pixels;
    copy.Tiles = std::string(256, '\x07') + std::string(256, '\0');
    copy.TileMaps = std::string("\x02\x00\x34\x12", 4);
    copy.SavedAt = 1'800'000'000;
    return copy;
}

// Bytes changed after encoding, with the checksum made to fit again, so the check behind it
// is the one that refuses them.
std::string Resealed(std::string Bytes) {
    // The last four bytes are the checksum, which is rewritten here least significant byte first.
    Bytes.resize(Bytes.size() - 4);
    const std::uint32_t crc = RecoveryCopyFile::Crc32(Bytes);
    for (int i = 0; i < 4; ++i) {
        Bytes.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    }
    return Bytes;
}

TEST(RecoveryCopyFileTest, EncodesEveryFieldInOrderAndReadsThemBack) {
    const RecoveryCopy copy = SampleCopy();
    const std::string bytes = RecoveryCopyFile::Encode(copy);
    // The pieces are an 8-byte mark, 2 bytes of version, 8 bytes, a 4-byte length, the 26-byte
    // folder, then 5 more bytes; the rest is 512 tile bytes, 4 bytes of map length, the 4 map
    // bytes and the 4-byte checksum.
    const std::string expectedStart = std::string("TSRCOPY\x1a", 8) + std::string("\x01\x00", 2) +
                                      std::string("\x00\xd2\x49\x6b\x00\x00\x00\x00", 8) +
                                      std::string("\x1a\x00\x00\x00", 4) + copy.GameFolder +
                                      std::string("\x02\x00\x02\x00\x00", 5);
    EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(bytes.size(), expectedStart.size() + 512 + 4 + 4 + 4);

    const RecoveryCopy back = RecoveryCopyFile::Decode(bytes);
    EXPECT_EQ(back.GameFolder, copy.GameFolder);
    EXPECT_EQ(back.TileForm, copy.TileForm);
    EXPECT_EQ(back.Tiles, copy.Tiles);
    EXPECT_EQ(back.TileMaps, copy.TileMaps);
    EXPECT_EQ(back.SavedAt, copy.SavedAt);
}

TEST(RecoveryCopyFileTest, TheChecksumIsTheStandardCrc32) {
    // The well-known CRC-32 check value of "123456789" is 0xCBF43926, and the empty input gives 0.
    EXPECT_EQ(RecoveryCopyFile::Crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(RecoveryCopyFile::Crc32(""), 0U);
}

TEST(RecoveryCopyFileTest, RefusesDamagedAndLaterCopiesSayingWhatAndWhere) {
    const std::string good = RecoveryCopyFile::Encode(SampleCopy());
    // 8 + 2 + 8 + 4 + 26 + 1 = 49: the tile form is the byte at 48, and the length of the tiles
    // block starts at 49.
    const std::size_t tilesLength = 8 + 2 + 8 + 4 + 26 + 1;
    std::string laterFormat = good;
    laterFormat[8] = 2;
    std::string flipped = good;
    // Byte 100 lies within the tile pixels and is not resealed, so the checksum is reported wrong
    // at its own offset, good.size() - 4.
    flipped[100] = static_cast<char>(flipped[100] ^ 1);
    std::string unknownForm = good;
    unknownForm[tilesLength - 1] = 3;
    std::string ragged = good;
    // Read low byte first, the length 512 becomes 0xFF + 1 * 256 = 511.
    ragged[tilesLength] = static_cast<char>(0xFF);  // 511 bytes of tile pixels, then the rest
    ragged[tilesLength + 1] = 1;
    std::string tooLong = good;
    // Setting the third byte adds 65536, giving 66048, far more than the 520 bytes that follow.
    tooLong[tilesLength + 2] = 1;  // the tiles claim more than follows
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // Resealed(good + "xxxx") drops the four x's and seals over the whole good copy, so the old
    // checksum becomes four extra bytes after the maps.
    const Case cases[] = {
        {"empty", "", "does not start with the recovery copy mark at offset 0"},
        {"another file", "DUNE.PAK and more", "does not start with the recovery copy mark"},
        {"mark only", good.substr(0, 8), "ends before the format version at offset 8"},
        {"a later format", laterFormat,
         "written by a later version of the editor (copy format 2; this version reads format 1)"},
        {"format 0", Resealed(std::string(good).replace(8, 1, 1, '\0')), "format version 0"},
        {"cut short", good.substr(0, good.size() - 1), "checksum does not match"},
        {"a bit changed", flipped,
         "checksum does not match the contents at offset " + std::to_string(good.size() - 4)},
        {"unknown tile form", Resealed(unknownForm),
         "unknown tile form 3 at offset " + std::to_string(tilesLength - 1)},
        {"tile pixels not whole tiles", Resealed(ragged), "not a whole number of 256-pixel"},
        {"a block past the end", Resealed(tooLong),
         "the block of the tiles claims 66048 bytes but 520 follow at offset 49"},
        {"bytes after the maps", Resealed(good + "xxxx"), "4 unexpected bytes"},
    };
    for (const Case& c : cases) {
        try {
            RecoveryCopyFile::Decode(c.bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::runtime_error& error) {
            // Messages are matched as substrings, so each case states only the part that names the
            // fault.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace tessarine
