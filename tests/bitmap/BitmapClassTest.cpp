/*
 * Tests BitmapClass, which keeps a paletted BMP as its whole file image. Define builds the 54-byte
 * header, a colour table of 4 bytes per entry and zeroed pixel data. SetPixel and GetPixel reach
 * single pixel bytes with 1-based coordinates, bottom row first. SetColor, SetPalette and
 * GetPalette edit and read the table, and Load and Save move the image to and from disk unchanged.
 * Every expectation about layout is checked against the bytes Save writes, taken through
 * SavedBytes, and a parameterised suite round-trips every bit count from 0 to 14.
 */
#include "bitmap/BitmapClass.h"

#include <gtest/gtest.h>

#include <string>

#include "BitmapTestSupport.h"

namespace tessarine {
namespace {

// The casts narrow to the 16-bit channel type the class takes, so callers here pass channel values
// in 0..255.
BitmapRGBClass Rgb(int r, int g, int b) {
    BitmapRGBClass color;
    color.R(static_cast<std::int16_t>(r));
    color.G(static_cast<std::int16_t>(g));
    color.B(static_cast<std::int16_t>(b));
    return color;
}

// Worked layout for Define(4, 2, 8): 256 entries of 4 bytes follow the header, so pixels start at
// 54 + 1024 = 1078. Rows of 4 one-byte pixels need no padding, so there are 4 * 2 = 8 pixel bytes
// and the file is 1078 + 8 = 1086 bytes.
const std::string kHeaderOf4By2By8 = Bytes({
    66,   77,          // "BM"
    0x3E, 0x04, 0, 0,  // file size 1086
    0,    0,    0, 0,  // reserved
    0x36, 0x04, 0, 0,  // pixel data offset 1078
    40,   0,    0, 0,  // information header size
    4,    0,    0, 0,  // width
    2,    0,    0, 0,  // height
    1,    0,           // planes
    8,    0,           // bit count
    0,    0,    0, 0,  // no compression
    8,    0,    0, 0,  // image size
    0x40, 0x0B, 0, 0,  // 2880 pixels per metre across
    0x40, 0x0B, 0, 0,  // and down
    0,    1,    0, 0,  // 256 colours used
    0,    0,    0, 0,  // important colours
});

TEST_F(BitmapTest, DefineFourByTwoAtEightBitsWritesTheWholeImage) {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.BitCount(), 8);
    EXPECT_EQ(bitmap.Colors(), 256);
    // The header, then the 1024-byte colour table and the 8 pixel bytes, all zero after Define.
    const std::string expected = kHeaderOf4By2By8 + std::string(1024 + 8, '\0');
    ASSERT_EQ(expected.size(), 1086u);
    EXPECT_TRUE(SavedBytes(bitmap) == expected);
    // GetPalette gives 3 characters per entry, so 256 entries make 768.
    EXPECT_EQ(bitmap.GetPalette(), std::string(768, '\0'));
}

// The byte for (X, Y) is 1078 + (Height - Y) * Width + (X - 1), so Y 1 is the top row stored last.
// For example (4, 2) is 1078 + 0 + 3 = 1081.
TEST_F(BitmapTest, PixelsAreAddressedBottomRowFirst) {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    bitmap.SetPixel(1, 1, 7);  // top row: byte 1078 + 4
    bitmap.SetPixel(1, 2, 9);  // bottom row: byte 1078
    bitmap.SetPixel(4, 2, 255);
    const std::string saved = SavedBytes(bitmap);
    EXPECT_EQ(saved.substr(1078), Bytes({9, 0, 0, 255, 7, 0, 0, 0}));
    EXPECT_EQ(bitmap.GetPixel(1, 1), 7);
    EXPECT_EQ(bitmap.GetPixel(1, 2), 9);
    EXPECT_EQ(bitmap.GetPixel(4, 2), 255);
    // Outside the image but inside the pixel data: the neighbouring row's byte.
    EXPECT_EQ(bitmap.GetPixel(0, 1), 255);  // (4, 2)
    // (0, 1) is 1078 + 4 - 1 = 1081 and (5, 2) is 1078 + 0 + 4 = 1082, so addresses run on across
    // row ends instead of being refused while they stay inside the pixel data.
    EXPECT_EQ(bitmap.GetPixel(5, 2), 7);    // (1, 1)
}

// Entry 1 begins at 54 + 4 = 58 as blue, green, red, then a fourth byte at 61. The file is loaded
// because Define would zero that byte, and a non-zero 99 shows SetColor leaves it alone.
TEST_F(BitmapTest, SetColorStoresBlueGreenRedAndKeepsTheFourthByte) {
    std::string file = kHeaderOf4By2By8 + std::string(1024 + 8, '\0');
    file[61] = 99;  // reserved byte of entry 1
    WriteFile("in.bmp", file);
    BitmapClass bitmap;
    bitmap.Load(PathOf("in.bmp"));

    bitmap.SetColor(1, 10, 20, 30);

    const std::string saved = SavedBytes(bitmap);
    EXPECT_EQ(saved.substr(58, 4), Bytes({30, 20, 10, 99}));
    EXPECT_EQ(bitmap.GetColor(1), Rgb(10, 20, 30));
    const std::string palette = bitmap.GetPalette();
    ASSERT_EQ(palette.size(), 768u);
    // Entry k takes characters 3k+1 to 3k+3 in red, green, blue order, the reverse of the file's
    // blue, green, red.
    EXPECT_EQ(palette.substr(3, 3), Bytes({10, 20, 30}));  // characters 4 to 6
    EXPECT_EQ(palette.substr(0, 3), Bytes({0, 0, 0}));
}

TEST_F(BitmapTest, SetPaletteFillsEntriesFromTheString) {
    struct Case {
        const char* name;
        std::string palette;
        std::int16_t base64;
        BitmapRGBClass entry0, entry1;
    };
    // With a non-zero flag each character is a 6-bit value times 4 (1 gives 4, 6 gives 24); with 0
    // it is taken as it is. Entries fill from index 0, and one character past the last whole entry
    // changes nothing.
    const Case cases[] = {
        {"6-bit values", Bytes({1, 2, 3, 4, 5, 6}), 1, Rgb(4, 8, 12), Rgb(16, 20, 24)},
        {"8-bit values", Bytes({1, 2, 3, 4, 5, 6}), 0, Rgb(1, 2, 3), Rgb(4, 5, 6)},
        {"any non-zero flag", Bytes({1, 2, 3, 4, 5, 6}), -1, Rgb(4, 8, 12), Rgb(16, 20, 24)},
        {"one character left over", Bytes({1, 2, 3, 4, 5, 6, 7}), 0, Rgb(1, 2, 3), Rgb(4, 5, 6)},
        {"full 8-bit range", Bytes({255, 128, 0, 63, 64, 65}), 0, Rgb(255, 128, 0),
         Rgb(63, 64, 65)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapClass bitmap;
        bitmap.Define(4, 2, 8);
        // Entry 2 is set first, so the test can show that entries past the end of the string keep
        // their values.
        bitmap.SetColor(2, 70, 80, 90);

        bitmap.SetPalette(c.palette, c.base64);

        EXPECT_EQ(bitmap.GetColor(0), c.entry0);
        EXPECT_EQ(bitmap.GetColor(1), c.entry1);
        EXPECT_EQ(bitmap.GetColor(2), Rgb(70, 80, 90));
        const std::string saved = SavedBytes(bitmap);
        // Bytes 54..65 are entries 0 to 2 as blue, green, red, 0.
        EXPECT_EQ(saved.substr(54, 12),
                  Bytes({c.entry0.B(), c.entry0.G(), c.entry0.R(), 0, c.entry1.B(), c.entry1.G(),
                         c.entry1.R(), 0, 90, 80, 70, 0}));
    }
}

// After Clear, edits are ignored rather than refused. Reads answer -1, a default colour or an
// empty string, and Save writes one zero byte.
TEST_F(BitmapTest, ClearedObjectAnswersNeutrallyAndSavesOneZeroByte) {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    bitmap.SetColor(3, 1, 2, 3);
    bitmap.Clear();

    bitmap.SetPixel(1, 1, 5);
    bitmap.SetColor(3, 1, 2, 3);
    bitmap.SetPalette(Bytes({1, 2, 3}), 0);
    EXPECT_EQ(bitmap.GetPixel(1, 1), -1);
    EXPECT_EQ(bitmap.GetColor(3), BitmapRGBClass());
    EXPECT_EQ(bitmap.GetPalette(), "");
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Colors(), 0);
    EXPECT_EQ(SavedBytes(bitmap), std::string(1, '\0'));
}

// A missing file is not an error here: Load keeps the name it was given and leaves the object in
// the cleared state.
TEST_F(BitmapTest, LoadOfAMissingFileClearsTheObjectWithoutAnError) {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    bitmap.SetPixel(1, 1, 5);

    EXPECT_NO_THROW(bitmap.Load(PathOf("missing.bmp")));

    EXPECT_EQ(bitmap.FileName(), PathOf("missing.bmp"));
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.BitCount(), 0);
    EXPECT_EQ(bitmap.GetPixel(1, 1), -1);
    EXPECT_EQ(bitmap.GetPalette(), "");
    EXPECT_EQ(SavedBytes(bitmap), std::string(1, '\0'));
}

