/*
 * Builds a cursor picture from text rows, one pixel per character, after checking that the row
 * count and the first row's length fit in 16 bits and that every row is as wide as the first.
 */
#include "platform/CursorImage.h"

#include <stdexcept>
#include <string>

#include "platform/CheckedInt.h"

namespace tessarine {

CursorImage CursorImage::FromRows(const std::vector<std::string_view>& Rows, std::int16_t HotX,
                                  std::int16_t HotY) {
    CursorImage image;
    image.Height = ToInt16(static_cast<std::int64_t>(Rows.size()), "cursor picture height");
    // An empty row list gives a 0 x 0 picture with no pixels, since the loop below never runs.
    image.Width = Rows.empty()
                      ? 0
                      : ToInt16(static_cast<std::int64_t>(Rows[0].size()), "cursor picture width");
    image.HotX = HotX;
    image.HotY = HotY;
    image.Pixels.reserve(static_cast<std::size_t>(image.Width) * image.Height);
    for (std::string_view row : Rows) {
        // The first row sets the width; a row of another length throws std::invalid_argument
        // naming that row, and no picture is returned.
        if (static_cast<std::int16_t>(row.size()) != image.Width) {
            throw std::invalid_argument("cursor picture: row \"" + std::string(row) + "\" is " +
                                        std::to_string(row.size()) + " wide, the first row " +
                                        std::to_string(image.Width));
        }
        for (char c : row) {
            image.Pixels.push_back(c == '#' ? 0xFF000000u : c == '.' ? 0xFFFFFFFFu : 0u);
        }
    }
    return image;
}

}  // namespace tessarine
