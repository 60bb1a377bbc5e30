/*
 * Generates deterministic 16 x 16 demo terrain tiles as strings whose bytes are palette indices.
 * Each public maker derives a seed from a kind number and its variant or neighbour mask, paints a
 * ground with PaintSand or PaintRock on a DemoCanvas, draws its feature over it and returns the
 * canvas's tile. All randomness comes from DemoNoise keyed by seed and coordinates, so equal
 * arguments give equal tiles. Sand, ridges and rock pass through WithAllColors; the other makers
 * return the painted tile as it is.
 */
#include "demo/DemoTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "demo/DemoCanvas.h"

namespace tessarine::DemoTerrain {
namespace {

using Colors = std::initializer_list<std::uint8_t>;

// Indices of the default palette: a ramp of sand tones, rock browns, greys and a few others.
constexpr std::uint8_t kSandLightest = 32;
constexpr std::uint8_t kSandLight = 33;
constexpr std::uint8_t kSandBright = 34;
constexpr std::uint8_t kSand = 36;
constexpr std::uint8_t kSandDim = 38;
constexpr std::uint8_t kSandShadow = 40;
constexpr std::uint8_t kSandDeepShadow = 41;
constexpr std::uint8_t kScorch = 45;
constexpr std::uint8_t kScorchDark = 46;
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kRockLight = 88;
constexpr std::uint8_t kRock = 91;
constexpr std::uint8_t kRockDark = 93;
constexpr std::uint8_t kRockCrack = 96;
constexpr std::uint8_t kRockDeep = 97;
constexpr std::uint8_t kWallLight = 128;
constexpr std::uint8_t kWall = 129;
constexpr std::uint8_t kWallMortar = 131;
constexpr std::uint8_t kWallDark = 132;
constexpr std::uint8_t kMetal = 133;
constexpr std::uint8_t kWhite = 127;
constexpr std::uint8_t kSlabDark = 13;
constexpr std::uint8_t kSlab = 14;
constexpr std::uint8_t kSlabLight = 15;
constexpr std::uint8_t kSlabCrack = 234;
constexpr std::uint8_t kBlood = 53;
constexpr std::uint8_t kSkin = 138;
constexpr std::uint8_t kUniform = 180;
constexpr std::uint8_t kBloom = 83;
constexpr std::uint8_t kBloomDim = 119;
constexpr std::uint8_t kBloomDark = 121;

// The colour sets WithAllColors completes for sand, ridges and rock; they include steps with no
// named constant, such as 35, 37 and 39, which the painters use as literals.
constexpr Colors kSandColors = {34, 35, 36, 37, 38, 39};
constexpr Colors kRidgeColors = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
constexpr Colors kRockColors = {88, 89, 90, 91, 92, 93, 96, 97};

constexpr double kPi = 3.14159265358979323846;

// A smooth random field in [0, 1) with features about Cell pixels wide.
double Smooth(std::uint32_t Seed, int X, int Y, int Cell) {
    // Each lattice corner gets a value in steps of 1/1024 from 0 to 1023/1024, so the blend below
    // also stays under 1.
    const auto corner = [&](int cx, int cy) { return (DemoNoise(Seed, cx, cy) % 1024) / 1024.0; };
    // Bilinear blend of the four corners of the cell holding (X, Y): with Cell 5 and X = 7, cx is
    // 1 and fx is 0.4, so the top edge takes 60% of corner 1 and 40% of corner 2. The / and % here
    // assume non-negative X and Y, which the 0..15 loops give.
    const int cx = X / Cell;
    const int cy = Y / Cell;
    const double fx = static_cast<double>(X % Cell) / Cell;
    const double fy = static_cast<double>(Y % Cell) / Cell;
    const double top = corner(cx, cy) * (1 - fx) + corner(cx + 1, cy) * fx;
    const double bottom = corner(cx, cy + 1) * (1 - fx) + corner(cx + 1, cy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

void PaintSand(DemoCanvas& Tile, std::uint32_t Seed) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double ground = Smooth(Seed, x, y, 5);
            // Three broad bands: below 0.35 gives 35, below 0.7 kSand, else 37.
            std::uint8_t color = ground < 0.35 ? 35 : ground < 0.7 ? kSand : 37;
            const std::uint32_t grain = DemoNoise(Seed + 1, x, y) % 100;
            // Per-pixel grain overrides the band: grain 0..4 brightens, 5..9 dims, 10..11 gives
            // 39, and the other 88% keep the band; grain 7, for one, yields kSandDim.
            color = grain < 5 ? kSandBright : grain < 10 ? kSandDim : grain < 12 ? 39 : color;
            Tile.Set(x, y, color);
        }
    }
}

void PaintRock(DemoCanvas& Tile, std::uint32_t Seed) {
    static constexpr std::uint8_t kTones[] = {89, 90, kRock, 92, kRockDark};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double ground = Smooth(Seed, x, y, 4);
            // Fifths of the field choose the tone: ground 0.45 gives index 2, kRock; the min keeps
            // the index at 4 at most.
            std::uint8_t color = kTones[std::min(4, static_cast<int>(ground * 5))];
            if (DemoNoise(Seed + 1, x, y) % 100 < 6) {
                color = kRockLight;
            }
            Tile.Set(x, y, color);
        }
    }
    // Two cracks wandering across the stone.
    for (int crack = 0; crack < 2; ++crack) {
        // The crack's start uses noise coordinates 100 and up, outside the 0..15 used for pixels.
        int x = static_cast<int>(DemoNoise(Seed, 100, crack) % 16);
        int y = static_cast<int>(DemoNoise(Seed, 101, crack) % 16);
        for (int step = 0; step < 9; ++step) {
            Tile.Set(x, y, step % 3 == 0 ? kRockDeep : kRockCrack);
            // Each step goes one row down and -1, 0 or +1 columns across, nine pixels in all, with
            // steps 0, 3 and 6 in the deepest tone.
            x += static_cast<int>(DemoNoise(Seed, 102 + step, crack) % 3) - 1;
            y += 1;
        }
    }
}

