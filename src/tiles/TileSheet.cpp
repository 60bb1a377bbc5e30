/*
 * Converts between a TilesClass and a PixelImage tile sheet of 16×16 tiles, 16 to a row. Export
 * writes each tile's palette indices into an indexed image whose colour table is the palette, and
 * notes the tile count. Import checks the shape, then turns every pixel into a palette index
 * through PaletteIndices, which asks an OffPaletteColors about see-through pixels and unknown
 * colours and refuses both by default. Import then counts the tiles with TileCount and cuts the
 * index grid into tile strings. Replace applies such strings to a TilesClass with the fewest
 * edits. PlaceOf maps sheet coordinates to a tile and an in-tile pixel throughout.
 */
#include "tiles/TileSheet.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "palette/PaletteClass.h"
#include "platform/CheckedInt.h"
#include "tiles/OffPaletteColors.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

constexpr std::int32_t kSide = 16;
constexpr std::size_t kTilePixels = kSide * kSide;

// Where pixel p of a sheet lies in the tiles: tile t (from 0), pixel p of that tile.
struct SheetPlace {
    std::size_t Tile;
    std::size_t Pixel;
};

// For example, x 40, y 20 gives tile 1 * 16 + 2 = 18 (counted from 0) and pixel 4 * 16 + 8 = 72 of
// that tile.
SheetPlace PlaceOf(std::int32_t X, std::int32_t Y) {
    const auto tile = static_cast<std::size_t>(Y / kSide * TileSheet::kTilesPerRow + X / kSide);
    const auto pixel = static_cast<std::size_t>(Y % kSide * kSide + X % kSide);
    return {tile, pixel};
}

// Red is the low byte, green the next and blue the third: 0x00FF8040 reads RGB(64, 128, 255).
std::string Rgb(std::int32_t Color) {
    return "RGB(" + std::to_string(Color & 0xFF) + ", " + std::to_string(Color >> 8 & 0xFF) + ", " +
           std::to_string(Color >> 16 & 0xFF) + ")";
}

// The index for sheet pixel (X, Y) among the palette indices of its colour (lowest first): the
// one the current tile has there, so a colour the palette holds twice does not turn into the
// other index in tiles nobody touched; else the lowest.
std::uint8_t IndexAt(const std::vector<std::uint8_t>& Candidates, const TilesClass& Current,
                     std::int32_t X, std::int32_t Y) {
    const SheetPlace place = PlaceOf(X, Y);
    // A single candidate needs no lookup. A tile Current does not have yet gets the lowest index.
    if (Candidates.size() > 1 && place.Tile < static_cast<std::size_t>(Current.Count())) {
        // GetPixel counts tile, X and Y from 1, hence the + 1 on each.
        const auto now = static_cast<std::uint8_t>(Current.GetPixel(
            static_cast<std::int16_t>(place.Tile + 1), static_cast<std::int16_t>(X % kSide + 1),
            static_cast<std::int16_t>(Y % kSide + 1)));
        if (std::find(Candidates.begin(), Candidates.end(), now) != Candidates.end()) {
            return now;
        }
    }
    return Candidates.front();
}

// The plain import: every pixel has its colour, and a colour the palette lacks refuses the sheet.
class RefuseOffPalette : public OffPaletteColors {
  public:
    bool Background(std::size_t /*Pixel*/) const override { return false; }
    // Every call throws, so the first colour the palette lacks ends the import.
    std::uint8_t IndexFor(std::int32_t Color, std::int32_t X, std::int32_t Y) override {
        throw TileSheetError(TileSheet::Where(X, Y) + " has the colour " + Rgb(Color) +
                             ", which is not in the palette.");
    }
};

}  // namespace

PixelImage TileSheet::Export(const TilesClass& Tiles, const PaletteClass& Palette) {
    const std::int32_t count = Tiles.Count();
    if (count < 1) {
        throw TileSheetError("There are no tiles to export.");
    }
    PixelImage sheet;
    sheet.Width = kWidth;
    // The height rounds up to whole rows: 17 tiles need 2 rows, 32 pixels.
    sheet.Height = kSide * ((count + kTilesPerRow - 1) / kTilesPerRow);
    sheet.Indexed = true;
    // Starting every index at 0 makes the places after the last tile colour 0.
    sheet.Indices.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height, 0);
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        sheet.ColorTable.push_back(Palette.GetRGB(i));
    }
    for (std::int32_t t = 0; t < count; ++t) {
        // A tile string set from outside may be short; its missing pixels are colour 0.
        const std::string tile = Tiles.Tile(static_cast<std::int16_t>(t + 1));
        const std::int32_t left = kSide * (t % kTilesPerRow);
        const std::int32_t top = kSide * (t / kTilesPerRow);
        // A tile string longer than 256 has its extra bytes ignored.
        for (std::size_t p = 0; p < std::min(tile.size(), kTilePixels); ++p) {
            const auto y = static_cast<std::size_t>(top) + p / kSide;
            const auto x = static_cast<std::size_t>(left) + p % kSide;
            sheet.Indices[y * kWidth + x] = static_cast<std::uint8_t>(tile[p]);
        }
    }
    // This note lets TileCount bring back trailing tiles that are wholly colour 0.
    sheet.Texts[kTileCountNote] = std::to_string(count);
    return sheet;
}

