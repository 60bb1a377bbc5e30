#pragma once

#include <string>
#include <vector>

namespace tessarine::DemoBuildings {

// The buildings of the demo tile set, drawn whole and cut into tiles: for tile map Map (11 to
// 22, 25, 26) the Width x Height tiles of its frame, row by row. Lit picks one of the two
// pictures the frames alternate between (lights on or off, a dish or fan turned further).
std::vector<std::string> Building(int Map, bool Lit);

// A gun turret seen from above, its barrel turned to Direction (0 to 7, in eighths of a turn
// from east); Rockets gives the twin launcher.
std::string Turret(int Direction, bool Rockets);

}  // namespace tessarine::DemoBuildings
