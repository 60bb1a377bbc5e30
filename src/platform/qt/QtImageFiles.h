#pragma once

#include "platform/ImageFiles.h"

namespace tessarine {

// Image files read and written by Qt's image I/O (its PNG and BMP handlers); the bytes go
// through the file service, so a written file is replaced whole or not at all.
class QtImageFiles : public ImageFiles {
  public:
    PixelImage Read(const std::string& Path, const SizeCheck& CheckSize = {}) override;
    void WritePng(const std::string& Path, const PixelImage& Image) override;
};

}  // namespace tessarine