void TileSheet::CheckSize(std::int32_t Width, std::int32_t Height) {
    CheckShape(Width, Height);
    // Every row holds a tile, so the last row holds at least one.
    const std::int64_t fewest = (std::int64_t{Height} / kSide - 1) * kTilesPerRow + 1;
    if (fewest > TilesClass::kMaxTiles) {
        ThrowTooManyTiles("at least " + std::to_string(fewest));
    }
}

void TileSheet::CheckShape(std::int32_t Width, std::int32_t Height) {
    if (Width != kWidth) {
        throw TileSheetError("The image is " + std::to_string(Width) +
                             " pixels wide; a tile sheet is 256 pixels wide: 16 tiles of 16 "
                             "pixels to a row.");
    }
    // Testing Height < kSide also refuses 0 and negative heights, such as -16, whose remainder by
    // 16 is 0.
    if (Height < kSide || Height % kSide != 0) {
        throw TileSheetError("The image is " + std::to_string(Height) +
                             " pixels high; a tile sheet is a whole number of rows of tiles, "
                             "16 pixels each.");
    }
}

// The count comes as text so that CheckSize can say "at least N".
void TileSheet::ThrowTooManyTiles(const std::string& Count) {
    throw TileSheetError("The sheet holds " + Count + " tiles, more than the " +
                         std::to_string(TilesClass::kMaxTiles) + " a tile set can hold: tile " +
                         std::to_string(TilesClass::kMaxTiles + 1) + " is the first too many.");
}

std::vector<std::string> TileSheet::Import(const PixelImage& Sheet, const PaletteClass& Palette,
                                           const TilesClass& Current) {
    RefuseOffPalette refuse;
    return Import(Sheet, Palette, Current, refuse);
}

std::vector<std::string> TileSheet::Import(const PixelImage& Sheet, const PaletteClass& Palette,
                                           const TilesClass& Current, OffPaletteColors& Others) {
    // The shape comes first because PlaceOf and TileCount assume a width of 256 and whole rows of
    // 16.
    CheckShape(Sheet.Width, Sheet.Height);
    const std::vector<std::uint8_t> indices = PaletteIndices(Sheet, Palette, Current, Others);
    const std::int32_t count = TileCount(Sheet, indices);
    // The count is checked before any tile string is allocated.
    if (count > TilesClass::kMaxTiles) {
        ThrowTooManyTiles(std::to_string(count));
    }
    std::vector<std::string> tiles(static_cast<std::size_t>(count), std::string(kTilePixels, '\0'));
    for (std::int32_t y = 0; y < Sheet.Height; ++y) {
        for (std::int32_t x = 0; x < Sheet.Width; ++x) {
            const SheetPlace place = PlaceOf(x, y);
            // Pixels in the places after the counted tiles are dropped.
            if (place.Tile < tiles.size()) {
                tiles[place.Tile][place.Pixel] =
                    static_cast<char>(indices[static_cast<std::size_t>(y) * Sheet.Width + x]);
            }
        }
    }
    return tiles;
}

// Tile(i, ...) changes nothing and reports nothing when the content is equal. Tiles are removed
// from the end or inserted at the end, so no tile shifts its number. ToInt16 throws for more tiles
// than a 16-bit count holds.
void TileSheet::Replace(TilesClass& Tiles, const std::vector<std::string>& NewTiles) {
    const std::int16_t count = ToInt16(static_cast<std::int64_t>(NewTiles.size()), "tile count");
    const std::int16_t kept = std::min(Tiles.Count(), count);
    for (std::int16_t i = 1; i <= kept; ++i) {
        Tiles.Tile(i, NewTiles[static_cast<std::size_t>(i - 1)]);
    }
    while (Tiles.Count() > count) {
        Tiles.RemoveTile(Tiles.Count());
    }
    while (Tiles.Count() < count) {
        const std::int16_t next = static_cast<std::int16_t>(Tiles.Count() + 1);
        Tiles.InsertTile(next, NewTiles[static_cast<std::size_t>(next - 1)]);
    }
}

