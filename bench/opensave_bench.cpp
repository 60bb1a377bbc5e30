// Opening and saving a game folder through the main window on the in-memory platform: from the
// menu command (the folder dialog answered by a script) to every view drawn, for the demo
// folder of 511 tiles and for a folder whose tile file holds 15 000 tiles. Saving 15 000 tiles
// is refused by the tile file's limits before anything is written; that refusal is what is
// measured for it, next to the full save of 511 tiles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/MemoryMenuItem.h"
#include "platform/MemoryPlatform.h"

namespace {

namespace fs = std::filesystem;
using tessarine::DemoGameFolder;
using tessarine::DemoMember;
using tessarine::MainForm;
using tessarine::MemoryMenuItem;
using tessarine::MemoryPlatform;

// One demo folder per tile count, written once and removed when the program ends.
class BenchFolders {
  public:
    BenchFolders() : Root_(fs::temp_directory_path() / "tessarine-bench-opensave") {
        fs::remove_all(Root_);
    }
    ~BenchFolders() { fs::remove_all(Root_); }

    fs::path Folder(std::int64_t Tiles) {
        const fs::path folder = Root_ / std::to_string(Tiles);
        if (fs::exists(folder)) {
            return folder;
        }
        const DemoGameFolder demo(DemoGameFolder::kMostTiles);
        std::vector<DemoMember> members = demo.Members();
        for (DemoMember& member : members) {
            if (member.Name == "ICON.ICN" && Tiles != DemoGameFolder::kMostTiles) {
                member.Data = DemoGameFolder::LargeTileFile(static_cast<int>(Tiles));
            }
        }
        DemoGameFolder::WriteArchive(folder, members);
        return folder;
    }

  private:
    fs::path Root_;
};

BenchFolders& Folders() {
    static BenchFolders folders;
    return folders;
}

void Choose(MemoryPlatform& Platform, tessarine::MenuItem& Command, const fs::path& Folder) {
    Platform.Script().AnswerFolder(Folder.string());
    dynamic_cast<MemoryMenuItem&>(Command).Click();
}

void BM_Open(benchmark::State& state) {
    const fs::path folder = Folders().Folder(state.range(0));
    MemoryPlatform platform;
    MainForm form(platform);
    form.Show();
    for (auto _ : state) {
        Choose(platform, form.FileOpen(), folder);
    }
    if (tessarine::VariableModule::Tiles->Count() != state.range(0) ||
        !platform.Script().Messages().empty()) {
        state.SkipWithError("the folder did not open");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Open)
    ->Arg(511)
    ->Arg(2000)
    ->Arg(15000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    const fs::path folder = Folders().Folder(state.range(0));
    MemoryPlatform platform;
    MainForm form(platform);
    form.Show();
    Choose(platform, form.FileOpen(), folder);
    for (auto _ : state) {
        dynamic_cast<MemoryMenuItem&>(form.FileSave()).Click();
    }
    const bool refused = !platform.Script().Messages().empty();
    if (refused != (state.range(0) > DemoGameFolder::kMostTiles)) {
        state.SkipWithError("the save did not end as the tile count says");
    }
    state.SetLabel(refused ? "refused: beyond the tile file's 511 tiles" : "written");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Save)->Arg(511)->Arg(15000)->Unit(benchmark::kMillisecond);

}  // namespace
