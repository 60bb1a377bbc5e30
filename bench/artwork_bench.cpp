// Artwork in any colours: the reduction of a whole tile set of 511 tiles of 24 colours to 16
// colours a tile, and the import of a 511-tile picture none of whose colours is in the palette
// (a different colour in nearly every pixel, the hardest case for the nearest-colour search).
// Goal: each within 250 ms. The building blocks are timed on their own too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "color/ColorDifference.h"
#include "color/LabColor.h"
#include "color/PaletteDifferences.h"
#include "color/TileColorReduction.h"
#include "palette/PaletteClass.h"
#include "platform/PixelImage.h"
#include "tiles/ArtworkImport.h"
#include "tiles/TilesClass.h"

namespace {

using namespace tessarine;

constexpr std::int16_t kTiles = 511;

// Tile t of 24 colours, spread over the palette and used unevenly.
std::string TileOfTwentyFourColours(std::int16_t t) {
    std::string tile(256, '\0');
    for (std::size_t p = 0; p < tile.size(); ++p) {
        const std::size_t share = (p * p + static_cast<std::size_t>(t)) % 300;
        const std::size_t k = p < 24 ? p : share % 24;
        tile[p] = static_cast<char>(1 + (static_cast<std::size_t>(t) * 11 + k * 41) % 255);
    }
    return tile;
}

TilesClass SetOfTwentyFourColourTiles() {
    TilesClass tiles;
    for (std::int16_t t = 1; t <= kTiles; ++t) {
        tiles.InsertTile(t, TileOfTwentyFourColours(t));
    }
    return tiles;
}

// A picture of 511 tiles (the 512th place see-through) in smooth waves of colour, none of its
// colours in the palette. Photo-like, with a fine grain on top, nearly every pixel has a colour
// of its own; drawn, in steps of 8 per component, a few thousand colours recur.
PixelImage OffPalettePicture(const PaletteClass& Palette, bool PhotoLike) {
    std::unordered_set<std::int32_t> palette;
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        palette.insert(Palette.GetRGB(i));
    }
    PixelImage picture;
    picture.Width = 256;
    picture.Height = 512;
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const auto grain = static_cast<std::int32_t>((x * 73 + y * 151) % 17) - 8;
            auto wave = [&](double fx, double fy, double phase) {
                const double v = 128 + 110 * std::sin(fx * x + fy * y + phase);
                const auto level = PhotoLike ? static_cast<std::int32_t>(v) + grain
                                             : static_cast<std::int32_t>(v) / 8 * 8 + 3;
                return std::min(255, std::max(0, level));
            };
            std::int32_t color = wave(0.031, 0.017, 0) + 256 * wave(0.013, 0.029, 1.3) +
                                 65536 * wave(0.023, 0.011, 2.1);
            while (palette.count(color) != 0) {
                color ^= 1;  // the red component one off
            }
            picture.Colors.push_back(color);
        }
    }
    picture.Alpha.assign(picture.Colors.size(), 255);
    for (std::int32_t y = 496; y < 512; ++y) {
        for (std::int32_t x = 240; x < 256; ++x) {
            picture.Alpha[static_cast<std::size_t>(y) * 256 + x] = 0;
        }
    }
    return picture;
}

void BM_ReduceTileSetOfTwentyFourColours(benchmark::State& state) {
    const PaletteClass palette;
    const TilesClass original = SetOfTwentyFourColourTiles();
    for (auto _ : state) {
        TilesClass tiles = original;
        benchmark::DoNotOptimize(TileColorReduction::ReduceTiles(tiles, palette));
    }
}
BENCHMARK(BM_ReduceTileSetOfTwentyFourColours)->Unit(benchmark::kMillisecond);

void BM_ImportOffPalettePicture(benchmark::State& state) {
    const PaletteClass palette;
    const PixelImage picture = OffPalettePicture(palette, state.range(0) != 0);
    const TilesClass current;
    std::int64_t reduced = 0;
    for (auto _ : state) {
        const ArtworkResult result = ArtworkImport::Run(picture, palette, current);
        reduced = result.Summary.TilesReduced;
        benchmark::DoNotOptimize(result.Tiles.data());
    }
    std::unordered_set<std::int32_t> distinct(picture.Colors.begin(), picture.Colors.end());
    state.counters["distinct_colours"] = static_cast<double>(distinct.size());
    state.counters["tiles_reduced"] = static_cast<double>(reduced);
}
BENCHMARK(BM_ImportOffPalettePicture)
    ->ArgName("photo")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

void BM_PaletteDifferences(benchmark::State& state) {
    const PaletteClass palette;
    for (auto _ : state) {
        const PaletteDifferences differences(palette);
        benchmark::DoNotOptimize(differences.Between(1, 2));
    }
}
BENCHMARK(BM_PaletteDifferences)->Unit(benchmark::kMillisecond);

void BM_Ciede2000(benchmark::State& state) {
    const LabColor first = LabColor::FromScreenColor(0x336699);
    LabColor second = LabColor::FromScreenColor(0x996633);
    for (auto _ : state) {
        second.A += 1e-9;
        benchmark::DoNotOptimize(ColorDifference::Ciede2000(first, second));
    }
}
BENCHMARK(BM_Ciede2000);

}  // namespace
