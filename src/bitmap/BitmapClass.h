#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/BitmapRGBClass.h"

namespace tessarine {

// A palette-based BMP file held as its complete byte image. Header values, colour table and
// pixels are read and changed in place, so Save writes back exactly the bytes Define or Load
// produced plus the edits. Every pixel is one byte and rows carry no padding, which is the
// standard layout for 8-bit bitmaps whose width is a multiple of 4.
//
// Errors are std::runtime_error (or a subclass) naming the value, the limit and the offset; a
// call that throws leaves the object as it was, except SetPalette, which keeps the entries it
// stored before the failing one.
class BitmapClass {
  public:
    BitmapClass();

    // Setting one of these stores the value and nothing else: the image is not rebuilt, and
    // pixel addressing uses the new Width and Height at once.
    const std::string& FileName() const { return FileName_; }
    void FileName(const std::string& vData) { FileName_ = vData; }
    std::int16_t Colors() const { return Colors_; }
    void Colors(std::int16_t vData) { Colors_ = vData; }
    std::int16_t BitCount() const { return BitCount_; }
    void BitCount(std::int16_t vData) { BitCount_ = vData; }
    std::int16_t Height() const { return Height_; }
    void Height(std::int16_t vData) { Height_ = vData; }
    std::int16_t Width() const { return Width_; }
    void Width(std::int16_t vData) { Width_ = vData; }

    void Clear();
    // A new image of black colours and pixels 0; an argument of -1 keeps the current value.
    void Define(std::int16_t Width = -1, std::int16_t Height = -1, std::int16_t BitCount = -1);
    BitmapRGBClass GetColor(std::int16_t ColorIndex) const;
    // R, G, B of each of the Colors entries; "" when nothing is loaded.
    std::string GetPalette() const;
    // The pixel byte 0..255; -1 when nothing is loaded.
    std::int16_t GetPixel(std::int16_t X, std::int16_t Y) const;
    // A missing file clears the object; a malformed one throws and changes nothing.
    void Load(const std::string& FileName = "");
    // Replaces the file whole; a failed write leaves the old file as it was.
    void Save(const std::string& FileName = "");
    void SetColor(std::int16_t ColorIndex, std::int16_t R, std::int16_t G, std::int16_t B);
    // Three characters an entry from entry 0 on; with Base64 non-zero they are 6-bit values.
    void SetPalette(const std::string& Palette, std::int16_t Base64);
    void SetPixel(std::int16_t X, std::int16_t Y, std::int16_t ColorIndex);

  private:
    struct PaletteEntry {
        std::uint8_t R = 0;
        std::uint8_t G = 0;
        std::uint8_t B = 0;
    };

    std::int32_t ReadLong(std::int32_t Pos, std::string_view what) const;
    std::int16_t ReadInteger(std::int32_t Pos, std::string_view what) const;
    void WriteLong(std::int32_t Pos, std::int32_t Value);
    void WriteInteger(std::int32_t Pos, std::int16_t Value);
    void ParseHeader();
    void WriteHeader();
    void StoreEntry(std::size_t Index, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    std::size_t PixelAddress(std::int16_t X, std::int16_t Y, std::string_view operation) const;

    std::int16_t Width_ = 0;
    std::int16_t Height_ = 0;
    std::int16_t BitCount_ = 0;
    std::int16_t Colors_ = 0;
    std::string FileName_;
    std::vector<PaletteEntry> PaletteEntries_;
    std::string FileImage_;
    std::int32_t PixelOffset_ = 0;
    std::int32_t PaletteOffset_ = 0;
    std::int32_t PaletteLast_ = -1;
    bool Loaded_ = false;
};

}  // namespace tessarine
