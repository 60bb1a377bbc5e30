#pragma once

#include <string>

#include "platform/PixelImage.h"

namespace tessarine {

// Reading and writing image files through a well-kept image library; the program hands over
// and gets back plain pixels. Failures throw std::runtime_error naming the file and the fault.
class ImageFiles {
  public:
    virtual ~ImageFiles() = default;

    // A PNG or BMP file, indexed or not.
    virtual PixelImage Read(const std::string& Path) = 0;
    // A picture in any format the image library reads (PNG, BMP, JPEG, GIF, ...).
    virtual PixelImage ReadAnyFormat(const std::string& Path) = 0;
    // Writes an indexed image as an 8-bit indexed PNG file with its colour table and notes,
    // replacing the file whole or leaving it as it was.
    virtual void WritePng(const std::string& Path, const PixelImage& Image) = 0;
};

}  // namespace tessarine
