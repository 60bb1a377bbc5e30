/*
 * Reads image files into the program's PixelImage and writes indexed images as PNG. Qt's image
 * reader and writer work on in-memory buffers, while the file service reads and writes the bytes
 * on disk. A read checks that the file exists, reads all its bytes, and checks the format and an
 * optional size before decoding. It then copies the text entries and fills either a colour table
 * with indices or a list of colours, plus per-pixel opacity when the image has an alpha channel.
 * Each failure throws runtime_error with the quoted path first.
 */
#include "platform/qt/QtImageFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <cstring>
#include <stdexcept>

#include "platform/FileService.h"
#include "platform/ScreenColor.h"
#include "platform/Utf8Path.h"

namespace tessarine {
namespace {

std::runtime_error FileError(const std::string& Path, const std::string& Fault) {
    // Messages read like "a.png" is not a PNG or BMP image.
    return std::runtime_error("\"" + Path + "\" " + Fault);
}

QImage Decode(const std::string& Path, const std::string& Bytes, bool AnyFormat,
              const ImageFiles::SizeCheck& CheckSize) {
    // fromRawData wraps Bytes without copying, so Bytes must stay alive while the buffer and
    // reader use it; all three live only for this call.
    QByteArray data = QByteArray::fromRawData(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // format() looks at the leading bytes to name the format, for example "png"; it is empty when
    // no installed handler recognises them.
    const QByteArray format = reader.format();
    if (AnyFormat && format.isEmpty()) {
        throw FileError(Path, "is not an image in a format this program can read.");
    }
    // Read accepts only PNG and BMP, so a JPEG is refused here even though Qt may be able to
    // decode it.
    if (!AnyFormat && format != "png" && format != "bmp") {
        throw FileError(Path, "is not a PNG or BMP image.");
    }
    // The size comes from the header, so CheckSize sees it before the pixels are decoded. Its
    // result is not used, so it can refuse only by throwing. A format that cannot state its size
    // skips the check.
    if (CheckSize) {
        const QSize stated = reader.size();
        if (stated.isValid()) {
            CheckSize(stated.width(), stated.height());
        }
    }
    QImage image = reader.read();
    // A null image means decoding failed, and the reader's reason goes into the message.
    if (image.isNull()) {
        throw FileError(Path, "cannot be read: " + reader.errorString().toStdString() + ".");
    }
    return image;
}

// Keeps an 8-bit indexed image as its colour table plus one index byte per pixel, row by row.
// constScanLine leaves out each row's padding, so a 5-wide row adds exactly 5 bytes.
void TakeIndices(const QImage& Image, PixelImage& Out) {
    Out.Indexed = true;
    for (const QRgb color : Image.colorTable()) {
        Out.ColorTable.push_back(ColorOfPixelWord(color));
    }
    Out.Indices.reserve(static_cast<std::size_t>(Out.Width) * static_cast<std::size_t>(Out.Height));
    for (int y = 0; y < Image.height(); ++y) {
        const uchar* row = Image.constScanLine(y);
        Out.Indices.insert(Out.Indices.end(), row, row + Image.width());
    }
}

// Converts each ARGB32 word to the program's colour, row by row; the caller must pass an ARGB32
// image.
void TakeColors(const QImage& Image, PixelImage& Out) {
    Out.Colors.reserve(static_cast<std::size_t>(Out.Width) * static_cast<std::size_t>(Out.Height));
    for (int y = 0; y < Image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x = 0; x < Image.width(); ++x) {
            Out.Colors.push_back(ColorOfPixelWord(row[x]));
        }
    }
}

// How opaque each pixel is, kept only for an image that has transparency.
void TakeAlpha(const QImage& Image, PixelImage& Out) {
    if (!Image.hasAlphaChannel()) {
        return;
    }
    // Converted to ARGB32 so that alpha is read the same way whether the source was indexed, mono
    // or another format.
    const QImage argb = Image.convertToFormat(QImage::Format_ARGB32);
    Out.Alpha.reserve(static_cast<std::size_t>(Out.Width) * static_cast<std::size_t>(Out.Height));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            Out.Alpha.push_back(static_cast<std::uint8_t>(qAlpha(row[x])));
        }
    }
}

}  // namespace

PixelImage QtImageFiles::Read(const std::string& Path, const SizeCheck& CheckSize) {
    return ReadImage(Path, false, CheckSize);
}

PixelImage QtImageFiles::ReadAnyFormat(const std::string& Path, const SizeCheck& CheckSize) {
    return ReadImage(Path, true, CheckSize);
}

PixelImage QtImageFiles::ReadImage(const std::string& Path, bool AnyFormat,
                                   const SizeCheck& CheckSize) {
    // Checked first so a missing file gets its own message and not a read error.
    if (!FileService::FileExists(Utf8Path::ToPath(Path))) {
        throw FileError(Path, "does not exist.");
    }
    QImage image =
        Decode(Path, FileService::ReadBinaryFile(Utf8Path::ToPath(Path)), AnyFormat, CheckSize);
    PixelImage out;
    out.Width = image.width();
    out.Height = image.height();
    // Text entries, such as PNG text chunks, are carried over by key.
    for (const QString& key : image.textKeys()) {
        out.Texts[key.toStdString()] = image.text(key).toStdString();
    }
    // One-bit images become 8-bit indexed so they take the same index path, and their two-colour
    // table keeps indices 0 and 1.
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
        image = image.convertToFormat(QImage::Format_Indexed8);
    }
    // Alpha is taken from the image as it stands after the mono conversion and before the colours
    // are read.
    TakeAlpha(image, out);
    // Indexed input stays indexed; every other format becomes a list of unpremultiplied ARGB
    // colours.
    if (image.format() == QImage::Format_Indexed8) {
        TakeIndices(image, out);
    } else {
        // Without premultiplying, the colour components stay exactly as stored.
        TakeColors(image.convertToFormat(QImage::Format_ARGB32), out);
    }
    return out;
}

void QtImageFiles::WritePng(const std::string& Path, const PixelImage& Image) {
    const auto pixels =
        static_cast<std::size_t>(Image.Width) * static_cast<std::size_t>(Image.Height);
    // Only a complete indexed image with at most 256 colours can be written; a 10×4 image, for
    // example, needs exactly 40 indices.
    if (!Image.Indexed || Image.Indices.size() != pixels || Image.ColorTable.size() > 256) {
        throw FileError(Path, "cannot be written: not a whole indexed image.");
    }
    QImage image(Image.Width, Image.Height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const std::int32_t color : Image.ColorTable) {
        table.push_back(PixelWord(color));
    }
    image.setColorTable(table);
    // QImage rows may be padded to a 4-byte boundary, so each row's Width bytes are copied
    // separately from offset y * Width.
    for (int y = 0; y < Image.Height; ++y) {
        std::memcpy(image.scanLine(y),
                    Image.Indices.data() + static_cast<std::size_t>(y) * Image.Width,
                    static_cast<std::size_t>(Image.Width));
    }
    for (const auto& [key, text] : Image.Texts) {
        image.setText(QString::fromStdString(key), QString::fromStdString(text));
    }
    // The PNG is built in memory first, so a failure to encode leaves the file on disk as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw FileError(Path, "cannot be written: the PNG could not be made.");
    }
    // Only a finished PNG reaches the file service.
    FileService::WriteBinaryFile(
        Utf8Path::ToPath(Path),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tessarine
