#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EditViewFixture.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemorySurface.h"
#include "platform/MemorySystemColors.h"
#include "platform/MemoryTimer.h"
#include "platform/ScreenColor.h"

namespace tessarine::views_test {

using testing::kFace;
constexpr std::int32_t kText = MemorySystemColors::Text;

// The screen colour the fixture gives palette index p (1 to 255): all distinct, none the face.
constexpr std::int32_t Shade(int p) {
    return ScreenColor(p, 100, 50);
}

// The main window on the in-memory platform, shown, with a palette whose entries 1 to 255 are
// the distinct shades above. Tests put tiles and maps into the shared models directly.
class ViewsTest : public ::testing::Test {
  protected:
    ViewsTest() {
        form.Show();
        for (int p = 1; p < 256; ++p) {
            const auto index = static_cast<std::int16_t>(p);
            VariableModule::Palette->R(index, index);
            VariableModule::Palette->G(index, 100);
            VariableModule::Palette->B(index, 50);
        }
    }

    // Tiles 1 to Count, tile t in the solid colour of palette index t.
    static void SolidTiles(int Count) {
        VariableModule::Tiles->Count(static_cast<std::int16_t>(Count));
        for (int t = 1; t <= Count; ++t) {
            VariableModule::Tiles->Tile(static_cast<std::int16_t>(t), testing::Plain(t));
        }
    }

    static void Maps(const std::vector<std::vector<int>>& cells) {
        VariableModule::TileMaps->Decompress(testing::MapFile(cells));
    }

    static MemorySurface& Memory(Surface& surface) { return dynamic_cast<MemorySurface&>(surface); }
    static MemoryScrollBar& Memory(ScrollBar& bar) { return dynamic_cast<MemoryScrollBar&>(bar); }
    static MemoryTimer& Memory(Timer& timer) { return dynamic_cast<MemoryTimer&>(timer); }

    MemorySurface& TileViewer() { return Memory(form.TileViewer()); }
    MemorySurface& FrameView() { return Memory(form.FrameViewContainer()); }
    MemorySurface& TileMapViewer() { return Memory(form.TileMapViewer()); }
    void Tick() { Memory(form.HighlightTimer()).Tick(); }

    // No handler failed along the way.
    void ExpectNoMessages() { EXPECT_TRUE(platform.Script().Messages().empty()); }

    MemoryPlatform platform;
    MainForm form{platform};
};

}  // namespace tessarine::views_test
