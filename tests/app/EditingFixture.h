#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameFolderTestSupport.h"
#include "history/EditHistory.h"
#include "platform/MemorySurface.h"
#include "tiles/TileSheet.h"

namespace tessarine::testing {

// Tile t (from First on) of four colours, each tile with a pattern and colours of its own.
inline std::vector<std::string> PatternTiles(int Count, int First = 1) {
    std::vector<std::string> tiles;
    for (int t = First; t < First + Count; ++t) {
        std::string tile(256, '\0');
        for (std::size_t p = 0; p < tile.size(); ++p) {
            tile[p] = static_cast<char>(1 + (t * 5) % 250 + (p + static_cast<std::size_t>(t)) % 4);
        }
        tiles.push_back(tile);
    }
    return tiles;
}

// The pixels of a surface, for comparing what it shows at two moments.
inline std::vector<std::uint32_t> PixelsOf(Surface& View) {
    const Raster& image = dynamic_cast<MemorySurface&>(View).Image();
    return {image.Bits(), image.Bits() + static_cast<std::size_t>(image.Width()) * image.Height()};
}

// Everything the views show.
struct Views {
    std::vector<std::uint32_t> Window;  // the tool strip, the palette panel and the edit view
    std::vector<std::uint32_t> TileViewer;
    std::vector<std::uint32_t> FrameView;
    std::vector<std::uint32_t> TileMapViewer;
    friend bool operator==(const Views&, const Views&) = default;
};

// The main window on the in-memory platform with a palette of distinct colours, opening game
// folders made by the test through "&Open ...".
class EditingFixture : public GameFolderTest {
  protected:
    EditingFixture() {
        for (std::int16_t p = 0; p < 256; ++p) {
            VariableModule::Palette->R(p, p);
            VariableModule::Palette->G(p, 100);
            VariableModule::Palette->B(p, 50);
        }
    }

    // Opens a game folder of these tiles and a tile map file for them (Maps, when given).
    void UseData(const std::vector<std::string>& Tiles, const std::string& Maps = "") {
        WriteGame("game", Tiles, Maps);
        Open(root / "game");
    }

    static std::vector<std::string> TilesNow() {
        std::vector<std::string> tiles;
        for (std::int16_t t = 1; t <= VariableModule::Tiles->Count(); ++t) {
            tiles.push_back(VariableModule::Tiles->Tile(t));
        }
        return tiles;
    }

    Views ViewsNow() {
        return {PixelsOf(form.FormSurface()), PixelsOf(form.TileViewer()),
                PixelsOf(form.FrameViewContainer()), PixelsOf(form.TileMapViewer())};
    }

    void PutSheet(const std::string& Path, const std::vector<std::string>& Tiles) {
        TilesClass set;
        TileSheet::Replace(set, Tiles);
        platform.Images().Files()[Path] = TileSheet::Export(set, *VariableModule::Palette);
    }

    static void Click(MenuItem& Item) { Memory(Item).Click(); }

    void ExpectMenus(bool Undo, bool Redo) {
        EXPECT_EQ(Memory(form.EditUndo()).Usable(), Undo);
        EXPECT_EQ(Memory(form.EditRedo()).Usable(), Redo);
    }

    // No handler failed and no command refused along the way.
    void ExpectNoMessages() { EXPECT_TRUE(Messages().empty()); }
};

}  // namespace tessarine::testing
