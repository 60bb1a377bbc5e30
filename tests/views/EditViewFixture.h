#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemorySurface.h"
#include "platform/MemorySystemColors.h"
#include "platform/ScrollBar.h"
#include "views/EditView.h"

namespace tessarine::testing {

inline constexpr int kColumnWidth = 159;  // the view column: scroll bar 17 + 137 + 5
inline constexpr int kPanelWidth = 105;
inline constexpr std::int32_t kFace = MemorySystemColors::Face;
inline constexpr std::int32_t kShadow = MemorySystemColors::Shadow;

// A tile of one colour.
inline std::string Plain(int Color) {
    return std::string(256, static_cast<char>(Color));
}

// A tile file of the maps' cells as the reader expects it: 27 little-endian index words, map
// after map, the end mark 0. Cells[i] holds the words of map i + 1; maps not given are empty.
inline std::string MapFile(const std::vector<std::vector<int>>& Cells) {
    std::vector<int> words = {27};
    std::vector<int> body;
    for (int i = 0; i < 26; ++i) {
        words.push_back(28 + static_cast<int>(body.size()));
        if (i < static_cast<int>(Cells.size())) {
            body.insert(body.end(), Cells[i].begin(), Cells[i].end());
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

// The main window on the in-memory platform, maximized on a screen chosen so that the edit
// view's free area (between the view column and the palette panel) is FreeWidth x FreeHeight.
class EditViewFixture {
  public:
    EditViewFixture(int FreeWidth, int FreeHeight)
        : platform(FreeWidth + kColumnWidth + kPanelWidth + 2 * MemoryWindow::FrameSide,
                   FreeHeight + MemoryWindow::FrameTop + MemoryWindow::FrameSide) {
        form.Show();
    }

    MemorySurface& Surface() { return platform.Form().ClientSurface(); }
    const Raster& Image() { return Surface().Image(); }
    EditView& View() { return form.TheEditView(); }

    // Tiles 1, 2, ... of the given pixels.
    void UseTiles(const std::vector<std::string>& Tiles) {
        VariableModule::Tiles->Count(static_cast<std::int16_t>(Tiles.size()));
        for (std::size_t i = 0; i < Tiles.size(); ++i) {
            VariableModule::Tiles->Tile(static_cast<std::int16_t>(i + 1), Tiles[i]);
        }
    }
    void SelectTile(std::int16_t Tile) {
        form.SelectedTile = Tile;
        form.SelectedTileMap = 0;
    }
    void SelectFrame(std::int16_t Map, std::int16_t Frame) {
        form.SelectedTile = 0;
        form.SelectedTileMap = Map;
        ScrollBar& bar = form.FrameViewScroll();
        bar.Tag("!");
        bar.Max(Frame);
        bar.Value(Frame);
        bar.Tag("");
    }

    MemoryPlatform platform;
    MainForm form{platform};
};

}  // namespace tessarine::testing
