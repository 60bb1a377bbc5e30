#include "color/NearestPaletteColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>

#include "color/ColorDifference.h"
#include "color/LabColor.h"
#include "palette/PaletteClass.h"
#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

// The nearest index by its definition: every index from 1 to 255, the first of equals.
NearestPaletteColor::Match ByLookingAtEveryIndex(const PaletteClass& Palette, std::int32_t Color) {
    const LabColor lab = LabColor::FromScreenColor(Color);
    NearestPaletteColor::Match best{0, std::numeric_limits<double>::infinity()};
    for (std::int16_t i = 1; i < PaletteClass::kEntryCount; ++i) {
        const double d =
            ColorDifference::Ciede2000(lab, LabColor::FromScreenColor(Palette.GetRGB(i)));
        if (d < best.Difference) {
            best = {static_cast<std::uint8_t>(i), d};
        }
    }
    return best;
}

void SetColor(PaletteClass& Palette, std::int16_t Index, std::int16_t R, std::int16_t G,
              std::int16_t B) {
    Palette.R(Index, R);
    Palette.G(Index, G);
    Palette.B(Index, B);
}

TEST(NearestPaletteColorTest, FindsWhatLookingAtEveryIndexFinds) {
    const PaletteClass palette;
    NearestPaletteColor nearest(palette);
    for (int r = 0; r < 256; r += 17) {
        for (int g = 3; g < 256; g += 28) {
            for (int b = 7; b < 256; b += 31) {
                const std::int32_t color = ScreenColor(r, g, b);
                const NearestPaletteColor::Match expected = ByLookingAtEveryIndex(palette, color);
                const NearestPaletteColor::Match found = nearest.Find(color);
                ASSERT_EQ(found.Index, expected.Index) << r << "," << g << "," << b;
                EXPECT_DOUBLE_EQ(found.Difference, expected.Difference);
                // Asked again, the remembered answer is the same.
                EXPECT_EQ(nearest.Find(color).Index, expected.Index);
            }
        }
    }
}

// Many colours in a fixed random order against three palettes: the default one, one of random
// colours, and one of few random colours each held several times at scattered indices. Colours
// come both spread over the whole cube and in small steps from the one before, as in a picture,
// so the search starts from remembered seeds of every quality; the answer never depends on it.
TEST(NearestPaletteColorTest, FindsWhatLookingAtEveryIndexFindsForRandomColoursAndPalettes) {
    std::mt19937 random(16);
    const auto randomColor = [&random] { return static_cast<std::int32_t>(random() & 0xFFFFFF); };
    PaletteClass randomPalette;
    PaletteClass fewColoursPalette;
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        const std::int32_t color = randomColor();
        SetColor(randomPalette, i, static_cast<std::int16_t>(color & 0xFF),
                 static_cast<std::int16_t>(color >> 8 & 0xFF),
                 static_cast<std::int16_t>(color >> 16));
        const std::int16_t copyOf = static_cast<std::int16_t>(random() % 24);
        SetColor(fewColoursPalette, i, randomPalette.R(copyOf), randomPalette.G(copyOf),
                 randomPalette.B(copyOf));
    }
    const PaletteClass defaultPalette;
    for (const PaletteClass* palette : std::initializer_list<const PaletteClass*>{
             &defaultPalette, &randomPalette, &fewColoursPalette}) {
        NearestPaletteColor nearest(*palette);
        std::int32_t color = randomColor();
        for (int n = 0; n < 6000; ++n) {
            if (n % 3 == 0) {
                color = randomColor();
            } else {
                const auto step = [&random](std::int32_t Component) {
                    return std::clamp(Component + static_cast<std::int32_t>(random() % 9) - 4, 0,
                                      255);
                };
                color = ScreenColor(step(color & 0xFF), step(color >> 8 & 0xFF),
                                    step(color >> 16 & 0xFF));
            }
            const NearestPaletteColor::Match expected = ByLookingAtEveryIndex(*palette, color);
            const NearestPaletteColor::Match found = nearest.Find(color);
            ASSERT_EQ(found.Index, expected.Index) << "colour " << color << ", n " << n;
            ASSERT_EQ(found.Difference, expected.Difference) << "colour " << color;
        }
    }
}

TEST(NearestPaletteColorTest, TakesTheLowerOfEquallyNearIndicesAndNeverTheBackground) {
    PaletteClass palette;
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        SetColor(palette, i, 255, 255, 255);
    }
    SetColor(palette, 0, 10, 10, 10);    // the background: an exact match, yet never taken
    SetColor(palette, 200, 60, 60, 60);  // the same colour twice: the lower index wins
    SetColor(palette, 90, 60, 60, 60);
    SetColor(palette, 40, 100, 100, 100);  // as near to 80 grey as 60 grey is, in lightness
    NearestPaletteColor nearest(palette);

    struct Case {
        std::int32_t Color;
        std::uint8_t Index;
    };
    for (const Case c : {Case{ScreenColor(10, 10, 10), 90}, Case{ScreenColor(60, 60, 60), 90},
                         Case{ScreenColor(61, 60, 60), 90}, Case{ScreenColor(250, 250, 250), 1},
                         Case{ScreenColor(100, 100, 100), 40}}) {
        EXPECT_EQ(nearest.Find(c.Color).Index, c.Index) << c.Color;
    }
    // A grey exactly between two palette greys in CIEDE2000 goes to the lower index of the two.
    const double toDark =
        ColorDifference::Ciede2000(LabColor::FromScreenColor(ScreenColor(80, 80, 80)),
                                   LabColor::FromScreenColor(ScreenColor(60, 60, 60)));
    const double toLight =
        ColorDifference::Ciede2000(LabColor::FromScreenColor(ScreenColor(80, 80, 80)),
                                   LabColor::FromScreenColor(ScreenColor(100, 100, 100)));
    EXPECT_EQ(nearest.Find(ScreenColor(80, 80, 80)).Index, toDark <= toLight ? 90 : 40);
}

TEST(NearestPaletteColorTest, AColourHeldThreeTimesGoesToTheLowestIndexFromEitherSide) {
    // The search walks outward in lightness: up through the copies in index order when the
    // colour asked for is darker, down through them in the reverse order when it is lighter.
    PaletteClass palette;
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        SetColor(palette, i, 0, 0, 0);
    }
    SetColor(palette, 250, 200, 120, 120);
    SetColor(palette, 7, 200, 120, 120);
    SetColor(palette, 3, 200, 120, 120);
    NearestPaletteColor nearest(palette);
    for (const std::int32_t color : {ScreenColor(180, 110, 110), ScreenColor(220, 140, 140)}) {
        EXPECT_EQ(nearest.Find(color).Index, 3) << color;
    }
}

}  // namespace
}  // namespace tessarine