// Colors follows the bit count (256), not the colours-used field set to 2. Entry 0 reads 3, 2, 1
// because bytes 54..56 hold 1, 2, 3 as blue, green, red. Pixel (1, 2) is byte 1078, which holds
// 11, and (4, 1) is 1078 + 4 + 3 = 1085, which holds 24.
TEST_F(BitmapTest, LoadTakesTheFileAsItIsAndSavesItBackByteForByte) {
    // Fields the class does not examine hold unusual values; trailing bytes follow the pixels.
    std::string file = kHeaderOf4By2By8 + std::string(1024, '\0') + Bytes({11, 12, 13, 14}) +
                       Bytes({21, 22, 23, 24}) + Bytes({1, 2, 3});
    file[0] = 'X';
    PutLong(file, 2, 5);   // file size
    PutLong(file, 30, 1);  // compression
    PutLong(file, 46, 2);  // colours used
    file.replace(54, 8, Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    WriteFile("odd.bmp", file);

    BitmapClass bitmap;
    bitmap.Load(PathOf("odd.bmp"));

    EXPECT_EQ(bitmap.FileName(), PathOf("odd.bmp"));
    EXPECT_EQ(bitmap.Colors(), 256);
    EXPECT_EQ(bitmap.GetColor(0), Rgb(3, 2, 1));
    EXPECT_EQ(bitmap.GetColor(1), Rgb(7, 6, 5));
    EXPECT_EQ(bitmap.GetPixel(1, 2), 11);
    EXPECT_EQ(bitmap.GetPixel(4, 1), 24);
    EXPECT_TRUE(SavedBytes(bitmap) == file);

    bitmap.SetPixel(2, 1, 99);
    // With no argument Save writes to FileName, which Load set.
    bitmap.Save();  // to the file it came from
    // Pixel (2, 1) is byte 1078 + (2 - 1) * 4 + 1.
    file[1078 + 4 + 1] = 99;
    EXPECT_TRUE(FileService::ReadBinaryFile(folder / "odd.bmp") == file);
}

TEST_F(BitmapTest, DefineWithoutArgumentsKeepsSizeAndBitCount) {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    bitmap.SetPixel(1, 1, 5);
    bitmap.SetColor(1, 10, 20, 30);

    // With no arguments Define rebuilds the image at the current size and bit count, zeroing both
    // the pixels and the colour table.
    bitmap.Define();

    EXPECT_TRUE(SavedBytes(bitmap) == kHeaderOf4By2By8 + std::string(1024 + 8, '\0'));
    // A width of -1 keeps the current 4. Height 3 gives 4 * 3 = 12 pixel bytes after offset 1078.
    bitmap.Define(-1, 3);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.BitCount(), 8);
    EXPECT_EQ(SavedBytes(bitmap).size(), 1078u + 12u);
}

