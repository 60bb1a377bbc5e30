#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tessarine {

// The content of an image file as plain pixels, row by row from the top, each row from the
// left: either colour-table positions with the table (an indexed image), or colours. Colours
// are screen colours (R + 256 x G + 65536 x B); transparency is not kept.
struct PixelImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Indexed = false;
    std::vector<std::uint8_t> Indices;         // indexed: Width x Height table positions
    std::vector<std::int32_t> ColorTable;      // indexed: at most 256 colours
    std::vector<std::int32_t> Colors;          // otherwise: Width x Height colours
    std::map<std::string, std::string> Texts;  // short notes stored in the file, by keyword
};

}  // namespace tessarine
