#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PixelImage.h"

namespace tessarine {

class OffPaletteColors;
class PaletteClass;
class TilesClass;

// A sheet that cannot be taken as tiles, or tiles that cannot be made into a sheet.
class TileSheetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The tile set as one picture for other pixel editors: 16 tiles to a row without gaps, tile 1
// at the top left, pixels as palette indices and the palette as the colour table. The places
// after the last tile are colour 0; the file notes the tile count, so a last tile of colour 0
// comes back too.
class TileSheet {
  public:
    static constexpr std::int32_t kTilesPerRow = 16;
    static constexpr std::int32_t kWidth = 16 * kTilesPerRow;
    // The keyword of the note that holds the tile count.
    static constexpr const char* kTileCountNote = "Tile count";

    // The sheet of Tiles. Throws TileSheetError for a set without tiles.
    static PixelImage Export(const TilesClass& Tiles, const PaletteClass& Palette);

    // The tiles of a sheet, as tile strings. An indexed image whose colour table is the
    // palette (or its beginning) is taken index for index; any other is matched colour by
    // colour. Where the palette holds a colour more than once, a pixel keeps the index Current
    // has there if it is one of them (so untouched tiles come back as they were), else it gets
    // the lowest. Throws TileSheetError naming the problem and the first pixel or tile at fault:
    // a width other than 256, a height that is not a whole number of tile rows, a colour that
    // is not in the palette, more tiles than the tile file holds.
    static std::vector<std::string> Import(const PixelImage& Sheet, const PaletteClass& Palette,
                                           const TilesClass& Current);
    // The same, with Others deciding the see-through pixels and the colours the palette does
    // not hold, instead of the refusal.
    static std::vector<std::string> Import(const PixelImage& Sheet, const PaletteClass& Palette,
                                           const TilesClass& Current, OffPaletteColors& Others);

    // The checks Import makes that an image's stated size alone decides: the width, the height,
    // and tiles beyond the tile file's limit even if the last row held only one. Throws
    // TileSheetError as Import does, so a reader can refuse an image before decoding it.
    static void CheckSize(std::int32_t Width, std::int32_t Height);

    // Makes Tiles hold NewTiles, changing only the tiles that differ, adding or removing at the
    // end: so the history keeps no more than what changed.
    static void Replace(TilesClass& Tiles, const std::vector<std::string>& NewTiles);

    // "Pixel x X, y Y (tile T)": where a sheet pixel lies, for messages.
    static std::string Where(std::int32_t X, std::int32_t Y);

  private:
    // The width and height checks of CheckSize.
    static void CheckShape(std::int32_t Width, std::int32_t Height);
    [[noreturn]] static void ThrowTooManyTiles(const std::string& Count);
    static std::vector<std::uint8_t> PaletteIndices(const PixelImage& Sheet,
                                                    const PaletteClass& Palette,
                                                    const TilesClass& Current,
                                                    OffPaletteColors& Others);
    static bool TableIsPalette(const PixelImage& Sheet, const PaletteClass& Palette);
    static std::int32_t TileCount(const PixelImage& Sheet,
                                  const std::vector<std::uint8_t>& Indices);
    // The refusal of a pixel whose colour-table entry the image does not have.
    static TileSheetError MissingEntry(const PixelImage& Sheet, std::size_t Pixel);
};

}  // namespace tessarine
