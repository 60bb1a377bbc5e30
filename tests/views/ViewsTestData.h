#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemorySurface.h"
#include "platform/MemorySystemColors.h"
#include "platform/MemoryTimer.h"
#include "platform/ScreenColor.h"

namespace tessarine::views_test {

constexpr std::int32_t kFace = MemorySystemColors::Face;
constexpr std::int32_t kText = MemorySystemColors::Text;

// The screen colour the fixture gives palette index p (1 to 255): all distinct, none the face.
constexpr std::int32_t Shade(int p) {
    return ScreenColor(p, 100, 50);
}

// A tile of 256 pixels of palette index p.
inline std::string SolidTile(int p) {
    return std::string(256, static_cast<char>(p));
}

// A tile map file as the writer lays it out: 27 index entries, the cells of map 1 at word 28,
// each further map right after the previous one, the end mark 0. cells[i] holds the words of
// map i + 1; maps not given are empty. Written here word by word, little-endian.
inline std::string MapFile(const std::vector<std::vector<int>>& cells) {
    std::vector<int> words = {27};
    std::vector<int> body;
    for (int i = 0; i < 26; ++i) {
        words.push_back(28 + static_cast<int>(body.size()));
        if (i < static_cast<int>(cells.size())) {
            body.insert(body.end(), cells[i].begin(), cells[i].end());
        }
    }
    words.push_back(0);
    words.insert(words.end(), body.begin(), body.end());
    std::string bytes;
    for (int word : words) {
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>((word >> 8) & 0xFF));
    }
    return bytes;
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
            VariableModule::Tiles->Tile(static_cast<std::int16_t>(t), SolidTile(t));
        }
    }

    static void Maps(const std::vector<std::vector<int>>& cells) {
        VariableModule::TileMaps->Decompress(MapFile(cells));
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
