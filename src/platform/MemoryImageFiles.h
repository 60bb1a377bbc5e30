#pragma once

#include <map>
#include <string>

#include "platform/ImageFiles.h"

namespace tessarine {

// Image files kept in memory by path, for tests: what is written can be read back, and a test
// puts in the images a user would bring.
class MemoryImageFiles : public ImageFiles {
  public:
    // Throws for a path that holds no image.
    PixelImage Read(const std::string& Path, const SizeCheck& CheckSize = {}) override;
    // The same as Read: in memory, every image is in a format that can be read.
    PixelImage ReadAnyFormat(const std::string& Path, const SizeCheck& CheckSize = {}) override {
        return Read(Path, CheckSize);
    }
    // Throws for an image that is not indexed or whose pixels do not fill it.
    void WritePng(const std::string& Path, const PixelImage& Image) override;

    std::map<std::string, PixelImage>& Files() { return Files_; }

  private:
    std::map<std::string, PixelImage> Files_;
};

}  // namespace tessarine
