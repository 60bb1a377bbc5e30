/*
 * Checks that BitmapClass refuses bad input by throwing a std::runtime_error whose message names
 * the call, the offset, the value read and the allowed range. A refused call must leave every
 * observable part of the object unchanged. Most cases start from Sample, copy it, run the call
 * through ExpectError and compare the two with ExpectUnchanged. SetPalette is the one exception:
 * entries stored before the failing one stay stored. Two tests check that a failed Save leaves the
 * target folder and any existing file as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BitmapTestSupport.h"
#include "bitmap/BitmapClass.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace tessarine {
namespace {

// A bitmap with something in every part, so any change a refused call makes shows.
BitmapClass Sample() {
    BitmapClass bitmap;
    bitmap.Define(4, 2, 8);
    bitmap.SetColor(1, 10, 20, 30);
    // Entry 255 is the last of the 256-entry table, so a change at either end of the table would
    // show.
    bitmap.SetColor(255, 1, 2, 3);
    bitmap.SetPixel(1, 1, 7);
    bitmap.SetPixel(4, 2, 9);
    // The name is set but nothing is saved, so a refused Load that replaced the name would be
    // caught.
    bitmap.FileName("before.bmp");
    return bitmap;
}

// Each case spoils a copy of a valid 4x2x8 file at one header offset: 10 is the pixel offset, 18
// the width, 22 the height and 28 the bit count. A 32-bit field whose top byte is 128 or more is
// reported as its unsigned reading, such as 2147483648.
TEST_F(BitmapTest, LoadRefusesMalformedFilesAndKeepsWhatItHeld) {
    BitmapClass plain;
    plain.Define(4, 2, 8);
    const std::string good = SavedBytes(plain);
    struct Case {
        const char* name;
        std::function<void(std::string&)> spoil;
        std::vector<std::string> message;
    };
    // The worked sizes: 256 entries need 54 + 1024 = 1078 bytes, and bit count 14 gives 16384
    // entries, needing 54 + 4 * 16384 = 65590.
    const Case cases[] = {
        {"empty file", [](std::string& f) { f.clear(); }, {"holds 0 bytes", "54-byte header"}},
        {"header cut short", [](std::string& f) { f.resize(53); }, {"holds 53 bytes"}},
        {"width 0",
         [](std::string& f) { PutLong(f, 18, 0); },
         {"offset 18", "width is 0", "1..32767"}},
        {"width 32768",
         [](std::string& f) { PutLong(f, 18, 32768); },
         {"offset 18", "width is 32768", "1..32767"}},
        {"negative width",
         [](std::string& f) { PutLong(f, 18, 0x80000000u); },
         {"offset 18", "width reads as 2147483648", "top byte 128", "2147483647"}},
        {"top-down height",
         [](std::string& f) { PutLong(f, 22, 0xFFFFFFFEu); },
         {"offset 22", "height reads as 4294967294", "top byte 255"}},
        {"height 0", [](std::string& f) { PutLong(f, 22, 0); }, {"offset 22", "height is 0"}},
        {"pixel offset 2^31",
         [](std::string& f) { PutLong(f, 10, 0x80000000u); },
         {"offset 10", "pixel data offset reads as 2147483648"}},
        {"bit count 15",
         [](std::string& f) { PutInteger(f, 28, 15); },
         {"offset 28", "bit count 15", "0..14"}},
        {"16-bit colours", [](std::string& f) { PutInteger(f, 28, 16); }, {"bit count 16"}},
        {"24-bit colours", [](std::string& f) { PutInteger(f, 28, 24); }, {"bit count 24"}},
        {"32-bit colours", [](std::string& f) { PutInteger(f, 28, 32); }, {"bit count 32"}},
        {"bit count with top byte 128",
         [](std::string& f) { PutInteger(f, 28, 0x8008); },
         {"offset 28", "bit count reads as 32776", "top byte 128", "32767"}},
        {"colour table cut short",
         [](std::string& f) { f.resize(600); },
         {"colour table of 256 entries", "needs 1078 bytes", "holds 600"}},
        {"table larger than the file",
         [](std::string& f) { PutInteger(f, 28, 14); },
         {"colour table of 16384 entries", "needs 65590 bytes", "holds 1086"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = good;
        c.spoil(file);
        WriteFile("bad.bmp", file);
        BitmapClass bitmap = Sample();
        const BitmapClass before = bitmap;

        ExpectError([&] { bitmap.Load(PathOf("bad.bmp")); }, c.message);
        // The second Load shows the message also names the file, and that a refused Load can be
        // repeated on the object it left.
        ExpectError([&] { bitmap.Load(PathOf("bad.bmp")); }, {PathOf("bad.bmp")});

        ExpectUnchanged(before, bitmap);
    }
}

// Define(8, 2, 4) saved and cut to 54 + 16 * 4 + 8 = 126 bytes: the header, a 16-entry table and 8
// pixel bytes. Addressing stays one byte per pixel, so (8, 2) is 118 + 7 = 125, the last byte. (1,
// 1) is 118 + 8 = 126, one past the end.
TEST_F(BitmapTest, PixelsPastTheEndOfALoadedFileAreRefused) {
    // A 4-bit file packs two pixels a byte, so its pixel data are shorter than one byte a pixel.
    BitmapClass packed;
    packed.Define(8, 2, 4);
    WriteFile("packed.bmp", SavedBytes(packed).substr(0, 54 + 64 + 8));
    BitmapClass bitmap;
    bitmap.Load(PathOf("packed.bmp"));

    EXPECT_EQ(bitmap.GetPixel(8, 2), 0);  // byte 125, the last of the file
    ExpectError([&] { bitmap.GetPixel(1, 1); },
                {"GetPixel: pixel (1, 1) is byte 126 of the 126-byte image", "bytes 118..125"});
    ExpectError([&] { bitmap.SetPixel(1, 1, 0); }, {"SetPixel: pixel (1, 1) is byte 126"});
}

// Define refuses bit counts outside 0..14 and negative sizes before changing anything. The setters
// store negative values, and only Define refuses them.
TEST_F(BitmapTest, DefineRefusesWhatTheHeaderCannotHold) {
    struct Case {
        const char* name;
        std::function<void(BitmapClass&)> prepare;
        std::function<void(BitmapClass&)> define;
        std::vector<std::string> message;
    };
    const auto nothing = [](BitmapClass&) {};
    const Case cases[] = {
        {"bit count 15",
         nothing,
         [](BitmapClass& b) { b.Define(10, 10, 15); },
         {"Define: bit count 15", "0..14"}},
        {"bit count 24",
         nothing,
         [](BitmapClass& b) { b.Define(10, 10, 24); },
         {"Define: bit count 24"}},
        {"negative width set directly",
         [](BitmapClass& b) { b.Width(-3); },
         [](BitmapClass& b) { b.Define(); },
         {"Define: width -3 is negative"}},
        {"negative height set directly",
         [](BitmapClass& b) { b.Height(-1); },
         [](BitmapClass& b) { b.Define(7); },
         {"Define: height -1 is negative"}},
        {"negative bit count set directly",
         [](BitmapClass& b) { b.BitCount(-2); },
         [](BitmapClass& b) { b.Define(); },
         {"Define: bit count -2", "0..14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the snapshot after prepare shows that a refused Define(7) does not keep the new
        // width either.
        BitmapClass bitmap = Sample();
        c.prepare(bitmap);
        const BitmapClass before = bitmap;

        ExpectError([&] { c.define(bitmap); }, c.message);

        ExpectUnchanged(before, bitmap);
    }
}

// The worked addresses use 1078 + (2 - Y) * 4 + (X - 1). Row 0 gives 1086 and (5, 1) gives 1078 +
// 4 + 4 = 1086, one past the end. (0, 2) gives 1077 and (1, 3) gives 1074, both inside the colour
// table, and they are refused too.
TEST_F(BitmapTest, PixelAndColourEditsRefuseValuesOutsideTheirLimits) {
    struct Case {
        const char* name;
        std::function<void(BitmapClass&)> call;
        std::vector<std::string> message;
    };
    // The sample's pixel data are bytes 1078..1085 of its 1086-byte image.
    const Case cases[] = {
        {"colour index -1",
         [](BitmapClass& b) { b.SetColor(-1, 0, 0, 0); },
         {"SetColor: colour index -1", "0..255"}},
        {"colour index beyond the table",
         [](BitmapClass& b) { b.SetColor(256, 0, 0, 0); },
         {"SetColor: colour index 256", "0..255"}},
        {"red 256",
         [](BitmapClass& b) { b.SetColor(1, 256, 0, 0); },
         {"SetColor: red is 256", "0..255"}},
        {"green -1", [](BitmapClass& b) { b.SetColor(1, 0, -1, 0); }, {"green is -1"}},
        {"blue 300", [](BitmapClass& b) { b.SetColor(1, 0, 0, 300); }, {"blue is 300"}},
        {"pixel value 256",
         [](BitmapClass& b) { b.SetPixel(1, 1, 256); },
         {"SetPixel: colour index is 256", "0..255"}},
        {"pixel value -1",
         [](BitmapClass& b) { b.SetPixel(1, 1, -1); },
         {"SetPixel: colour index is -1"}},
        {"row 0, past the image",
         [](BitmapClass& b) { b.SetPixel(1, 0, 5); },
         {"pixel (1, 0) is byte 1086", "1086-byte image", "bytes 1078..1085"}},
        {"X past the top row", [](BitmapClass& b) { b.SetPixel(5, 1, 5); }, {"is byte 1086"}},
        {"X 0 on the bottom row, into the colour table",
         [](BitmapClass& b) { b.SetPixel(0, 2, 5); },
         {"pixel (0, 2) is byte 1077"}},
        {"row below the image, into the colour table",
         [](BitmapClass& b) { b.SetPixel(1, 3, 5); },
         {"pixel (1, 3) is byte 1074"}},
        {"far outside",
         [](BitmapClass& b) { b.SetPixel(-32768, 32767, 5); },
         {"SetPixel: pixel (-32768, 32767)"}},
        {"reading outside",
         [](BitmapClass& b) { b.GetPixel(1, 0); },
         {"GetPixel: pixel (1, 0) is byte 1086"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapClass bitmap = Sample();
        const BitmapClass before = bitmap;

        ExpectError([&] { c.call(bitmap); }, c.message);

        ExpectUnchanged(before, bitmap);
    }
}

// A 1-bit table has 2 entries, so only indexes 0 and 1 are accepted.
TEST_F(BitmapTest, SetColorRefusesAnIndexBeyondASmallTable) {
    BitmapClass bitmap;
    bitmap.Define(3, 3, 1);
    const BitmapClass before = bitmap;
    ExpectError([&] { bitmap.SetColor(2, 1, 1, 1); }, {"colour index 2", "0..1"});
    ExpectUnchanged(before, bitmap);
}

// Entries are stored in order until one fails. With 9 characters for a 2-entry table, entries 0
// and 1 take the new values before entry 2 is refused. A 6-bit code of 64 gives 64 * 4 = 256, so
// 6-bit codes must lie in 0..63.
TEST_F(BitmapTest, SetPaletteKeepsTheEntriesStoredBeforeTheFailingOne) {
    struct Case {
        const char* name;
        std::string palette;
        std::int16_t base64;
        std::string entriesAfter;  // R, G, B of entries 0 and 1
        std::vector<std::string> message;
    };
    // The 1-bit bitmap starts with entries (100, 101, 102) and (200, 201, 202).
    const Case cases[] = {
        {"more entries than the table",
         Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}),
         0,
         Bytes({1, 2, 3, 4, 5, 6}),
         {"entry 2 (characters 7 to 9) lies beyond the colour table of 2 entries"}},
        {"incomplete last entry",
         Bytes({1, 2, 3, 4, 5}),
         0,
         Bytes({1, 2, 3, 200, 201, 202}),
         {"entry 1 is incomplete", "ends at character 5"}},
        {"two characters only",
         Bytes({1, 2}),
         0,
         Bytes({100, 101, 102, 200, 201, 202}),
         {"entry 0 is incomplete"}},
        {"6-bit red of 64",
         Bytes({1, 2, 3, 64, 5, 6}),
         1,
         Bytes({4, 8, 12, 200, 201, 202}),
         {"character 4 has code 64", "times 4 that is 256", "above 255"}},
        {"6-bit blue of 64",
         Bytes({1, 2, 3, 4, 5, 64}),
         1,
         Bytes({4, 8, 12, 200, 201, 202}),
         {"character 6 has code 64"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapClass bitmap;
        bitmap.Define(2, 2, 1);
        bitmap.SetColor(0, 100, 101, 102);
        bitmap.SetColor(1, 200, 201, 202);

        ExpectError([&] { bitmap.SetPalette(c.palette, c.base64); }, c.message);

        EXPECT_EQ(bitmap.GetPalette(), c.entriesAfter);
        const std::string& e = c.entriesAfter;
        // Builds the expected file bytes, blue, green, red, 0, for entries 0 and 1 from the red,
        // green, blue string.
        const std::string table = {e[2], e[1], e[0], '\0', e[5], e[4], e[3], '\0'};
        EXPECT_EQ(SavedBytes(bitmap).substr(54, 8), table);
    }
}

// An empty folder afterwards also shows that no partial or temporary file was left behind.
TEST_F(BitmapTest, SaveToAMissingFolderFailsAndKeepsTheFileName) {
    BitmapClass bitmap = Sample();
    ExpectError([&] { bitmap.Save(PathOf("no-such-folder/a.bmp")); }, {"no-such-folder"});
    EXPECT_EQ(bitmap.FileName(), "before.bmp");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// No name was ever set, so Save has nowhere to write.
TEST_F(BitmapTest, SaveWithoutAnyFileNameFails) {
    BitmapClass bitmap;
    bitmap.Define(1, 1, 1);
    ExpectError([&] { bitmap.Save(); }, {"Save: no file name"});
}

#ifndef _WIN32
// POSIX only: it needs a per-process file-size limit. The old file is 1086 bytes and the new one
// 1078 + 40 * 40 = 2678, so a 1500-byte limit lets the old file stand but stops the new one
// partway.
TEST_F(BitmapTest, FailedSaveLeavesTheOldFileWhole) {
    BitmapClass old = Sample();
    old.Save(PathOf("a.bmp"));
    const std::string oldBytes = FileService::ReadBinaryFile(folder / "a.bmp");
    BitmapClass larger;
    larger.Define(40, 40, 8);  // 2678 bytes
    larger.FileName("larger.bmp");

    // A file-size limit below the new image makes the write fail halfway, like a full disk.
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limits), 0);
    rlimit limited = limits;
    limited.rlim_cur = 1500;
    // Ignoring SIGXFSZ makes an oversize write fail with an error instead of ending the process.
    // The handler and limit are restored before any expectation, so later tests run unlimited.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    try {
        larger.Save(PathOf("a.bmp"));
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, previousHandler);

    // The message stays empty if no runtime_error was thrown, so the test also fails when Save
    // does not report the error.
    EXPECT_NE(message.find("a.bmp"), std::string::npos) << "expected an error, got: " << message;
    EXPECT_TRUE(FileService::ReadBinaryFile(folder / "a.bmp") == oldBytes);
    EXPECT_EQ(larger.FileName(), "larger.bmp");
    // Exactly one file means no partial or temporary copy is left beside a.bmp.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}
#endif

}  // namespace
}  // namespace tessarine
