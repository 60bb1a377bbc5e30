#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tessarine {

// The content of an image file as plain pixels, row by row from the top, each row from the
// left: either colour-table positions with the table (an indexed image), or colours. Colours
// are screen colours (R + 256 x G + 65536 x B); how opaque each pixel is comes apart, for an
// image that has transparency.
struct PixelImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Indexed = false;
    std::vector<std::uint8_t> Indices;         // indexed: Width x Height table positions
    std::vector<std::int32_t> ColorTable;      // indexed: at most 256 colours
    std::vector<std::int32_t> Colors;          // otherwise: Width x Height colours
    std::vector<std::uint8_t> Alpha;           // Width x Height, 0 see-through to 255 opaque;
                                               // empty for an image without transparency
    std::map<std::string, std::string> Texts;  // short notes stored in the file, by keyword
};

}  // namespace tessarine
