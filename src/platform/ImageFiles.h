#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/PixelImage.h"

namespace tessarine {

// Reading and writing image files through a well-kept image library; the program hands over
// and gets back plain pixels. Failures throw std::runtime_error naming the file and the fault.
class ImageFiles {
  public:
    virtual ~ImageFiles() = default;

    // Looks at an image's size as its header states it, before any pixel is decoded; throws to
    // refuse the image.
    using SizeCheck = std::function<void(std::int32_t Width, std::int32_t Height)>;

    // A PNG or BMP file, indexed or not. CheckSize, when given, sees the size first, so an image
    // too large for its use is refused in the caller's words without being decoded.
    virtual PixelImage Read(const std::string& Path, const SizeCheck& CheckSize = {}) = 0;
    // A picture in any format the image library reads (PNG, BMP, JPEG, GIF, ...), its size
    // checked first as Read does.
    virtual PixelImage ReadAnyFormat(const std::string& Path, const SizeCheck& CheckSize = {}) = 0;
    // Writes an indexed image as an 8-bit indexed PNG file with its colour table and notes,
    // replacing the file whole or leaving it as it was.
    virtual void WritePng(const std::string& Path, const PixelImage& Image) = 0;
};

}  // namespace tessarine
