// One recovery copy of the editor's data, for 511 tiles (what a tile file holds) and 15 000
// tiles (kept as pixels, beyond the tile file): what the window's thread does at the timer's
// tick (copy the models, compare them with what was saved), the encoding, and the whole write
// through the crash-safe file write that the worker thread does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/ModelContent.h"
#include "app/RecoveryWriter.h"
#include "demo/DemoGameFolder.h"
#include "history/RecoveryCopyFile.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace {

using namespace tessarine;

// Count tiles of sixteen colours each, in 128 different sets of colours; the demo's tile maps.
RecoveryWriter::Snapshot Editor(std::int16_t Count) {
    RecoveryWriter::Snapshot data;
    data.GameFolder = "/games/one/";
    data.SavedAt = 1'800'000'000;
    data.Tiles.Count(Count);
    for (std::int16_t t = 1; t <= Count; ++t) {
        std::string tile(256, '\0');
        for (std::size_t i = 0; i < tile.size(); ++i) {
            tile[i] = static_cast<char>((t % 128 + (i * 3 + i / 16) % 16) % 256);
        }
        data.Tiles.Tile(t, tile);
    }
    data.TileMaps.Decompress(DemoGameFolder(TilesClass::kMaxTiles).TileMapFile());
    return data;
}

void BM_TickOnTheWindowThread(benchmark::State& state) {
    const RecoveryWriter::Snapshot editor = Editor(static_cast<std::int16_t>(state.range(0)));
    const RecoveryWriter::Snapshot saved = editor;
    for (auto _ : state) {
        RecoveryWriter::Snapshot copy{editor.GameFolder, editor.Tiles, editor.TileMaps, 0};
        const bool same = ModelContent::SameTiles(copy.Tiles, saved.Tiles) &&
                          ModelContent::SameMaps(copy.TileMaps, saved.TileMaps);
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(BM_TickOnTheWindowThread)->Arg(511)->Arg(15000)->Unit(benchmark::kMillisecond);

void BM_EncodeCopy(benchmark::State& state) {
    const RecoveryWriter::Snapshot editor = Editor(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecoveryCopyFile::Encode(RecoveryWriter::MakeCopy(editor)));
    }
}
BENCHMARK(BM_EncodeCopy)->Arg(511)->Arg(15000)->Unit(benchmark::kMillisecond);

void BM_WriteCopy(benchmark::State& state) {
    const RecoveryWriter::Snapshot editor = Editor(static_cast<std::int16_t>(state.range(0)));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tessarine-recovery-bench";
    const std::filesystem::path file = folder / "recovery" / "copy.recovery";
    for (auto _ : state) {
        RecoveryWriter::WriteCopy(file, editor);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteCopy)->Arg(511)->Arg(15000)->Unit(benchmark::kMillisecond);

}  // namespace
