/*
 * Checks the CIEDE2000 colour difference, the pieces of it that the nearest-colour search relies
 * on, and the sRGB to CIELAB conversion that feeds it. The full difference is compared with a
 * table of published pairs in both argument orders. The lightness term and the two quick lower
 * bounds are then checked never to exceed that difference, over the table and over a grid of sRGB
 * colours converted through LabColor. The conversion itself is compared with rounded reference
 * values under the D65 white.
 */
#include "color/ColorDifference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "color/LabColor.h"
#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

// One table row: two CIELAB colours and their published difference, rounded to four decimals.
struct PublishedPair {
    LabColor First;
    LabColor Second;
    double Difference;
};

// The 34 test pairs published with the CIEDE2000 formula's implementation notes (Sharma, Wu
// and Dalal, 2005), with their differences to 4 decimals: they exercise the hue wrap-around,
// the mean hue of opposite hues, greys and the rotation term.
constexpr PublishedPair kPublished[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

// The tolerance of 0.00005 is half a unit in the fourth decimal, so the result must round to the
// published value. Swapping the arguments checks that the formula gives the same answer in either
// order.
TEST(ColorDifferenceTest, MatchesThePublishedPairsToFourDecimalsEitherWayRound) {
    int row = 0;
    for (const PublishedPair& pair : kPublished) {
        ++row;
        EXPECT_NEAR(ColorDifference::Ciede2000(pair.First, pair.Second), pair.Difference, 0.00005)
            << "pair " << row;
        EXPECT_NEAR(ColorDifference::Ciede2000(pair.Second, pair.First), pair.Difference, 0.00005)
            << "pair " << row << " reversed";
    }
    // The count fails the test if the table loses a row, which the loop alone would not catch.
    EXPECT_EQ(row, 34);
}

// The nearest-colour search stops on the lightness term alone, so it must never exceed the
// whole difference, and must grow with the lightness difference either way.
TEST(ColorDifferenceTest, TheLightnessTermNeverExceedsTheDifferenceAndGrowsAwayFromEitherSide) {
    // The 1e-12 slack absorbs rounding in pairs where lightness is nearly the whole difference.
    for (const PublishedPair& pair : kPublished) {
        EXPECT_LE(ColorDifference::LightnessTerm(pair.First.L, pair.Second.L),
                  ColorDifference::Ciede2000(pair.First, pair.Second) + 1e-12);
    }
    // With A and B both zero, the chroma and hue terms vanish. The lightness term must then equal
    // the full difference for every pair of whole lightnesses from 0 to 100.
    for (int l1 = 0; l1 <= 100; ++l1) {
        for (int l2 = 0; l2 <= 100; ++l2) {
            const LabColor a{static_cast<double>(l1), 0, 0};
            const LabColor b{static_cast<double>(l2), 0, 0};
            EXPECT_NEAR(ColorDifference::LightnessTerm(a.L, b.L), ColorDifference::Ciede2000(a, b),
                        1e-9);
            // Further from a in lightness, never a smaller term: the search stops on it.
            if (l2 >= l1 && l2 < 100) {
                // Keeping l2 below 100 holds b.L + 0.5 at 99.5 or less, inside the lightness
                // range. The strict comparison requires growth, not just no decrease.
                EXPECT_LT(ColorDifference::LightnessTerm(a.L, b.L),
                          ColorDifference::LightnessTerm(a.L, b.L + 0.5));
            }
            // This mirrors the check above: stepping down from a lightness at or below l1 must
            // also give a strictly larger term, with l2 above 0 keeping the step at 0.5 or more.
            if (l2 <= l1 && l2 > 0) {
                EXPECT_LT(ColorDifference::LightnessTerm(a.L, b.L),
                          ColorDifference::LightnessTerm(a.L, b.L - 0.5));
            }
        }
    }
}

// The nearest-colour search skips a palette colour by these bounds, so each must hold for every
// two colours: here sRGB colours over the whole cube, blues and greys among them, and the
// published pairs.
TEST(ColorDifferenceTest, TheQuickLowerBoundsNeverExceedTheDifference) {
    using Bound = double (*)(const LabColor&, double, const LabColor&, double, double);
    auto expectBelow = [](const LabColor& x, const LabColor& y) {
        const double difference = ColorDifference::Ciede2000(x, y);
        for (const Bound bound :
             {&ColorDifference::LowerBoundSquared, &ColorDifference::AngleFreeLowerBoundSquared}) {
            // Each bound is given both chromas as hypot(A, B) and the precomputed lightness term,
            // matching the Bound signature. It is compared with the squared difference, with both
            // relative and absolute slack of 1e-12 for rounding.
            ASSERT_LE(bound(x, std::hypot(x.A, x.B), y, std::hypot(y.A, y.B),
                            ColorDifference::LightnessTerm(x.L, y.L)),
                      difference * difference * (1 + 1e-12) + 1e-12)
                << x.L << "," << x.A << "," << x.B << " to " << y.L << "," << y.A << "," << y.B;
        }
    };
    for (const PublishedPair& pair : kPublished) {
        expectBelow(pair.First, pair.Second);
    }
    std::vector<LabColor> colors;
    // The steps give 6 values each for red and green (0, 51, … 255) and 18 for blue (0, 15, …
    // 255). That makes 648 colours, every ordered pair of which is checked below.
    for (int r = 0; r < 256; r += 51) {
        for (int g = 0; g < 256; g += 51) {
            for (int b = 0; b < 256; b += 15) {
                colors.push_back(LabColor::FromScreenColor(ScreenColor(r, g, b)));
            }
        }
    }
    for (const LabColor& x : colors) {
        for (const LabColor& y : colors) {
            expectBelow(x, y);
        }
    }
}

// The references carry two decimals, so each component may differ by 0.01. The colour 1,1,1
// exercises the small-value branches: 1/255 ÷ 12.92 gives Y ≈ 0.000304, and 903.3 × Y ≈ 0.27.
TEST(LabColorTest, ConvertsSrgbWithTheD65White) {
    struct Case {
        int R, G, B;
        LabColor Expected;
    };
    // Reference values of the sRGB primaries, secondaries and greys in CIELAB (D65).
    for (const Case c :
         {Case{255, 255, 255, {100.0, 0.0, 0.0}}, Case{0, 0, 0, {0.0, 0.0, 0.0}},
          Case{255, 0, 0, {53.24, 80.09, 67.20}}, Case{0, 255, 0, {87.73, -86.18, 83.18}},
          Case{0, 0, 255, {32.30, 79.19, -107.86}}, Case{255, 255, 0, {97.14, -21.55, 94.48}},
          Case{128, 128, 128, {53.59, 0.0, 0.0}}, Case{1, 1, 1, {0.27, 0.0, 0.0}}}) {
        const LabColor lab = LabColor::FromScreenColor(ScreenColor(c.R, c.G, c.B));
        EXPECT_NEAR(lab.L, c.Expected.L, 0.01) << c.R << "," << c.G << "," << c.B;
        EXPECT_NEAR(lab.A, c.Expected.A, 0.01) << c.R << "," << c.G << "," << c.B;
        EXPECT_NEAR(lab.B, c.Expected.B, 0.01) << c.R << "," << c.G << "," << c.B;
    }
}

}  // namespace
}  // namespace tessarine
