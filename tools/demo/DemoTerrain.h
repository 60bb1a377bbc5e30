#pragma once

#include <string>

namespace tessarine::DemoTerrain {

// The ground and its features of the demo tile set, one 16 x 16 tile string each, every one
// drawn from a few colours of the default palette. Variant picks one of endless deterministic
// variations. Sand, sand ridges and rock always use the same colours for any variant, so a tile
// set of any size needs only one remap palette for each of them.

std::string Sand(int Variant);
std::string SandRidges(int Variant);
std::string Rock(int Variant);
std::string Crater(int Variant, bool OnRock);
std::string Wreck(int Variant);
std::string Body(int Variant);
std::string Tracks(int Variant);
std::string Bloom(int Variant);
std::string Concrete(int Variant);

// Neighbours: 1 above, 2 right, 4 below, 8 left. A wall joins the walls on those sides; fog
// darkens the tile toward those sides (all four: the whole tile).
std::string Wall(int Neighbours);
std::string Fog(int Neighbours);

}  // namespace tessarine::DemoTerrain
