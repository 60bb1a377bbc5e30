#include "tilemaps/TileMapClass.h"

namespace tessarine {

TileMapClass::TileMapClass() = default;

}  // namespace tessarine
