/*
 * Stores each index's colour as the pixel word PixelWord makes of it; reading an index converts
 * its word back with ColorOfPixelWord.
 */
#include "platform/BlockColors.h"

#include "platform/ScreenColor.h"

namespace tessarine {

BlockColors::BlockColors() {
    Words_.fill(PixelWord(0));
}

BlockColors::BlockColors(const std::array<std::int32_t, 256>& Colors) {
    for (std::size_t p = 0; p < Words_.size(); ++p) {
        Words_[p] = PixelWord(Colors[p]);
    }
}

// With 8-bit chars, an unsigned char index spans exactly the 256 stored words.
std::int32_t BlockColors::Color(unsigned char Index) const {
    return ColorOfPixelWord(Words_[Index]);
}

void BlockColors::Color(unsigned char Index, std::int32_t vData) {
    Words_[Index] = PixelWord(vData);
}

}  // namespace tessarine
