#include "color/TileColorReduction.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "color/PaletteDifferences.h"
#include "platform/CheckedInt.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

// An exchange must lower the sum by more than rounding could, or the search could go round.
constexpr double kLeastGain = 1e-9;

// For each colour, the others from nearest to farthest (the lower index first when equally
// near): the first kept one among them is where its pixels go.
template <class Tile>
std::vector<std::vector<std::size_t>> NeighboursByDifference(const Tile& Colors) {
    const std::size_t n = Colors.Index.size();
    std::vector<std::vector<std::size_t>> order(n);
    for (std::size_t c = 0; c < n; ++c) {
        for (std::size_t k = 0; k < n; ++k) {
            if (k != c) {
                order[c].push_back(k);
            }
        }
        std::stable_sort(order[c].begin(), order[c].end(), [&](std::size_t x, std::size_t y) {
            return Colors.Between(c, x) < Colors.Between(c, y);
        });
    }
    return order;
}

// The nearest and second-nearest kept colour of every colour, as the exchange search keeps them.
struct Nearest {
    std::vector<std::size_t> First;
    std::vector<double> FirstDifference;
    std::vector<double> SecondDifference;
};

}  // namespace

std::string TileColorReduction::Reduce(const std::string& Tile) const {
    const Colors colors = ColorsOf(Tile);
    const bool hasBackground = Tile.find('\0') != std::string::npos;
    const std::size_t slots = kMaxColors - (hasBackground ? 1 : 0);
    if (colors.Index.size() <= slots) {
        return Tile;
    }
    const std::size_t total = colors.Index.size() + (hasBackground ? 1 : 0);
    const std::vector<bool> kept =
        total <= kExactUpTo ? BestOfAll(colors, slots) : SwapOptimal(colors, slots);
    return Recolor(Tile, colors, kept);
}

std::int32_t TileColorReduction::ReduceAll(std::vector<std::string>& Tiles) const {
    std::int32_t reduced = 0;
    for (std::string& tile : Tiles) {
        std::string fewer = Reduce(tile);
        if (fewer != tile) {
            tile = std::move(fewer);
            ++reduced;
        }
    }
    return reduced;
}

std::int32_t TileColorReduction::ReduceTiles(TilesClass& Tiles, const PaletteClass& Palette) {
    std::vector<std::int16_t> over;
    for (std::int16_t i = 1; i <= Tiles.Count(); ++i) {
        if (Tiles.ColorCount(i) > static_cast<std::int16_t>(kMaxColors)) {
            over.push_back(i);
        }
    }
    if (over.empty()) {
        return 0;
    }
    const PaletteDifferences differences(Palette);
    const TileColorReduction reduction(differences);
    for (const std::int16_t i : over) {
        Tiles.Tile(i, reduction.Reduce(Tiles.Tile(i)));
    }
    return ToInt32(static_cast<std::int64_t>(over.size()), "the number of tiles reduced");
}

TileColorReduction::Colors TileColorReduction::ColorsOf(const std::string& Tile) const {
    std::array<double, 256> count{};
    for (const char pixel : Tile) {
        count[static_cast<unsigned char>(pixel)] += 1;
    }
    Colors colors;
    for (std::size_t i = 1; i < count.size(); ++i) {
        if (count[i] > 0) {
            colors.Index.push_back(static_cast<std::uint8_t>(i));
            colors.Weight.push_back(count[i]);
        }
    }
    for (const std::uint8_t from : colors.Index) {
        for (const std::uint8_t to : colors.Index) {
            colors.Difference.push_back(Differences_.Between(from, to));
        }
    }
    return colors;
}

// Every way of dropping colours.size() - Slots colours, each costed by where its dropped
// colours' pixels go: the first neighbour of each that is not dropped too.
std::vector<bool> TileColorReduction::BestOfAll(const Colors& Tile, std::size_t Slots) {
    const std::size_t n = Tile.Index.size();
    const std::size_t drops = n - Slots;
    const auto neighbours = NeighboursByDifference(Tile);
    std::vector<std::size_t> dropped(drops);
    std::iota(dropped.begin(), dropped.end(), std::size_t{0});
    std::vector<std::size_t> best = dropped;
    double bestSum = std::numeric_limits<double>::infinity();
    while (true) {
        std::uint32_t isDropped = 0;
        for (const std::size_t d : dropped) {
            isDropped |= std::uint32_t{1} << d;
        }
        double sum = 0;
        for (const std::size_t d : dropped) {
            for (const std::size_t k : neighbours[d]) {
                if ((isDropped >> k & 1U) == 0) {
                    sum += Tile.Weight[d] * Tile.Between(d, k);
                    break;
                }
            }
        }
        if (sum < bestSum) {
            bestSum = sum;
            best = dropped;
        }
        // The next combination in lexicographic order.
        std::size_t i = drops;
        while (i > 0 && dropped[i - 1] == n - drops + i - 1) {
            --i;
        }
        if (i == 0) {
            break;
        }
        ++dropped[i - 1];
        for (std::size_t j = i; j < drops; ++j) {
            dropped[j] = dropped[j - 1] + 1;
        }
    }
    std::vector<bool> kept(n, true);
    for (const std::size_t d : best) {
        kept[d] = false;
    }
    return kept;
}

