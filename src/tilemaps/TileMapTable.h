#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessarine {

// Title and frame size of one entry of the tile map file's index. The file stores only tile
// numbers, so these come from the fixed table below, row i for index entry i.
struct TileMapTableRow {
    std::string_view Title;
    std::int16_t Width;
    std::int16_t Height;
};

// Rows 1 to 27 of the map table; the last row names the end mark that closes the index.
inline constexpr std::array<TileMapTableRow, 27> kTileMapTable = {{
    {"Rock craters", 1, 1},
    {"Sand craters", 1, 1},
    {"Carryall/Thopter crashes", 1, 1},
    {"Bodies", 1, 1},
    {"Vehicle Tracks", 1, 1},
    {"Wall parts", 1, 1},
    {"Fog of war", 1, 1},
    {"Concrete Slab", 1, 1},
    {"Landscape parts", 1, 1},
    {"Spice blooms", 1, 1},
    {"House Palace", 3, 3},
    {"Light Vehicle Factory", 2, 2},
    {"Heavy Vehicle Factory", 3, 2},
    {"Hi-Tech Factory", 3, 2},
    {"IX Research Center", 2, 2},
    {"WOR Trooper Facility", 2, 2},
    {"Construction Yard", 2, 2},
    {"Infantry Barracks", 2, 2},
    {"Windtrap Power Center", 2, 2},
    {"Starport Facility", 3, 3},
    {"Spice Refinery", 3, 2},
    {"Vehicle Repair Facility", 3, 2},
    {"Base Defense Turret", 1, 1},
    {"Rocket Turret", 1, 1},
    {"Spice Storage Silo", 2, 2},
    {"Radar Outpost", 2, 2},
    {"End of file", 0, 0},
}};

}  // namespace tessarine