TEST_F(BitmapTest, SettingWidthChangesOnlyTheFieldAndTheAddressing) {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    bitmap.SetPixel(3, 2, 5);  // byte 1080
    const std::string before = SavedBytes(bitmap);

    // Width(2) rewrites neither the header nor the pixels; only the addressing takes the new
    // width.
    bitmap.Width(2);

    EXPECT_EQ(bitmap.GetPixel(1, 1), 5);  // 1078 + (2 - 1) * 2 + 0
    EXPECT_TRUE(SavedBytes(bitmap) == before);
}

// Save and Load agree for every bit count the 16-bit colour count allows.
class BitmapRoundTripTest : public BitmapTest, public ::testing::WithParamInterface<int> {};

// The file must be 54 + 4 * colours + 15 bytes at every bit count, that is 5 * 3 pixel bytes after
// the table.
TEST_P(BitmapRoundTripTest, SavedBitmapLoadsBackTheSame) {
    const auto bitCount = static_cast<std::int16_t>(GetParam());
    const int colors = 1 << bitCount;
    BitmapClass bitmap;
    bitmap.Define(5, 3, bitCount);
    bitmap.SetColor(0, 1, 2, 3);
    // At bit count 0 there is one entry, so colors / 2 and colors - 1 are both 0. The last write,
    // (250, 128, 7), wins, and the check on the last entry still holds.
    bitmap.SetColor(static_cast<std::int16_t>(colors / 2), 9, 8, 7);
    bitmap.SetColor(static_cast<std::int16_t>(colors - 1), 250, 128, 7);
    for (std::int16_t y = 1; y <= 3; ++y) {
        for (std::int16_t x = 1; x <= 5; ++x) {
            // The modulo keeps each pixel value within one byte.
            bitmap.SetPixel(x, y, static_cast<std::int16_t>((x * 7 + y * 31 + bitCount) % 256));
        }
    }
    bitmap.Save(PathOf("a.bmp"));
    const std::string saved = FileService::ReadBinaryFile(folder / "a.bmp");
    EXPECT_EQ(saved.size(), 54u + 4u * static_cast<unsigned>(colors) + 15u);

    BitmapClass loaded;
    loaded.Load(PathOf("a.bmp"));

    EXPECT_EQ(loaded.Width(), 5);
    EXPECT_EQ(loaded.Height(), 3);
    EXPECT_EQ(loaded.BitCount(), bitCount);
    EXPECT_EQ(loaded.Colors(), colors);
    EXPECT_TRUE(loaded.GetPalette() == bitmap.GetPalette());
    EXPECT_EQ(loaded.GetColor(static_cast<std::int16_t>(colors - 1)), Rgb(250, 128, 7));
    for (std::int16_t y = 1; y <= 3; ++y) {
        for (std::int16_t x = 1; x <= 5; ++x) {
            EXPECT_EQ(loaded.GetPixel(x, y), bitmap.GetPixel(x, y)) << x << ", " << y;
        }
    }
    // Saving the loaded copy must give the same bytes, so nothing Save wrote is lost or changed by
    // Load.
    loaded.Save(PathOf("b.bmp"));
    EXPECT_TRUE(FileService::ReadBinaryFile(folder / "b.bmp") == saved);
}

// Range(0, 15) excludes its end, giving bit counts 0 to 14, at most 1 << 14 = 16384 entries.
INSTANTIATE_TEST_SUITE_P(EveryBitCount, BitmapRoundTripTest, ::testing::Range(0, 15));

}  // namespace
}  // namespace tessarine