namespace {

Nearest NearestKept(const std::vector<double>& Difference, std::size_t N,
                    const std::vector<std::size_t>& Kept) {
    Nearest nearest{std::vector<std::size_t>(N),
                    std::vector<double>(N, std::numeric_limits<double>::infinity()),
                    std::vector<double>(N, std::numeric_limits<double>::infinity())};
    for (std::size_t c = 0; c < N; ++c) {
        for (const std::size_t k : Kept) {
            const double d = Difference[c * N + k];
            if (d < nearest.FirstDifference[c]) {
                nearest.SecondDifference[c] = nearest.FirstDifference[c];
                nearest.FirstDifference[c] = d;
                nearest.First[c] = k;
            } else if (d < nearest.SecondDifference[c]) {
                nearest.SecondDifference[c] = d;
            }
        }
    }
    return nearest;
}

}  // namespace

// Starts from the most used colours and makes the exchange that lowers the sum most, until
// none lowers it. All exchanges that bring in one colour are costed in one pass over the
// colours, from each colour's nearest and second-nearest kept colour.
std::vector<bool> TileColorReduction::SwapOptimal(const Colors& Tile, std::size_t Slots) {
    const std::size_t n = Tile.Index.size();
    std::vector<std::size_t> byUse(n);
    std::iota(byUse.begin(), byUse.end(), std::size_t{0});
    std::stable_sort(byUse.begin(), byUse.end(),
                     [&](std::size_t x, std::size_t y) { return Tile.Weight[x] > Tile.Weight[y]; });
    std::vector<bool> kept(n, false);
    std::vector<std::size_t> keptList(byUse.begin(), byUse.begin() + static_cast<long>(Slots));
    for (const std::size_t k : keptList) {
        kept[k] = true;
    }
    std::vector<double> change(n);
    while (true) {
        const Nearest nearest = NearestKept(Tile.Difference, n, keptList);
        double bestChange = -kLeastGain;
        std::size_t bestIn = n;
        std::size_t bestOut = n;
        for (std::size_t in = 0; in < n; ++in) {
            if (kept[in]) {
                continue;
            }
            // Shared: what every exchange bringing "in" gains; change[k]: what taking out k
            // costs on top of that, for the colours whose nearest kept colour is k.
            double shared = 0;
            std::fill(change.begin(), change.end(), 0.0);
            for (std::size_t c = 0; c < n; ++c) {
                const double toIn = Tile.Between(c, in);
                const double first = nearest.FirstDifference[c];
                if (toIn < first) {
                    shared += Tile.Weight[c] * (toIn - first);
                } else {
                    change[nearest.First[c]] +=
                        Tile.Weight[c] * (std::min(toIn, nearest.SecondDifference[c]) - first);
                }
            }
            for (const std::size_t out : keptList) {
                if (shared + change[out] < bestChange) {
                    bestChange = shared + change[out];
                    bestIn = in;
                    bestOut = out;
                }
            }
        }
        if (bestIn == n) {
            return kept;
        }
        kept[bestOut] = false;
        kept[bestIn] = true;
        *std::find(keptList.begin(), keptList.end(), bestOut) = bestIn;
    }
}

std::string TileColorReduction::Recolor(const std::string& Tile, const Colors& Colors,
                                        const std::vector<bool>& Kept) {
    std::array<char, 256> target{};
    for (std::size_t c = 0; c < Colors.Index.size(); ++c) {
        std::size_t to = c;
        if (!Kept[c]) {
            double nearest = std::numeric_limits<double>::infinity();
            // Ascending index order: of equally near kept colours, the lower index wins.
            for (std::size_t k = 0; k < Colors.Index.size(); ++k) {
                if (Kept[k] && Colors.Between(c, k) < nearest) {
                    nearest = Colors.Between(c, k);
                    to = k;
                }
            }
        }
        target[Colors.Index[c]] = static_cast<char>(Colors.Index[to]);
    }
    std::string fewer = Tile;
    for (char& pixel : fewer) {
        pixel = target[static_cast<unsigned char>(pixel)];
    }
    return fewer;
}

}  // namespace tessarine
