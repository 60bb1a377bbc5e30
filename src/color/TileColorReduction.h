#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

class PaletteClass;
class PaletteDifferences;
class TilesClass;

// Brings a tile of more than 16 colours down to 16 of its own colours: each pixel of a dropped
// colour takes the kept colour nearest to it (CIEDE2000, the lower index of equally near ones),
// and the kept colours are those that make the sum over all pixels of the difference between
// old and new colour smallest. Colour 0 is the background: its pixels stay, it is one of the 16
// when the tile has it, and no other colour is turned into it. Up to 20 colours the choice is
// the best of all; beyond, no exchange of one kept for one dropped colour makes the sum smaller.
class TileColorReduction {
  public:
    static constexpr std::size_t kMaxColors = 16;
    static constexpr std::size_t kExactUpTo = 20;

    explicit TileColorReduction(const PaletteDifferences& Differences)
        : Differences_(Differences) {}

    // The tile reduced to 16 colours; a tile of 16 or fewer comes back as it is.
    std::string Reduce(const std::string& Tile) const;
    // Reduces each tile of more than 16 colours in place; how many there were.
    std::int32_t ReduceAll(std::vector<std::string>& Tiles) const;

    // Reduces each tile of the set with more than 16 colours, each through the set's own
    // setter (so an undo history records it); how many there were.
    static std::int32_t ReduceTiles(TilesClass& Tiles, const PaletteClass& Palette);

  private:
    // A tile's colours other than 0, in ascending index order, with their pixel counts and the
    // differences among them.
    struct Colors {
        std::vector<std::uint8_t> Index;
        std::vector<double> Weight;
        std::vector<double> Difference;  // Index.size() squared, row by row
        double Between(std::size_t I, std::size_t J) const {
            return Difference[I * Index.size() + J];
        }
    };

    Colors ColorsOf(const std::string& Tile) const;
    // Which of the colours to keep, Slots of them.
    static std::vector<bool> BestOfAll(const Colors& Tile, std::size_t Slots);
    static std::vector<bool> SwapOptimal(const Colors& Tile, std::size_t Slots);
    static std::string Recolor(const std::string& Tile, const Colors& Colors,
                               const std::vector<bool>& Kept);

    const PaletteDifferences& Differences_;
};

}  // namespace tessarine
