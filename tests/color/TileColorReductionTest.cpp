#include "color/TileColorReduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "color/ColorDifference.h"
#include "color/LabColor.h"
#include "color/PaletteDifferences.h"
#include "palette/PaletteClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

constexpr std::size_t kPixels = 256;

// A tile of Colors different colours (the first of them 0 when WithBackground), each used by a
// different number of pixels, scattered so that no two tiles of the table look alike.
std::string TileOf(std::size_t Colors, bool WithBackground, std::size_t Seed) {
    std::vector<std::uint8_t> colors;
    if (WithBackground) {
        colors.push_back(0);
    }
    for (std::size_t k = 0; colors.size() < Colors; ++k) {
        const auto index = static_cast<std::uint8_t>(1 + (Seed * 53 + k * 97) % 255);
        if (std::find(colors.begin(), colors.end(), index) == colors.end()) {
            colors.push_back(index);
        }
    }
    std::string tile(kPixels, '\0');
    for (std::size_t p = 0; p < kPixels; ++p) {
        // Every colour at least once, then uneven shares: colour c gets about c + 1 parts.
        const std::size_t c = p < Colors ? p : (p * p + Seed) % (Colors * (Colors + 1) / 2);
        std::size_t which = 0;
        for (std::size_t sum = 0; which + 1 < Colors && sum + which + 1 <= c; ++which) {
            sum += which + 1;
        }
        tile[(p * 37 + Seed) % kPixels] = static_cast<char>(colors[p < Colors ? p : which]);
    }
    return tile;
}

std::set<std::uint8_t> ColorsIn(const std::string& Tile) {
    std::set<std::uint8_t> colors;
    for (const char c : Tile) {
        colors.insert(static_cast<std::uint8_t>(c));
    }
    return colors;
}

// The differences by their definition, from the palette's colours, and the sums the reduction
// is judged by.
class Oracle {
  public:
    explicit Oracle(const PaletteClass& Palette) : Table_(256 * 256) {
        std::array<LabColor, 256> lab{};
        for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
            lab[static_cast<std::size_t>(i)] = LabColor::FromScreenColor(Palette.GetRGB(i));
        }
        for (std::size_t x = 0; x < 256; ++x) {
            for (std::size_t y = 0; y < 256; ++y) {
                Table_[x * 256 + y] = ColorDifference::Ciede2000(lab[x], lab[y]);
            }
        }
    }
    double Between(std::uint8_t X, std::uint8_t Y) const { return Table_[X * 256U + Y]; }
    // The sum over the pixels of Tile when only Kept (and colour 0) may stay: each pixel at its
    // nearest kept colour other than 0.
    double SumFor(const std::string& Tile, const std::vector<std::uint8_t>& Kept) const {
        std::array<double, 256> count{};
        for (const char c : Tile) {
            count[static_cast<std::uint8_t>(c)] += 1;
        }
        double sum = 0;
        for (std::size_t color = 1; color < count.size(); ++color) {
            if (count[color] == 0) {
                continue;
            }
            double nearest = std::numeric_limits<double>::infinity();
            for (const std::uint8_t k : Kept) {
                nearest = std::min(nearest, Between(static_cast<std::uint8_t>(color), k));
            }
            sum += count[color] * nearest;
        }
        return sum;
    }
    // What the reduction changed: the sum of the differences between old and new pixels.
    double SumOf(const std::string& Old, const std::string& New) const {
        double sum = 0;
        for (std::size_t p = 0; p < Old.size(); ++p) {
            sum += Between(static_cast<std::uint8_t>(Old[p]), static_cast<std::uint8_t>(New[p]));
        }
        return sum;
    }

  private:
    std::vector<double> Table_;
};

std::vector<std::uint8_t> WithoutBackground(const std::set<std::uint8_t>& Colors) {
    std::vector<std::uint8_t> colors(Colors.begin(), Colors.end());
    colors.erase(std::remove(colors.begin(), colors.end(), 0), colors.end());
    return colors;
}

class TileColorReductionTest : public ::testing::Test {
  protected:
    PaletteClass palette;
    PaletteDifferences differences{palette};
    TileColorReduction reduction{differences};
    Oracle oracle{palette};

    // Checks what every reduced tile must be: 16 colours at most, all its own, colour 0 exactly
    // where it was, and each pixel of a dropped colour at its nearest kept colour other than 0
    // (the lower index of equally near ones).
    void ExpectAReduction(const std::string& Old, const std::string& New) const {
        ASSERT_EQ(New.size(), Old.size());
        const std::set<std::uint8_t> kept = ColorsIn(New);
        EXPECT_EQ(kept.size(), std::min<std::size_t>(16, ColorsIn(Old).size()));
        for (std::size_t p = 0; p < Old.size(); ++p) {
            const auto from = static_cast<std::uint8_t>(Old[p]);
            const auto to = static_cast<std::uint8_t>(New[p]);
            ASSERT_EQ(from == 0, to == 0) << "pixel " << p;
            ASSERT_TRUE(ColorsIn(Old).count(to) == 1) << "pixel " << p;
            if (kept.count(from) == 1) {
                ASSERT_EQ(to, from) << "pixel " << p;
                continue;
            }
            for (const std::uint8_t k : WithoutBackground(kept)) {
                const double other = differences.Between(from, k);
                const double chosen = differences.Between(from, to);
                ASSERT_TRUE(other > chosen || (other == chosen && k >= to))
                    << "pixel " << p << " went to " << int(to) << ", " << int(k) << " is nearer";
            }
        }
    }
};

