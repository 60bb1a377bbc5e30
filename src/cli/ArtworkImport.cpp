/*
 * Always refuses. TilesOf ignores its arguments and throws CommandRefused, with a message saying
 * the tiles and the archive are unchanged, so a caller never receives tiles.
 */
#include "cli/ArtworkImport.h"

#include "cli/CommandRefused.h"

namespace tessarine {

std::vector<std::string> ArtworkImport::TilesOf(const PixelImage& /*Image*/,
                                                const PaletteClass& /*Palette*/,
                                                const TilesClass& /*Current*/) {
    throw CommandRefused("Unable to import artwork !",
                         "This build of the program cannot import artwork yet: the tiles and "
                         "the archive are as they were.");
}

}  // namespace tessarine
