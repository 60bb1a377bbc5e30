/*
 * Both narrowing functions share one template that compares the 64-bit value with the target
 * type's limits before casting, so a value that does not fit throws instead of being cut off.
 */
#include "platform/CheckedInt.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace tessarine {
namespace {

template <typename Narrow>
Narrow NarrowChecked(std::int64_t value, std::string_view what, const char* typeName) {
    constexpr auto low = std::numeric_limits<Narrow>::min();
    constexpr auto high = std::numeric_limits<Narrow>::max();
    // Example: ToInt16(40000, "x") throws "x is 40000, outside the 16-bit range -32768..32767".
    if (value < low || value > high) {
        throw std::overflow_error(std::string(what) + " is " + std::to_string(value) +
                                  ", outside the " + typeName + " range " + std::to_string(low) +
                                  ".." + std::to_string(high));
    }
    return static_cast<Narrow>(value);
}

}  // namespace

std::int16_t ToInt16(std::int64_t value, std::string_view what) {
    return NarrowChecked<std::int16_t>(value, what, "16-bit");
}

std::int32_t ToInt32(std::int64_t value, std::string_view what) {
    return NarrowChecked<std::int32_t>(value, what, "32-bit");
}

}  // namespace tessarine