TEST_F(TileColorReductionTest, OfSeventeenToTwentyColoursIsTheBestOfAllChoices) {
    struct Case {
        std::size_t colors;
        bool background;
        std::size_t seed;
    };
    std::vector<Case> cases;
    for (std::size_t colors = 17; colors <= 20; ++colors) {
        for (const bool background : {false, true}) {
            cases.push_back({colors, background, colors * 3 + background});
        }
    }
    // Two tiles where the best exchange of one colour for another stops short of the best of
    // all: only trying every choice finds it.
    cases.push_back({20, false, 893});
    cases.push_back({19, true, 1573});
    for (const Case& c : cases) {
        const std::size_t colors = c.colors;
        const bool background = c.background;
        const std::string tile = TileOf(colors, background, c.seed);
        const std::string reduced = reduction.Reduce(tile);
        ExpectAReduction(tile, reduced);
        // Every choice of the kept colours, by bit mask over the colours other than 0.
        const std::vector<std::uint8_t> own = WithoutBackground(ColorsIn(tile));
        const std::size_t slots = background ? 15 : 16;
        double best = std::numeric_limits<double>::infinity();
        for (std::uint32_t mask = 0; mask < (1U << own.size()); ++mask) {
            if (static_cast<std::size_t>(std::popcount(mask)) != slots) {
                continue;
            }
            std::vector<std::uint8_t> kept;
            for (std::size_t i = 0; i < own.size(); ++i) {
                if ((mask >> i & 1U) != 0) {
                    kept.push_back(own[i]);
                }
            }
            best = std::min(best, oracle.SumFor(tile, kept));
        }
        EXPECT_NEAR(oracle.SumOf(tile, reduced), best, 1e-6)
            << colors << " colours, background " << background << ", seed " << c.seed;
    }
}

TEST_F(TileColorReductionTest, OfUpToSixtyFourColoursNoExchangeLowersTheSum) {
    for (const std::size_t colors : {21, 24, 33, 48, 64}) {
        for (const bool background : {false, true}) {
            const std::string tile = TileOf(colors, background, colors + background);
            const std::string reduced = reduction.Reduce(tile);
            ExpectAReduction(tile, reduced);
            const double sum = oracle.SumOf(tile, reduced);
            const std::vector<std::uint8_t> kept = WithoutBackground(ColorsIn(reduced));
            for (const std::uint8_t in : WithoutBackground(ColorsIn(tile))) {
                if (std::find(kept.begin(), kept.end(), in) != kept.end()) {
                    continue;
                }
                for (std::size_t out = 0; out < kept.size(); ++out) {
                    std::vector<std::uint8_t> exchanged = kept;
                    exchanged[out] = in;
                    ASSERT_GE(oracle.SumFor(tile, exchanged), sum - 1e-6)
                        << colors << " colours: " << int(in) << " for " << int(kept[out]);
                }
            }
        }
    }
}

TEST_F(TileColorReductionTest, LeavesTilesOfSixteenColoursOrFewerAsTheyAre) {
    for (const auto& [colors, background] :
         {std::pair{1, false}, std::pair{16, false}, std::pair{16, true}, std::pair{9, true}}) {
        const std::string tile = TileOf(static_cast<std::size_t>(colors), background, 5);
        EXPECT_EQ(reduction.Reduce(tile), tile) << colors;
    }
}

TEST_F(TileColorReductionTest, KeepsTheBackgroundAsOneOfTheSixteenEvenWhereItIsRare) {
    // One pixel of colour 0 among 17 other colours: 0 stays, and 15 of the others with it.
    std::string tile = TileOf(17, false, 11);
    tile[200] = '\0';
    ASSERT_EQ(ColorsIn(tile).size(), 18u);
    const std::string reduced = reduction.Reduce(tile);
    ExpectAReduction(tile, reduced);
    EXPECT_EQ(ColorsIn(reduced).count(0), 1u);
    EXPECT_EQ(reduced[200], '\0');
}

TEST_F(TileColorReductionTest, ReducesOnlyTheTilesOfTheSetThatHaveMoreThanSixteenColours) {
    TilesClass tiles;
    const std::vector<std::string> before{TileOf(16, true, 1), TileOf(30, false, 2),
                                          TileOf(4, false, 3), TileOf(70, true, 4)};
    for (const std::string& tile : before) {
        tiles.InsertTile(static_cast<std::int16_t>(tiles.Count() + 1), tile);
    }
    EXPECT_EQ(TileColorReduction::ReduceTiles(tiles, palette), 2);
    EXPECT_EQ(tiles.Tile(1), before[0]);
    EXPECT_EQ(tiles.Tile(2), reduction.Reduce(before[1]));
    EXPECT_EQ(tiles.Tile(3), before[2]);
    EXPECT_EQ(tiles.Tile(4), reduction.Reduce(before[3]));
    ExpectAReduction(before[3], tiles.Tile(4));
    EXPECT_NO_THROW(tiles.Compress());
    EXPECT_EQ(TileColorReduction::ReduceTiles(tiles, palette), 0);
}

}  // namespace
}  // namespace tessarine
