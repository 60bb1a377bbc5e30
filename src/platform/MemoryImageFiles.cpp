/*
 * Keeps images in a map keyed by path: WritePng stores a copy after checking it is a whole indexed
 * image, and Read returns a copy after the optional size check.
 */
#include "platform/MemoryImageFiles.h"

#include <stdexcept>

namespace tessarine {

PixelImage MemoryImageFiles::Read(const std::string& Path, const SizeCheck& CheckSize) {
    const auto file = Files_.find(Path);
    if (file == Files_.end()) {
        throw std::runtime_error("There is no image file \"" + Path + "\".");
    }
    // The check sees the stored size before anything is returned, so a check that throws refuses
    // the image just as it would a real file.
    if (CheckSize) {
        CheckSize(file->second.Width, file->second.Height);
    }
    return file->second;
}

void MemoryImageFiles::WritePng(const std::string& Path, const PixelImage& Image) {
    const auto pixels =
        static_cast<std::size_t>(Image.Width) * static_cast<std::size_t>(Image.Height);
    // A 4 × 3 image needs exactly 12 indices, and a colour table over 256 entries cannot fit an
    // 8-bit file.
    if (!Image.Indexed || Image.Indices.size() != pixels || Image.ColorTable.size() > 256) {
        throw std::runtime_error("\"" + Path + "\" cannot be written: not a whole indexed image");
    }
    Files_[Path] = Image;
}

}  // namespace tessarine
