#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/PixelImage.h"

namespace tessarine::fuzz {

// Arbitrary bytes as the plain pixels an image reader hands over, sizes and lengths not
// necessarily agreeing, as a damaged or hostile file might make them:
//   byte 0: bit 0 indexed, bit 1 a tile count note, bit 2 transparency (each pixel's alpha is
//   the low byte of its colour or index, times 37); bytes 1-2 width, 3-4 height (little end);
//   byte 5: colour table entries (indexed); byte 6: the note's value; then table entries of 3
//   bytes each, then pixels (1 byte indexed, 3 bytes otherwise) as long as the bytes last.
inline PixelImage PixelImageFrom(const std::uint8_t* Data, std::size_t Size) {
    std::size_t at = 0;
    const auto next = [&]() -> std::uint8_t { return at < Size ? Data[at++] : 0; };
    PixelImage image;
    const std::uint8_t flags = next();
    image.Indexed = (flags & 1) != 0;
    image.Width = next();
    image.Width |= next() << 8;
    image.Height = next();
    image.Height |= next() << 8;
    const int tableEntries = next();
    const std::uint8_t note = next();
    if ((flags & 2) != 0) {
        image.Texts["Tile count"] = std::to_string(note);
    }
    const auto color = [&] { return next() + 256 * next() + 65536 * next(); };
    if (image.Indexed) {
        for (int e = 0; e < tableEntries; ++e) {
            image.ColorTable.push_back(color());
        }
        while (at < Size) {
            image.Indices.push_back(next());
        }
    } else {
        while (at < Size) {
            image.Colors.push_back(color());
        }
    }
    if ((flags & 4) != 0) {
        const auto alpha = [](std::int32_t Value) { return static_cast<std::uint8_t>(Value * 37); };
        for (const std::uint8_t index : image.Indices) {
            image.Alpha.push_back(alpha(index));
        }
        for (const std::int32_t pixel : image.Colors) {
            image.Alpha.push_back(alpha(pixel));
        }
    }
    return image;
}

// The bytes PixelImageFrom reads back as Image.
inline std::string BytesOf(const PixelImage& Image, int Note = -1) {
    std::string bytes;
    const auto put = [&](int Byte) { bytes.push_back(static_cast<char>(Byte & 0xFF)); };
    put((Image.Indexed ? 1 : 0) | (Note >= 0 ? 2 : 0));
    put(Image.Width);
    put(Image.Width >> 8);
    put(Image.Height);
    put(Image.Height >> 8);
    put(static_cast<int>(Image.ColorTable.size()));
    put(Note);
    const auto putColor = [&](std::int32_t Color) {
        put(Color);
        put(Color >> 8);
        put(Color >> 16);
    };
    for (const std::int32_t entry : Image.ColorTable) {
        putColor(entry);
    }
    for (const std::uint8_t index : Image.Indices) {
        put(index);
    }
    for (const std::int32_t pixel : Image.Colors) {
        putColor(pixel);
    }
    return bytes;
}

}  // namespace tessarine::fuzz
