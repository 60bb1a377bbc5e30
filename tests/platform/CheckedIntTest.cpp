/*
 * Tests ToInt16 and ToInt32, which narrow a 64-bit value to 16 or 32 bits: each end of each range
 * passes through unchanged, and a value one past either end throws std::overflow_error whose
 * message holds both the given label and the refused value.
 */
#include "platform/CheckedInt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tessarine {
namespace {

TEST(CheckedIntTest, KeepsValuesInsideTheRange) {
    EXPECT_EQ(ToInt16(32767, "count"), 32767);
    EXPECT_EQ(ToInt16(-32768, "count"), -32768);
    EXPECT_EQ(ToInt32(2147483647LL, "offset"), 2147483647);
    // Written as -2147483647 - 1 because 2147483648 alone is not an int literal, so its negation
    // would not be an int.
    EXPECT_EQ(ToInt32(-2147483648LL, "offset"), -2147483647 - 1);
}

TEST(CheckedIntTest, RefusesValuesOutsideTheRangeAndSaysWhich) {
    struct Case {
        std::int64_t value;
        bool sixteen;
    };
    for (const Case& c : {Case{32768, true}, Case{-32769, true}, Case{2147483648LL, false},
                          Case{-2147483649LL, false}}) {
        try {
            if (c.sixteen) {
                ToInt16(c.value, "tile count");
            } else {
                ToInt32(c.value, "tile count");
            }
            FAIL() << c.value;
        } catch (const std::overflow_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("tile count"), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(c.value)), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace tessarine
