#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

// The tile set: 16 x 16 tiles of palette indices, decoded from and encoded to the ICN tile file.
class TilesClass {
  public:
    TilesClass();

    std::int16_t Count() const;

  private:
    std::vector<std::string> Tiles_;
};

}  // namespace tessarine
