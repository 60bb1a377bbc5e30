// Undo and redo of the two ends of a step's size: a stroke of 256 pixels and an import that
// replaces all 511 tiles; and the tile sheet of 511 tiles, to the image and back, and through
// a PNG file when the Qt image I/O is built.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "history/EditHistory.h"
#include "palette/PaletteClass.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"
#ifdef TESSARINE_BENCH_QT
#include "platform/qt/QtImageFiles.h"
#endif

namespace {

using namespace tessarine;

constexpr std::int16_t kTiles = 511;

// Tile t of the sixteen colours Seed + t ... Seed + t + 15 (mod 256).
std::vector<std::string> SixteenColourTiles(int Seed) {
    std::vector<std::string> tiles;
    for (int t = 1; t <= kTiles; ++t) {
        std::string tile(256, '\0');
        for (std::size_t i = 0; i < tile.size(); ++i) {
            tile[i] = static_cast<char>((Seed + t + (i * 3 + i / 16) % 16) % 256);
        }
        tiles.push_back(tile);
    }
    return tiles;
}

// A set of 511 tiles with its history, and one step recorded in it.
struct Recorded {
    std::shared_ptr<TilesClass> Tiles = std::make_shared<TilesClass>();
    std::shared_ptr<TileMapClass> Maps = std::make_shared<TileMapClass>();
    std::unique_ptr<EditHistory> History;

    Recorded() {
        TileSheet::Replace(*Tiles, SixteenColourTiles(0));
        History = std::make_unique<EditHistory>(Tiles, Maps);
    }
};

void BM_UndoRedoStroke256(benchmark::State& state) {
    Recorded r;
    // A stroke across the middle rows of 16 neighbouring tiles: 256 pixels.
    for (std::int16_t i = 0; i < 256; ++i) {
        r.Tiles->SetPixel(static_cast<std::int16_t>(100 + i / 16),
                          static_cast<std::int16_t>(i % 16 + 1), 8, 255);
    }
    r.History->CloseStep();
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.History->Undo());
        benchmark::DoNotOptimize(r.History->Redo());
    }
}
BENCHMARK(BM_UndoRedoStroke256);

void BM_UndoRedoImport511(benchmark::State& state) {
    Recorded r;
    TileSheet::Replace(*r.Tiles, SixteenColourTiles(7));
    r.History->CloseStep();
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.History->Undo());
        benchmark::DoNotOptimize(r.History->Redo());
    }
}
BENCHMARK(BM_UndoRedoImport511)->Unit(benchmark::kMicrosecond);

void BM_ExportSheet511(benchmark::State& state) {
    TilesClass tiles;
    TileSheet::Replace(tiles, SixteenColourTiles(0));
    const PaletteClass palette;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TileSheet::Export(tiles, palette));
    }
}
BENCHMARK(BM_ExportSheet511)->Unit(benchmark::kMicrosecond);

// Imports the sheet that Read gives into a set that differs in every tile, again and again.
template <class ReadSheet>
void ImportOverOtherTiles(benchmark::State& state, const PaletteClass& palette, ReadSheet Read) {
    const std::vector<std::string> before = SixteenColourTiles(0);
    TilesClass tiles;
    for (auto _ : state) {
        state.PauseTiming();
        TileSheet::Replace(tiles, before);
        state.ResumeTiming();
        TileSheet::Replace(tiles, TileSheet::Import(Read(), palette, tiles));
    }
}

void BM_ImportSheet511(benchmark::State& state) {
    TilesClass source;
    TileSheet::Replace(source, SixteenColourTiles(7));
    const PaletteClass palette;
    const PixelImage sheet = TileSheet::Export(source, palette);
    ImportOverOtherTiles(state, palette, [&] { return sheet; });
}
BENCHMARK(BM_ImportSheet511)->Unit(benchmark::kMicrosecond);

#ifdef TESSARINE_BENCH_QT
std::string SheetPath() {
    return (std::filesystem::temp_directory_path() / "tessarine_bench_sheet.png").string();
}

void BM_ExportPngFile511(benchmark::State& state) {
    TilesClass tiles;
    TileSheet::Replace(tiles, SixteenColourTiles(0));
    const PaletteClass palette;
    QtImageFiles files;
    for (auto _ : state) {
        files.WritePng(SheetPath(), TileSheet::Export(tiles, palette));
    }
    std::filesystem::remove(SheetPath());
}
BENCHMARK(BM_ExportPngFile511)->Unit(benchmark::kMillisecond);

void BM_ImportPngFile511(benchmark::State& state) {
    TilesClass source;
    TileSheet::Replace(source, SixteenColourTiles(7));
    const PaletteClass palette;
    QtImageFiles files;
    files.WritePng(SheetPath(), TileSheet::Export(source, palette));
    ImportOverOtherTiles(state, palette, [&] { return files.Read(SheetPath()); });
    std::filesystem::remove(SheetPath());
}
BENCHMARK(BM_ImportPngFile511)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
