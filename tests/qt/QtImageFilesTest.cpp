/*
 * Tests the Qt image reader and writer against real files in a fresh temporary folder per test. An
 * indexed sheet is written as PNG, its raw bytes are checked for an 8-bit palette layout, and it
 * is read back with its table, indices and text note intact. PNG and BMP files without a table
 * read as exact colours. `ReadAnyFormat` also takes a JPEG and reports transparency per pixel,
 * while `Read` refuses what is not a PNG or BMP sheet, naming the file in its error.
 */
#include "platform/qt/QtImageFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "platform/FileService.h"
#include "platform/ScreenColor.h"
#include "platform/Utf8Path.h"

namespace tessarine {
namespace {

using ::testing::HasSubstr;

// Reads four bytes most significant first, the order PNG stores chunk lengths in: bytes 00 00 03
// 00 give 768. The cast to unsigned char keeps bytes of 0x80 and above from sign-extending into
// the higher bits.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t offset) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        n = n << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return n;
}

// An indexed image of 256 distinct colours, each index used, with a note.
PixelImage Indexed() {
    PixelImage image;
    image.Width = 256;
    image.Height = 32;
    image.Indexed = true;
    // Red runs 0 to 255 with i, so no two of the 256 entries are equal.
    for (std::int32_t i = 0; i < 256; ++i) {
        image.ColorTable.push_back(ScreenColor(i, 255 - i, (i * 37) % 256));
    }
    // Since 7 and 256 share no factor, each row of 256 pixels uses every index once, and p / 256
    // shifts each row by one: p = 1 gives 7, p = 256 gives 1793 % 256 = 1.
    for (std::int32_t p = 0; p < image.Width * image.Height; ++p) {
        image.Indices.push_back(static_cast<std::uint8_t>((p * 7 + p / 256) % 256));
    }
    image.Texts["Tile count"] = "511";
    return image;
}

class QtImageFilesTest : public ::testing::Test {
  protected:
    std::string PathOf(const char* name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
    QtImageFiles files;
};

TEST_F(QtImageFilesTest, WritesAnEightBitIndexedPngThatReadsBackTheSame) {
    const PixelImage image = Indexed();
    const std::string path = PathOf("sheet.png");
    files.WritePng(path, image);

    // The header says 8 bits per pixel with a palette; the palette chunk holds all 256 colours.
    const std::string bytes = FileService::ReadBinaryFile(Utf8Path::ToPath(path));
    // Byte 0 of a PNG signature is not ASCII, so only bytes 1 to 3 spell the name. The IHDR type
    // sits at 12, its bit depth at 24, and its colour type at 25, where 3 means a palette.
    ASSERT_EQ(bytes.substr(1, 3), "PNG");
    ASSERT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 3);
    const std::size_t plte = bytes.find("PLTE");
    ASSERT_NE(plte, std::string::npos);
    // A chunk's length comes in the four bytes before its type: 256 colours × 3 bytes = 768.
    EXPECT_EQ(BigEndian32(bytes, plte - 4), 768u);

    const PixelImage back = files.Read(path);
    EXPECT_EQ(back.Width, image.Width);
    EXPECT_EQ(back.Height, image.Height);
    ASSERT_TRUE(back.Indexed);
    EXPECT_EQ(back.ColorTable, image.ColorTable);
    EXPECT_EQ(back.Indices, image.Indices);
    EXPECT_EQ(back.Texts.at("Tile count"), "511");
}

TEST_F(QtImageFilesTest, ReadsImagesWithoutATableAsExactColours) {
    // ARGB32 lets one pixel carry alpha 0, which shows what each format does with transparency.
    QImage source(3, 2, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(1, 2, 3),        qRgb(250, 128, 0),   qRgb(0, 0, 0),
                            qRgba(10, 20, 30, 0), qRgb(255, 255, 255), qRgb(7, 8, 9)};
    for (int p = 0; p < 6; ++p) {
        source.setPixel(p % 3, p / 3, colours[p]);
    }
    // The same source goes through both formats the sheet reader takes; each is written by Qt
    // itself.
    for (const char* format : {"PNG", "BMP"}) {
        const std::string path = PathOf(format == std::string("PNG") ? "rgb.png" : "rgb.bmp");
        ASSERT_TRUE(source.save(QString::fromStdString(path), format));
        const PixelImage image = files.Read(path);
        EXPECT_FALSE(image.Indexed) << format;
        ASSERT_EQ(image.Colors.size(), 6u) << format;
        for (int p = 0; p < 6; ++p) {
            // A transparent pixel keeps its colour in PNG; BMP keeps no transparency at all.
            EXPECT_EQ(image.Colors[p], ColorOfPixelWord(colours[p])) << format << " pixel " << p;
        }
    }
}

TEST_F(QtImageFilesTest, ReadsPicturesOfAnyFormatWithTheirTransparency) {
    QImage source(4, 2, QImage::Format_ARGB32);
    // Alphas of 127 and 128 sit on either side of the midpoint, so any rounding or thresholding of
    // alpha would show.
    const QRgb colours[] = {qRgb(200, 0, 0),       qRgba(10, 20, 30, 0), qRgba(0, 200, 0, 127),
                            qRgba(0, 0, 200, 128), qRgb(255, 255, 255),  qRgb(0, 0, 0),
                            qRgb(200, 0, 0),       qRgb(0, 0, 200)};
    for (int p = 0; p < 8; ++p) {
        source.setPixel(p % 4, p / 4, colours[p]);
    }
    const std::string png = PathOf("art.png");
    ASSERT_TRUE(source.save(QString::fromStdString(png), "PNG"));
    const PixelImage withAlpha = files.ReadAnyFormat(png);
    ASSERT_EQ(withAlpha.Alpha.size(), 8u);
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(withAlpha.Alpha[p], qAlpha(colours[p])) << "pixel " << p;
    }
    EXPECT_EQ(files.Read(png).Alpha, withAlpha.Alpha);  // the sheet reader has it too

    // A JPEG (Qt writes no GIF to test with): only the picture reader takes it, and it has
    // no transparency.
    const std::string jpeg = PathOf("art.jpg");
    ASSERT_TRUE(
        source.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(jpeg), "JPEG"));
    const PixelImage fromJpeg = files.ReadAnyFormat(jpeg);
    EXPECT_EQ(fromJpeg.Width, 4);
    EXPECT_EQ(fromJpeg.Height, 2);
    EXPECT_FALSE(fromJpeg.Indexed);
    EXPECT_TRUE(fromJpeg.Alpha.empty());
    // `Read` takes only sheet formats, so the JPEG that `ReadAnyFormat` accepted is refused here.
    EXPECT_THROW(files.Read(jpeg), std::runtime_error);
    const std::string text = PathOf("notes.txt");
    FileService::WriteBinaryFile(std::filesystem::path(text), "not an image");
    // The whole message is compared: the path in double quotes, then a fixed sentence.
    try {
        files.ReadAnyFormat(text);
        ADD_FAILURE() << "a text was read";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "\"" + text + "\" is not an image in a format this program can read.");
    }
}

// A file named .png that holds text and a file that does not exist must both fail, each with its
// quoted path in the message.
TEST_F(QtImageFilesTest, RefusesFilesThatAreNoPngOrBmpImageNamingTheFile) {
    const std::string text = PathOf("notes.png");
    FileService::WriteBinaryFile(Utf8Path::ToPath(text), "not an image");
    const std::string missing = PathOf("missing.png");
    for (const std::string& path : {text, missing}) {
        try {
            files.Read(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"" + path + "\"")) << path;
        }
    }
}

}  // namespace
}  // namespace tessarine
