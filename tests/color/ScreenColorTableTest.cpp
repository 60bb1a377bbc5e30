#include "color/ScreenColorTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace tessarine {
namespace {

// Colours added in a fixed random order, with the ends of the range among them, are each found
// with their own value after every growth of the table; colours never added are not found.
TEST(ScreenColorTableTest, FindsEveryAddedColourWithItsValueAndNoOther) {
    ScreenColorTable<std::int64_t> table;
    EXPECT_EQ(table.Find(0), nullptr);
    std::unordered_map<std::int32_t, std::int64_t> added;
    std::mt19937 random(7);
    auto add = [&](std::int32_t Color) {
        if (added.count(Color) == 0) {
            const std::int64_t value = static_cast<std::int64_t>(Color) * 3 - 1;
            table.Add(Color, value);
            added.emplace(Color, value);
        }
    };
    for (const std::int32_t color : {0, 0xFFFFFF, -1, 1, 0x800000}) {
        add(color);
    }
    for (int n = 0; n < 20000; ++n) {
        add(static_cast<std::int32_t>(random() & 0xFFFFFF));
        if (n % 4999 == 0) {
            for (const auto& [color, value] : added) {
                const std::int64_t* found = table.Find(color);
                ASSERT_NE(found, nullptr) << color;
                EXPECT_EQ(*found, value) << color;
            }
        }
    }
    for (int n = 0; n < 20000; ++n) {
        const auto color = static_cast<std::int32_t>(random() & 0xFFFFFF);
        EXPECT_EQ(table.Find(color) != nullptr, added.count(color) == 1) << color;
    }
}

}  // namespace
}  // namespace tessarine