// Sets a pixel of each listed colour the tile lacks, so tiles of one kind share one palette.
std::string WithAllColors(const DemoCanvas& Tile, Colors Wanted, std::uint32_t Seed) {
    // Works on a copy of the tile's string; each wanted colour with no byte in it overwrites one
    // byte at a noise-chosen position, and spot counts only colours added, so each addition uses
    // its own noise key.
    std::string tile = Tile.TileAt(0, 0);
    int spot = 0;
    for (const std::uint8_t color : Wanted) {
        if (tile.find(static_cast<char>(color)) == std::string::npos) {
            tile[DemoNoise(Seed, 200, spot++) % tile.size()] = static_cast<char>(color);
        }
    }
    return tile;
}

std::uint32_t SeedOf(int Kind, int Variant) {
    // Sand variant 0 gives 1 x 7919 + 17 = 7936 and variant 1 gives 112665; Wall and Fog pass
    // their neighbour mask as Variant.
    return static_cast<std::uint32_t>(Kind * 7919 + Variant * 104729 + 17);
}

DemoCanvas SandTile(std::uint32_t Seed) {
    DemoCanvas tile(1, 1, kSand);
    PaintSand(tile, Seed);
    return tile;
}

// True for the pixels within Depth (a little ragged) of a side named in Neighbours.
bool NearSide(int Neighbours, int X, int Y, int Depth, std::uint32_t Seed) {
    // The depth wavers by -1, 0 or +1 per pixel: with Depth 5 a pixel counts as near when under 4,
    // 5 or 6 pixels from a named side.
    const int ragged = Depth + static_cast<int>(DemoNoise(Seed, X, Y) % 3) - 1;
    // Bit 1 measures from the top row, 2 from the right column, 4 from the bottom, 8 from the
    // left; a mask of 0 is never near.
    return ((Neighbours & 1) && Y < ragged) || ((Neighbours & 2) && 15 - X < ragged) ||
           ((Neighbours & 4) && 15 - Y < ragged) || ((Neighbours & 8) && X < ragged);
}

}  // namespace

std::string Sand(int Variant) {
    const std::uint32_t seed = SeedOf(1, Variant);
    return WithAllColors(SandTile(seed), kSandColors, seed);
}

std::string SandRidges(int Variant) {
    const std::uint32_t seed = SeedOf(2, Variant);
    DemoCanvas tile = SandTile(seed);
    // Odd variants run the dunes diagonally, even ones along x.
    const bool slanted = Variant % 2 == 1;
    const double phase = Variant * 2.7;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double along = slanted ? (x + y) * 0.7 : x;
            // The crest row swings between 1.5 and 6.5 over 16 positions along the dune, shifted
            // 2.7 positions per variant.
            const double crest = 4 + 2.5 * std::sin(2 * kPi * (along + phase) / 16);
            // Rows below the rounded crest, modulo 8 with + 8 keeping negatives in 0..7: crest 4
            // and y = 2 give (-2 % 8 + 8) % 8 = 6, and y = 5 gives 1. The bands repeat every 8
            // rows.
            const int below = ((y - static_cast<int>(std::lround(crest))) % 8 + 8) % 8;
            static constexpr std::uint8_t kBands[] = {kSandLightest, kSandLight, kSandShadow,
                                                      kSandDeepShadow, kSandShadow};
            // Offsets 0..4 draw a light face then shadow; 5..7 keep the sand from SandTile. For y
            // = 5 above, kBands[1] is kSandLight.
            if (below < 5) {
                tile.Set(x, y, kBands[below]);
            }
        }
    }
    return WithAllColors(tile, kRidgeColors, seed);
}

