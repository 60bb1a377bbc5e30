// Writes a few small bitmaps made by BitmapClass itself into the folder given as the argument:
// the starting corpus of fuzz_bitmap.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "bitmap/BitmapClass.h"

namespace {

// Builds a bitmap with distinct palette entries and a pixel pattern, so each seed has varied data.
tessarine::BitmapClass Seed(std::int16_t width, std::int16_t height, std::int16_t bitCount) {
    tessarine::BitmapClass bitmap;
    bitmap.Define(width, height, bitCount);
    const int colors = bitmap.Colors();
    // Stops at whichever comes first, the colour count or 256.
    for (int i = 0; i < colors && i < 256; ++i) {
        bitmap.SetColor(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i),
                        static_cast<std::int16_t>(255 - i), static_cast<std::int16_t>(i / 2));
    }
    for (std::int16_t y = 1; y <= height; ++y) {
        for (std::int16_t x = 1; x <= width; ++x) {
            // Pixels are 1-based and wrap through the colour count: with 4 colours, pixel (2,1)
            // gets 5 % 4 = 1.
            bitmap.SetPixel(x, y, static_cast<std::int16_t>((x + 3 * y) % colors % 256));
        }
    }
    return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
    // The program takes exactly one argument; any other count exits with status 2.
    if (argc != 2) {
        std::cerr << "usage: seeds_bitmap FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The folder may not exist yet.
    std::filesystem::create_directories(folder);
    struct Size {
        std::int16_t width, height, bitCount;
    };
    for (const Size& s :
         {Size{4, 2, 8}, Size{3, 3, 1}, Size{5, 1, 4}, Size{1, 1, 0}, Size{8, 8, 2}}) {
        // The name records the dimensions and bit count, for example define-4x2x8.bmp.
        const std::string name = "define-" + std::to_string(s.width) + "x" +
                                 std::to_string(s.height) + "x" + std::to_string(s.bitCount) +
                                 ".bmp";
        Seed(s.width, s.height, s.bitCount).Save((folder / name).string());
    }
    return 0;
}
