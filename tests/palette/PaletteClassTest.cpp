/*
 * Tests the 256-entry palette, whose components are set and read for each index; indexes outside
 * 0..255 read 0 and ignore stores. GetRGB packs an entry into one screen colour, with each
 * component held to 0..255. Compress writes a 768-byte text with one byte per component, each
 * value divided by four, and Decompress multiplies each byte by four but only for a text of
 * exactly that length. Compress refuses any component outside 0..1023 with a PaletteError naming
 * the entry and the component, and leaves the table as it was.
 */
#include "palette/PaletteClass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace tessarine {
namespace {

using Table = std::array<std::int32_t, 3 * 256>;

// Red, green and blue are gathered for each entry in turn, so two whole tables can be compared at
// once.
Table Components(const PaletteClass& palette) {
    Table table{};
    for (std::int16_t i = 0; i < 256; ++i) {
        table[3 * i] = palette.R(i);
        table[3 * i + 1] = palette.G(i);
        table[3 * i + 2] = palette.B(i);
    }
    return table;
}

TEST(PaletteClassTest, StartsWithTheDefaultPalette) {
    const PaletteClass palette;
    struct Case {
        std::int16_t index, r, g, b;
    };
    for (const Case& c :
         {Case{0, 0, 0, 0}, Case{1, 168, 0, 168}, Case{4, 84, 252, 84}, Case{31, 48, 48, 36},
          Case{127, 232, 232, 244}, Case{223, 252, 0, 252}, Case{255, 252, 252, 252}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(palette.R(c.index), c.r);
        EXPECT_EQ(palette.G(c.index), c.g);
        EXPECT_EQ(palette.B(c.index), c.b);
    }
}

TEST(PaletteClassTest, GetRGBGivesTheScreenColour) {
    const PaletteClass palette;
    struct Case {
        std::int16_t index;
        std::int32_t colour;
    };
    // The colour is red + green * 256 + blue * 65536: entry 1 (168, 0, 168) gives 168 + 11010048 =
    // 11010216, and indexes 256, -1 and -32768 give 0.
    for (const Case& c : {Case{0, 0}, Case{1, 11010216}, Case{4, 5569620}, Case{256, 0},
                          Case{-1, 0}, Case{-32768, 0}, Case{255, 0xFCFCFC}}) {
        EXPECT_EQ(palette.GetRGB(c.index), c.colour) << c.index;
    }
}

TEST(PaletteClassTest, GetRGBLimitsComponentsToTheScreenRange) {
    PaletteClass palette;
    palette.R(9, 1020);
    palette.G(9, -4);
    palette.B(9, 256);
    // 1020 is held to 255, -4 to 0 and 256 to 255.
    EXPECT_EQ(palette.GetRGB(9), 255 + 0 * 256 + 255 * 65536);
}

TEST(PaletteClassTest, OutOfRangeIndexesReadZeroAndIgnoreStores) {
    PaletteClass palette;
    const Table before = Components(palette);
    EXPECT_EQ(palette.R(300), 0);
    EXPECT_EQ(palette.G(-1), 0);
    EXPECT_EQ(palette.B(256), 0);
    palette.G(-5, 100);
    palette.R(256, 100);
    palette.B(32767, 100);
    EXPECT_EQ(Components(palette), before);
    // A store within range is kept as given even when negative; only GetRGB holds components to
    // the screen range.
    palette.B(7, -123);
    EXPECT_EQ(palette.B(7), -123);
}

TEST(PaletteClassTest, CompressWritesEachComponentsQuarter) {
    const std::string text = PaletteClass().Compress();
    ASSERT_EQ(text.size(), 768u);
    // 168 / 4 = 42 = 0x2A, so entry 1 writes 00 2A 00 after entry 0's three zeros.
    EXPECT_EQ(text.substr(0, 6), std::string("\0\0\0\x2A\0\x2A", 6));
    EXPECT_EQ(text.substr(12, 3), "\x15\x3F\x15");  // entry 4: 84, 252, 84
    EXPECT_EQ(text.substr(765), "\x3F\x3F\x3F");

    PaletteClass copy;
    copy.Decompress(text);
    EXPECT_EQ(Components(copy), Components(PaletteClass()));
}

TEST(PaletteClassTest, CompressTruncatesTowardZero) {
    PaletteClass palette;
    palette.R(5, 130);
    palette.G(5, 3);
    palette.B(5, 1023);
    const std::string text = palette.Compress();
    // Entry 5 sits at offsets 15 to 17: 130 / 4 = 32.5 becomes 32, 3 / 4 becomes 0, and 1023 / 4 =
    // 255.75 becomes 255, which still fits a byte.
    EXPECT_EQ(text[15], 32);
    EXPECT_EQ(text[16], 0);
    EXPECT_EQ(static_cast<unsigned char>(text[17]), 255);
}

TEST(PaletteClassTest, DecompressMultipliesEachCodeByFour) {
    struct Case {
        unsigned char code;
        std::int16_t component;
        std::int32_t colour;
    };
    // Code 255 reads back as 1020, which GetRGB holds to 255 in each component, giving 16777215.
    for (const Case& c : {Case{63, 252, 0xFCFCFC}, Case{255, 1020, 16777215}, Case{0, 0, 0}}) {
        SCOPED_TRACE(int{c.code});
        PaletteClass palette;
        palette.Decompress(std::string(768, static_cast<char>(c.code)));
        for (std::int16_t i = 0; i < 256; ++i) {
            ASSERT_EQ(palette.R(i), c.component);
            ASSERT_EQ(palette.G(i), c.component);
            ASSERT_EQ(palette.B(i), c.component);
        }
        EXPECT_EQ(palette.GetRGB(200), c.colour);
    }
}

TEST(PaletteClassTest, DecompressReadsEntriesInOrder) {
    std::string text(768, '\0');
    text[3 * 10] = 1;
    text[3 * 10 + 1] = 2;
    text[3 * 10 + 2] = 3;
    PaletteClass palette;
    palette.Decompress(text);
    EXPECT_EQ(palette.R(10), 4);
    EXPECT_EQ(palette.G(10), 8);
    EXPECT_EQ(palette.B(10), 12);
    // The components 4, 8 and 12 divide back to 1, 2 and 3, so Compress returns exactly the text
    // that was read.
    EXPECT_EQ(palette.Compress(), text);
}

TEST(PaletteClassTest, DecompressOfAnyOtherLengthKeepsTheTable) {
    // Only a text of exactly 768 bytes is decoded; every other length, double length included,
    // leaves the table as it was.
    for (std::size_t length : {0u, 3u, 767u, 769u, 1536u}) {
        SCOPED_TRACE(length);
        PaletteClass palette;
        palette.R(2, 7);
        const Table before = Components(palette);
        palette.Decompress(std::string(length, '\x3F'));
        EXPECT_EQ(Components(palette), before);
    }
}

TEST(PaletteClassTest, CompressRefusesComponentsOutsideTheTextRange) {
    struct Case {
        // A member pointer of this two-argument type selects the setter overloads of R, G and B.
        void (PaletteClass::*set)(std::int16_t, std::int16_t);
        std::int16_t index, value;
        const char* message;
    };
    const Case cases[] = {
        {&PaletteClass::R, 7, 1024, "palette entry 7 red component is 1024, outside 0..1023"},
        {&PaletteClass::G, 0, -1, "palette entry 0 green component is -1, outside 0..1023"},
        {&PaletteClass::B, 255, 32767, "palette entry 255 blue component is 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PaletteClass palette;
        (palette.*c.set)(c.index, c.value);
        const Table before = Components(palette);
        try {
            palette.Compress();
            ADD_FAILURE() << "no error";
        } catch (const PaletteError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // The refused Compress must leave every component as it was.
        EXPECT_EQ(Components(palette), before);
    }
}

}  // namespace
}  // namespace tessarine
