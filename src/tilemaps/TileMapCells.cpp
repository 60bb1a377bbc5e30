/*
 * Walks every cell of every frame of every map in one fixed order and finds or changes cells by
 * the tile number they hold. Naming and NamingNoTile only read, while CloseGapAfter first gathers
 * the places to change and then stores each one through the maps' setter.
 */
#include "tilemaps/TileMapCells.h"

#include "tilemaps/TileMapClass.h"

namespace tessarine {

template <class Visitor>
void TileMapCells::ForEachCell(const TileMapClass& Maps, Visitor&& Visit) {
    // Maps, frames and cells count from 1, so each bound is inclusive; a map with no frames gives
    // no cells.
    for (std::int16_t map = 1; map <= Maps.Count(); ++map) {
        for (std::int16_t frame = 1; frame <= Maps.Frames(map); ++frame) {
            for (std::int16_t y = 1; y <= Maps.Height(map); ++y) {
                for (std::int16_t x = 1; x <= Maps.Width(map); ++x) {
                    Visit(TileMapCellPlace{map, frame, x, y}, Maps.Tile(map, frame, x, y));
                }
            }
        }
    }
}

std::vector<TileMapCellPlace> TileMapCells::Naming(const TileMapClass& Maps, std::int16_t Entry) {
    std::vector<TileMapCellPlace> places;
    ForEachCell(Maps, [&](const TileMapCellPlace& Place, std::int16_t Cell) {
        if (Cell == Entry) {
            places.push_back(Place);
        }
    });
    return places;
}

void TileMapCells::CloseGapAfter(TileMapClass& Maps, std::int16_t Entry, std::int16_t TileCount) {
    // Places are gathered before any store, so the walk never meets a cell it has already lowered.
    // Example: Entry 4, TileCount 10: cells holding 5 to 9 drop by one, and 4 and 10 stay.
    std::vector<TileMapCellPlace> later;
    ForEachCell(Maps, [&](const TileMapCellPlace& Place, std::int16_t Cell) {
        if (Cell > Entry && Cell < TileCount) {
            later.push_back(Place);
        }
    });
    for (const TileMapCellPlace& place : later) {
        const std::int16_t cell = Maps.Tile(place.Map, place.Frame, place.TileX, place.TileY);
        Maps.Tile(place.Map, place.Frame, place.TileX, place.TileY,
                  static_cast<std::int16_t>(cell - 1));
    }
}

CellsNamingNoTile TileMapCells::NamingNoTile(const TileMapClass& Maps, std::int16_t TileCount) {
    CellsNamingNoTile found;
    std::int16_t lastMap = 0;
    ForEachCell(Maps, [&](const TileMapCellPlace& Place, std::int16_t Cell) {
        if (Cell < 0 || Cell >= TileCount) {
            ++found.Cells;
            // Maps are visited in order, so a new map number means a map not yet counted.
            if (Place.Map != lastMap) {
                ++found.Maps;
                lastMap = Place.Map;
            }
        }
    });
    return found;
}

}  // namespace tessarine