std::string Rock(int Variant) {
    const std::uint32_t seed = SeedOf(3, Variant);
    DemoCanvas tile(1, 1, kRock);
    PaintRock(tile, seed);
    return WithAllColors(tile, kRockColors, seed);
}

std::string Crater(int Variant, bool OnRock) {
    const std::uint32_t seed = SeedOf(OnRock ? 4 : 5, Variant);
    DemoCanvas tile(1, 1, kSand);
    if (OnRock) {
        PaintRock(tile, seed);
    } else {
        PaintSand(tile, seed);
    }
    // The centre moves -1, 0 or +1 pixel from 7.5 on each axis.
    const double cx = 7.5 + static_cast<int>(DemoNoise(seed, 1, 1) % 3) - 1;
    const double cy = 7.5 + static_cast<int>(DemoNoise(seed, 2, 2) % 3) - 1;
    // Variant % 3 gives radii 3.5, 4.5 or 5.5.
    const double radius = 3.5 + Variant % 3;
    const std::uint8_t rimLight = OnRock ? kRockLight : kSandLightest;
    const std::uint8_t rimDark = OnRock ? kRockDark : kSandDeepShadow;
    const std::uint8_t pitDark = OnRock ? kRockDeep : kScorchDark;
    const std::uint8_t pitLight = OnRock ? kRockCrack : kScorch;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double distance = std::sqrt(dx * dx + dy * dy);
            // Distances are from pixel centres: with radius 3.5, distance 2 is pit, 3.0 is rim,
            // 4.5 keeps the ground.
            if (distance < radius - 1) {
                // The rim shades the upper left of the pit.
                tile.Set(x, y, dx + dy < 0 ? pitDark : pitLight);
            } else if (distance < radius + 0.8) {
                // On the rim the upper-left half is light and the lower-right dark, the opposite
                // of the pit's shading.
                tile.Set(x, y, dx + dy < 0 ? rimLight : rimDark);
            }
        }
    }
    // Returned without WithAllColors, so the colours used can differ between variants.
    return tile.TileAt(0, 0);
}

std::string Wreck(int Variant) {
    const std::uint32_t seed = SeedOf(6, Variant);
    DemoCanvas tile = SandTile(seed);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = x - 7.5;
            const double dy = y - 8.5;
            // Within squared distance 40 of (7.5, 8.5), about three pixels in four are scorched, a
            // third of those in the lighter tone.
            if (dx * dx + dy * dy < 40 && DemoNoise(seed, x, y) % 4 != 0) {
                tile.Set(x, y, DemoNoise(seed + 1, x, y) % 3 == 0 ? kScorch : kScorchDark);
            }
        }
    }
    // Pieces of hull and a bent wing.
    tile.FillRect(4 + Variant, 5, 9 + Variant, 8, kMetal);
    tile.Line(5 + Variant, 5, 8 + Variant, 5, kWhite);
    tile.Line(2, 12 - Variant, 12, 9 - Variant, kWallMortar);
    tile.Set(11 - Variant, 12, kWhite);
    return tile.TileAt(0, 0);
}

std::string Body(int Variant) {
    const std::uint32_t seed = SeedOf(7, Variant);
    DemoCanvas tile = SandTile(seed);
    const int x = 4 + Variant * 2;
    const int y = 5 + Variant;
    // Each layer covers the last: blood disc, then uniform bar and line, then the skin disc at the
    // bar's left end.
    tile.FillDisc(x + 3.5, y + 2.5, 3, kBlood);
    tile.FillRect(x, y + 2, x + 6, y + 3, kUniform);
    tile.Line(x + 6, y + 3, x + 8, y + 5, kUniform);
    tile.FillDisc(x - 0.5, y + 2.5, 1.5, kSkin);
    return tile.TileAt(0, 0);
}

