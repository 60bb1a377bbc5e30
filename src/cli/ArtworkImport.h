#pragma once

#include <string>
#include <vector>

#include "platform/PixelImage.h"

namespace tessarine {

class PaletteClass;
class TilesClass;

// The one place where "--import-artwork" meets the artwork importer of the window.
class ArtworkImport {
  public:
    // The tiles that Image makes as "&Import artwork ..." makes them (nearest palette colours,
    // at most 16 colours a tile), as tile strings. Throws CommandRefused with the importer's
    // message for an image it cannot take. Until the artwork importer is part of the program,
    // every image is refused.
    static std::vector<std::string> TilesOf(const PixelImage& Image, const PaletteClass& Palette,
                                            const TilesClass& Current);
};

}  // namespace tessarine
