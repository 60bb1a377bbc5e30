#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemoryTimer.h"
#include "tilemaps/TileMapClass.h"

namespace tessarine::testing {

using FrameCells = std::vector<std::int16_t>;

// A tile map file in the writer's layout: map i + 1 holds Maps[i]; maps not given are empty.
inline std::string TileMapFileOf(const std::vector<FrameCells>& Maps) {
    std::vector<std::int16_t> words = {27};
    std::vector<std::int16_t> body;
    for (std::size_t i = 0; i < 26; ++i) {
        words.push_back(static_cast<std::int16_t>(28 + body.size()));
        if (i < Maps.size()) {
            body.insert(body.end(), Maps[i].begin(), Maps[i].end());
        }
    }
    words.push_back(0);
    words.insert(words.end(), body.begin(), body.end());
    std::string bytes;
    for (const std::int16_t word : words) {
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
    }
    return bytes;
}

// The main window on a game folder of twelve tiles of their own colours and these maps:
// "Rock craters" (map 1, 1 x 1) without frames, "House Palace" (map 11, 3 x 3) with one frame,
// "Light Vehicle Factory" (map 12, 2 x 2) with frames A, B, C, and "Heavy Vehicle Factory"
// (map 13, 3 x 2) with one frame, one of whose cells names no tile of the set. Map 1 holds
// Craters frames more, to bring the file near its limit.
class TileMapFramesFixture : public EditingFixture {
  protected:
    static inline const FrameCells A = {0, 1, 2, 3};
    static inline const FrameCells B = {4, 5, 6, 7};
    static inline const FrameCells C = {8, 9, 10, 11};
    static constexpr std::int16_t kFactory = 12;

    void UseMaps(std::size_t Craters = 0) {
        std::vector<FrameCells> maps(26);
        maps[0] = FrameCells(Craters, 2);
        maps[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        maps[11] = Frames({A, B, C});
        maps[12] = {0, 1, 1, 40, 5, 6};
        WriteArchive("game", {{"ICON.ICN", TileFileOf(PatternTiles(12))},
                              {"ICON.MAP", TileMapFileOf(maps)}});
        Open(root / "game");
    }

    static FrameCells Frames(const std::vector<FrameCells>& List) {
        FrameCells cells;
        for (const FrameCells& frame : List) {
            cells.insert(cells.end(), frame.begin(), frame.end());
        }
        return cells;
    }
    static FrameCells FramesNow(std::int16_t Map) {
        FrameCells cells;
        for (std::int16_t f = 1; f <= VariableModule::TileMaps->Frames(Map); ++f) {
            const FrameCells frame = VariableModule::TileMaps->FrameCells(Map, f);
            cells.insert(cells.end(), frame.begin(), frame.end());
        }
        return cells;
    }

    // A left click on the map's row in the tile map list, and on a tile in the tile view.
    void SelectMap(int Map) { GameFolderTest::Click(form.TileMapViewer(), 68, 64.0f * Map - 40); }
    void SelectTile(int Tile) {
        GameFolderTest::Click(form.TileViewer(), TileX(Tile) + 8, TileY(Tile) + 8);
    }
    // The user moves the frame scroll bar to Frame.
    void ShowFrame(int Frame) {
        dynamic_cast<MemoryScrollBar&>(form.FrameViewScroll())
            .Drag(static_cast<std::int16_t>(Frame));
    }

    // The captions printed under the frame: size and frame.
    std::string FrameCaption() {
        const auto& printed = dynamic_cast<MemorySurface&>(form.FrameViewContainer()).Printed();
        return printed.empty() ? "" : printed.back().Text;
    }
    // The tiles of the edit view's cells, as cell entries (tile - 1).
    FrameCells EditViewEntries() const {
        FrameCells entries;
        for (std::int16_t i = 0; i < form.EditCellCount; ++i) {
            entries.push_back(static_cast<std::int16_t>(form.EditCells[i].Tile - 1));
        }
        return entries;
    }
    // The tile map list shows the maps as they are now: drawing it anew changes no pixel.
    void ExpectListUpToDate() {
        const std::vector<std::uint32_t> shown = PixelsOf(form.TileMapViewer());
        form.DrawTileMapList();
        EXPECT_TRUE(PixelsOf(form.TileMapViewer()) == shown) << "the tile map list is stale";
    }
    // Frame Frame of map Map is shown in the frame view and the edit view, in tile-map mode,
    // with the scroll bar over all the map's frames.
    void ExpectShown(std::int16_t Map, std::int16_t Frame) {
        const std::int16_t frames = VariableModule::TileMaps->Frames(Map);
        EXPECT_EQ(form.SelectedTile, 0);
        EXPECT_EQ(form.SelectedTileMap, Map);
        EXPECT_TRUE(form.TileMapMenu().Enabled());
        EXPECT_EQ(form.FrameViewScroll().Min(), 1);
        EXPECT_EQ(form.FrameViewScroll().Max(), frames);
        EXPECT_EQ(form.FrameViewScroll().Value(), Frame);
        EXPECT_EQ(FrameCaption(),
                  "Frame " + std::to_string(Frame - 1) + " of " + std::to_string(frames - 1));
        EXPECT_EQ(EditViewEntries(), VariableModule::TileMaps->FrameCells(Map, Frame));
    }

    MemoryTimer& PlayTimer() { return dynamic_cast<MemoryTimer&>(form.PlayTimer()); }
};

}  // namespace tessarine::testing