std::string Tracks(int Variant) {
    const std::uint32_t seed = SeedOf(8, Variant);
    DemoCanvas tile = SandTile(seed);
    // 0 horizontal, 1 vertical, 2 and 3 the two diagonals.
    const int direction = Variant % 4;
    for (int t = 0; t < 16; ++t) {
        for (const int side : {-4, -3, 3, 4}) {
            // Every third pixel along a tread is darker; -3 % 3 is 0 in C++, so t = 1 with side -4
            // gives deep shadow.
            const std::uint8_t color = (t + side) % 3 == 0 ? kSandDeepShadow : kSandShadow;
            switch (direction) {
                case 0:
                    tile.Set(t, 8 + side, color);
                    break;
                case 1:
                    tile.Set(8 + side, t, color);
                    break;
                case 2:
                    tile.Set(t + side, t - side, color);
                    break;
                default:
                    tile.Set(t + side, 15 - t + side, color);
                    break;
            }
        }
    }
    return tile.TileAt(0, 0);
}

std::string Bloom(int Variant) {
    const std::uint32_t seed = SeedOf(9, Variant);
    DemoCanvas tile = SandTile(seed);
    // Radius 2.5 for variant 0, growing 2 per variant.
    const double radius = 2.5 + 2 * Variant;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = x - 7.5;
            const double dy = y - 7.5;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const std::uint32_t grain = DemoNoise(seed, x, y) % 100;
            // Inside the radius all pixels bloom, a fifth dimmer; in the two-pixel band beyond,
            // only grain under 40 paints, 0..14 dark and 15..39 dim.
            if (distance < radius) {
                tile.Set(x, y, grain < 20 ? kBloomDim : kBloom);
            } else if (distance < radius + 2 && grain < 40) {
                tile.Set(x, y, grain < 15 ? kBloomDark : kBloomDim);
            }
        }
    }
    return tile.TileAt(0, 0);
}

std::string Concrete(int Variant) {
    // Takes no seed, so only whether Variant is odd changes the tile.
    DemoCanvas tile(1, 1, kSlab);
    tile.Bevel(0, 0, 15, 15, kSlabLight, kSlabDark);
    tile.Line(1, 8, 14, 8, kSlabCrack);
    tile.Line(8, 1, 8, 14, kSlabCrack);
    if (Variant % 2 == 1) {
        // A cracked slab.
        tile.Line(2, 3, 6, 6, kSlabDark);
        tile.Line(6, 6, 7, 11, kSlabDark);
        tile.Line(10, 12, 13, 10, kSlabDark);
    }
    return tile.TileAt(0, 0);
}

std::string Wall(int Neighbours) {
    DemoCanvas tile = SandTile(SeedOf(10, Neighbours));
    // A named side extends its arm to the tile edge, otherwise the arm stops at 4 or 11; the 4..11
    // block is always drawn, so mask 0 gives a lone pillar.
    const int left = (Neighbours & 8) ? 0 : 4;
    const int right = (Neighbours & 2) ? 15 : 11;
    const int top = (Neighbours & 1) ? 0 : 4;
    const int bottom = (Neighbours & 4) ? 15 : 11;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool across = y >= 4 && y <= 11 && x >= left && x <= right;
            const bool down = x >= 4 && x <= 11 && y >= top && y <= bottom;
            if (!across && !down) {
                continue;
            }
            // Four-row courses with mortar at y % 4 == 3; vertical joints every 8 columns shift by
            // 4 on alternate courses: row 1 has one at x = 7, row 5 at 3 and 11.
            const bool joint = y % 4 == 3 || (x + (y / 4 % 2) * 4) % 8 == 7;
            tile.Set(x, y, joint ? kWallMortar : kWall);
        }
    }
    // The exposed ends catch the light on top and fall into shadow below.
    if (!(Neighbours & 1)) {
        tile.Line(4, top, 11, top, kWallLight);
    }
    if (!(Neighbours & 4)) {
        tile.Line(4, bottom, 11, bottom, kWallDark);
    }
    return tile.TileAt(0, 0);
}

std::string Fog(int Neighbours) {
    const std::uint32_t seed = SeedOf(11, Neighbours);
    DemoCanvas tile = SandTile(seed);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // A full mask blackens everything; otherwise black reaches about 5 pixels in from each
            // named side and a scorch fringe about 2 more, on its own seed. Mask 0 leaves plain
            // sand.
            if (Neighbours == 15 || NearSide(Neighbours, x, y, 5, seed)) {
                tile.Set(x, y, kBlack);
            } else if (NearSide(Neighbours, x, y, 7, seed + 1)) {
                tile.Set(x, y, kScorchDark);
            }
        }
    }
    return tile.TileAt(0, 0);
}

}  // namespace tessarine::DemoTerrain
