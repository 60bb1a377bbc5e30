/*
 * Each tool cursor is built from 20 text rows on its first call and kept, so every later caller
 * gets the same shared picture. All three pictures go through CursorImage::FromRows with one hot
 * spot, so '#' is black, '.' white and a space transparent.
 */
#include "platform/CursorPictures.h"

namespace tessarine::CursorPictures {
namespace {

// The hot spot (1, 18), counting from 0, is the '#' at column 1 of row 18, the lowest drawn row in
// each picture; row 19 is blank in all three.
constexpr std::int16_t kTipX = 1;
constexpr std::int16_t kTipY = 18;

CursorPicture Make(const std::vector<std::string_view>& Rows) {
    return std::make_shared<const CursorImage>(CursorImage::FromRows(Rows, kTipX, kTipY));
}

}  // namespace

// A pencil: black cap, white body, sharpened tip.
CursorPicture Pen() {
    // A function-local static is built once, on the first call; if FromRows throws on a bad row,
    // the next call tries again.
    static const CursorPicture picture = Make({
        "                ### ", "               #####", "              #..###",
        "             #....##", "            #.....# ", "           #.....#  ",
        "          #.....#   ", "         #.....#    ", "        #.....#     ",
        "       #.....#      ", "      #.....#       ", "     #.....#        ",
        "    #.....#         ", "   ##....#          ", "   #.##.#           ",
        "  #...##            ", "  #..#              ", " #.##               ",
        " ##                 ", "                    ",
    });
    // Returning copies the shared pointer, not the pixels.
    return picture;
}

// A paint brush: thin handle, black ferrule, spreading bristles.
CursorPicture Replacer() {
    static const CursorPicture picture = Make({
        "                    ", "                 #  ", "                #.# ",
        "               #.#  ", "              #.#   ", "             #.#    ",
        "            #.#     ", "           #.#      ", "          #.#       ",
        "         #.#        ", "        #.#         ", "     ###.#          ",
        "    #####           ", "   #..###           ", "   #...##           ",
        "  #....#            ", "  #..##             ", " #.##               ",
        " ##                 ", "                    ",
    });
    return picture;
}

// An eyedropper: black bulb, glass tube.
CursorPicture ColorPick() {
    static const CursorPicture picture = Make({
        "                #   ", "               ###  ", "              ##### ",
        "             #######", "            ####### ", "           #######  ",
        "           ######   ", "           #####    ", "          #.###     ",
        "         #.#        ", "        #.#         ", "       #.#          ",
        "      #.#           ", "     #.#            ", "    #.#             ",
        "   #.#              ", "  #.#               ", " #.#                ",
        " ##                 ", "                    ",
    });
    return picture;
}

}  // namespace tessarine::CursorPictures
