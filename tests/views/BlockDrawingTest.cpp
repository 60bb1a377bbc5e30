// Every view drawn both ways on random tile sets: with whole blocks, as the program draws, and
// with one pixel or one square at a time; the images and the regions drawn must be the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EditViewFixture.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemorySurface.h"
#include "platform/ScrollBar.h"
#include "tilemaps/TileMapTable.h"

namespace tessarine {
namespace {

// One random tile set, palette and set of tile maps, and the window size to show them in.
struct Scene {
    std::uint32_t Seed;
    int ScreenWidth;
    int ScreenHeight;
};

// Window sizes from an edit view too small for any enlargement to a large one.
const Scene kScenes[] = {
    {1, 1024, 768}, {2, 1600, 1000}, {3, 560, 420}, {4, 300, 200}, {5, 1280, 720}, {6, 800, 900},
};

class Dice {
  public:
    explicit Dice(std::uint32_t Seed) : Engine_(Seed) {}
    // A number from 0 to Count - 1; the engine's own output, the same with every library.
    int Below(int Count) { return static_cast<int>(Engine_() % static_cast<std::uint32_t>(Count)); }

  private:
    std::mt19937 Engine_;
};

// A tile of a few colours, often with index 0; some with more than 16 colours, a few with a
// string shorter or longer than a tile.
std::string RandomTile(Dice& dice) {
    const int colorCount = 1 + dice.Below(20);
    std::vector<char> colors;
    for (int i = 0; i < colorCount; ++i) {
        colors.push_back(static_cast<char>(dice.Below(4) == 0 ? 0 : dice.Below(256)));
    }
    const int shape = dice.Below(12);
    const int length = shape == 0 ? dice.Below(256) : (shape == 1 ? 300 : 256);
    std::string tile;
    for (int i = 0; i < length; ++i) {
        tile += colors[static_cast<std::size_t>(dice.Below(colorCount))];
    }
    return tile;
}

// Every map with one to four frames whose cells name tiles of the set and some beyond it.
std::string RandomMaps(Dice& dice, int TileCount) {
    std::vector<std::vector<int>> cells(26);
    for (std::size_t m = 0; m < cells.size(); ++m) {
        const int count = (1 + dice.Below(4)) * kTileMapTable[m].Width * kTileMapTable[m].Height;
        for (int i = 0; i < count; ++i) {
            cells[m].push_back(dice.Below(TileCount + 5));
        }
    }
    return testing::MapFile(cells);
}

// What one surface showed after one step.
struct Shot {
    std::string Step;
    std::string SurfaceName;
    std::vector<std::uint32_t> Pixels;
    PixelRect Drawn;

    friend bool operator==(const Shot&, const Shot&) = default;
};

std::vector<std::uint32_t> PixelsOf(const Raster& Image) {
    const std::uint32_t* bits = Image.Bits();
    return {bits, bits + static_cast<std::ptrdiff_t>(Image.Width()) * Image.Height()};
}

// Opens the scene's data in a new main window and runs every drawing routine of the views,
// recording each surface after each step.
std::vector<Shot> DrawScene(const Scene& scene, bool PixelByPixel) {
    MemoryPlatform platform(scene.ScreenWidth, scene.ScreenHeight);
    MainForm form{platform};
    struct Named {
        const char* Name;
        MemorySurface& Surface;
    };
    const std::vector<Named> surfaces = {
        {"tile view", dynamic_cast<MemorySurface&>(form.TileViewer())},
        {"tile map list", dynamic_cast<MemorySurface&>(form.TileMapViewer())},
        {"frame view", dynamic_cast<MemorySurface&>(form.FrameViewContainer())},
        {"window", platform.Form().ClientSurface()},
    };
    for (const Named& named : surfaces) {
        named.Surface.PixelByPixel(PixelByPixel);
    }
    form.Show();

    Dice dice(scene.Seed);
    for (int p = 0; p < 256; ++p) {
        const auto index = static_cast<std::int16_t>(p);
        VariableModule::Palette->R(index, static_cast<std::int16_t>(dice.Below(256)));
        VariableModule::Palette->G(index, static_cast<std::int16_t>(dice.Below(256)));
        VariableModule::Palette->B(index, static_cast<std::int16_t>(dice.Below(256)));
    }
    const int count = 1 + dice.Below(300);
    VariableModule::Tiles->Count(static_cast<std::int16_t>(count));
    for (int t = 1; t <= count; ++t) {
        VariableModule::Tiles->Tile(static_cast<std::int16_t>(t), RandomTile(dice));
    }
    VariableModule::TileMaps->Decompress(RandomMaps(dice, count));

    std::vector<Shot> shots;
    const auto record = [&](const std::string& step) {
        for (const Named& named : surfaces) {
            shots.push_back(
                {step, named.Name, PixelsOf(named.Surface.Image()), named.Surface.TakeDrawn()});
        }
    };
    form.RefreshTileView();
    record("tile view");
    form.DrawTileMapList();
    record("tile map list");
    for (int i = 0; i < 3; ++i) {
        form.SelectedTile = static_cast<std::int16_t>(1 + dice.Below(count));
        form.SelectedTileMap = 0;
        form.DrawEditView(i == 0);
        record("tile " + std::to_string(form.SelectedTile) + " in the edit view");
    }
    for (int i = 0; i < 4; ++i) {
        const auto map = static_cast<std::int16_t>(1 + dice.Below(26));
        form.SelectedTile = 0;
        form.SelectedTileMap = map;
        form.DrawFrameView(map, true);
        record("map " + std::to_string(map));
        form.FrameViewScroll().Value(form.FrameViewScroll().Max());
        record("last frame of map " + std::to_string(map));
    }
    const auto changed = static_cast<std::int16_t>(1 + dice.Below(count));
    VariableModule::Tiles->SetPixel(changed, 3, 4, static_cast<std::int16_t>(dice.Below(256)));
    form.DrawViewerTile(changed);
    record("tile " + std::to_string(changed) + " redrawn");
    return shots;
}

TEST(BlockDrawingTest, EveryViewDrawnByBlocksEqualsItDrawnPixelByPixel) {
    for (const Scene& scene : kScenes) {
        const std::vector<Shot> pixels = DrawScene(scene, true);
        const std::vector<Shot> blocks = DrawScene(scene, false);
        ASSERT_EQ(blocks.size(), pixels.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Shot& shot = blocks[i];
            EXPECT_TRUE(shot == pixels[i])
                << "scene " << scene.Seed << ": the " << shot.SurfaceName << " after " << shot.Step;
        }
    }
}

}  // namespace
}  // namespace tessarine