std::vector<std::uint8_t> TileSheet::PaletteIndices(const PixelImage& Sheet,
                                                    const PaletteClass& Palette,
                                                    const TilesClass& Current,
                                                    OffPaletteColors& Others) {
    const std::size_t pixels = static_cast<std::size_t>(Sheet.Width) * Sheet.Height;
    // The size is checked before any pixel is read, so later indexing stays within the vectors.
    if ((Sheet.Indexed ? Sheet.Indices.size() : Sheet.Colors.size()) != pixels) {
        throw TileSheetError("The image holds fewer pixels than its size says.");
    }
    // When the colour table matches the palette, the indices are taken as they are, with no colour
    // matching. A colour the palette holds twice therefore keeps whichever index the image used.
    if (TableIsPalette(Sheet, Palette)) {
        // A table may be shorter than the palette; an index past it names no colour.
        for (std::size_t p = 0; p < pixels; ++p) {
            // Every entry is checked before Background is asked, so on this path even a
            // see-through pixel needs an entry in the table.
            if (Sheet.Indices[p] >= Sheet.ColorTable.size()) {
                throw MissingEntry(Sheet, p);
            }
        }
        std::vector<std::uint8_t> indices = Sheet.Indices;
        for (std::size_t p = 0; p < pixels; ++p) {
            if (Others.Background(p)) {
                indices[p] = 0;
            }
        }
        return indices;
    }
    // Maps each palette colour to all of its indices. Because i ascends, each list is lowest
    // first, as IndexAt expects.
    std::unordered_map<std::int32_t, std::vector<std::uint8_t>> indicesOf;
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        indicesOf[Palette.GetRGB(i)].push_back(static_cast<std::uint8_t>(i));
    }
    std::vector<std::uint8_t> indices(pixels);
    for (std::size_t p = 0; p < pixels; ++p) {
        const auto x = static_cast<std::int32_t>(p % static_cast<std::size_t>(Sheet.Width));
        const auto y = static_cast<std::int32_t>(p / static_cast<std::size_t>(Sheet.Width));
        // Background is asked before the colour is looked up, so on this path a see-through pixel
        // with a missing table entry does not throw.
        if (Others.Background(p)) {
            indices[p] = 0;
            continue;
        }
        std::int32_t color = 0;
        if (!Sheet.Indexed) {
            color = Sheet.Colors[p];
        } else if (Sheet.Indices[p] < Sheet.ColorTable.size()) {
            color = Sheet.ColorTable[Sheet.Indices[p]];
        } else {
            throw MissingEntry(Sheet, p);
        }
        const auto found = indicesOf.find(color);
        // IndexFor may throw TileSheetError and so end the import at this pixel.
        indices[p] = found == indicesOf.end() ? Others.IndexFor(color, x, y)
                                              : IndexAt(found->second, Current, x, y);
    }
    return indices;
}

bool TileSheet::TableIsPalette(const PixelImage& Sheet, const PaletteClass& Palette) {
    // A colour table that is empty, longer than the palette, or missing (as in a non-indexed
    // image) never counts as the palette.
    if (!Sheet.Indexed || Sheet.ColorTable.empty() ||
        Sheet.ColorTable.size() > static_cast<std::size_t>(PaletteClass::kEntryCount)) {
        return false;
    }
    for (std::size_t i = 0; i < Sheet.ColorTable.size(); ++i) {
        if (Sheet.ColorTable[i] != Palette.GetRGB(static_cast<std::int16_t>(i))) {
            return false;
        }
    }
    return true;
}

std::int32_t TileSheet::TileCount(const PixelImage& Sheet,
                                  const std::vector<std::uint8_t>& Indices) {
    // All rows but the last count in full. The last row counts at least its first tile. For
    // example, a height of 48 gives 48 slots and a count of at least 33.
    const std::int32_t slots = Sheet.Height / kSide * kTilesPerRow;
    // Every row holds a tile; in the last row, tiles run up to the last one not wholly colour 0.
    std::int32_t count = slots - kTilesPerRow + 1;
    for (std::int32_t y = Sheet.Height - kSide; y < Sheet.Height; ++y) {
        for (std::int32_t x = 0; x < Sheet.Width; ++x) {
            if (Indices[static_cast<std::size_t>(y) * Sheet.Width + x] != 0) {
                // For example, with a height of 48, a non-zero pixel at x 100 in the last row lies
                // in tile 2 * 16 + 6 = 38 (from 0), so the count becomes at least 39.
                count = std::max(count, static_cast<std::int32_t>(PlaceOf(x, y).Tile) + 1);
            }
        }
    }
    // The note of the tile count brings back tiles of colour 0 at the end.
    const auto note = Sheet.Texts.find(kTileCountNote);
    if (note != Sheet.Texts.end()) {
        std::int32_t noted = 0;
        const std::string& text = note->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), noted);
        // The note counts only when its whole text is a number no larger than the slots. It can
        // only raise the count, so a negative or small note has no effect.
        if (error == std::errc() && end == text.data() + text.size() && noted <= slots) {
            count = std::max(count, noted);
        }
    }
    return count;
}

// Builds the error for the caller to throw.
TileSheetError TileSheet::MissingEntry(const PixelImage& Sheet, std::size_t Pixel) {
    const auto width = static_cast<std::size_t>(Sheet.Width);
    return TileSheetError(
        Where(static_cast<std::int32_t>(Pixel % width), static_cast<std::int32_t>(Pixel / width)) +
        " uses colour-table entry " + std::to_string(Sheet.Indices[Pixel]) +
        ", which the image's colour table does not have.");
}

// The tile number is counted from 1, as in the rest of the user's view.
std::string TileSheet::Where(std::int32_t X, std::int32_t Y) {
    return "Pixel x " + std::to_string(X) + ", y " + std::to_string(Y) + " (tile " +
           std::to_string(PlaceOf(X, Y).Tile + 1) + ")";
}

}  // namespace tessarine
