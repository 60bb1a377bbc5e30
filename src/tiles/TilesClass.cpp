#include "tiles/TilesClass.h"

namespace tessarine {

TilesClass::TilesClass() = default;

std::int16_t TilesClass::Count() const {
    return static_cast<std::int16_t>(Tiles_.size());
}

}  // namespace tessarine
