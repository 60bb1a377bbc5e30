#pragma once

#include "platform/ImageFiles.h"

namespace tessarine {

// Image files read and written by Qt's image I/O (its PNG and BMP handlers, and for pictures
// every format it has); the bytes go through the file service, so a written file is replaced
// whole or not at all.
class QtImageFiles : public ImageFiles {
  public:
    PixelImage Read(const std::string& Path, const SizeCheck& CheckSize = {}) override;
    PixelImage ReadAnyFormat(const std::string& Path, const SizeCheck& CheckSize = {}) override;
    void WritePng(const std::string& Path, const PixelImage& Image) override;

  private:
    static PixelImage ReadImage(const std::string& Path, bool AnyFormat,
                                const SizeCheck& CheckSize);
};

}  // namespace tessarine
