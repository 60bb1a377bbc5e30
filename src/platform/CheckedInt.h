#pragma once

#include <cstdint>
#include <string_view>

namespace tessarine {

// Narrows a value computed in a wider type to the 16- or 32-bit quantity the program stores.
// The program's counts, coordinates and offsets never wrap around: a value that leaves the
// range throws std::overflow_error naming what was computed, the value and the limit.
std::int16_t ToInt16(std::int64_t value, std::string_view what);
std::int32_t ToInt32(std::int64_t value, std::string_view what);

}  // namespace tessarine
