#include "views/FrameView.h"

#include <cmath>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/Platform.h"
#include "platform/Raster.h"
#include "platform/ScrollBar.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "views/Centring.h"
#include "views/MapCell.h"
#include "views/ScrollSettings.h"
#include "views/TileMapView.h"
#include "views/TilePainter.h"

namespace tessarine {

namespace {
constexpr int kTileSide = 16;
constexpr int kLineHeight = 16;   // the title line and the caption line
constexpr int kImageTop = 16;     // the image band lies between the two lines
constexpr int kImageHeight = 48;  // room for three tiles down
constexpr int kCaptionTop = kImageTop + kImageHeight;
constexpr int kFrameCaptionLeft = 40;

// The top of a text centred in a 16-pixel line.
int LineOffset(const Surface& View, const std::string& Text) {
    return CentredStart(kLineHeight, View.TextHeight(Text));
}
}  // namespace

void FrameView::DrawFrameView(std::int16_t MapIndex, bool NewSelection) {
    Draw(MapIndex, NewSelection, true);
}

void FrameView::RedrawFrame(std::int16_t MapIndex) {
    Draw(MapIndex, false, false);
}

void FrameView::Draw(std::int16_t MapIndex, bool NewSelection, bool ClearEditView) {
    Surface& view = Form_.FrameViewContainer();
    const SystemColors& colors = Form_.Services().TheSystemColors();
    view.BackColor(colors.ButtonFace());
    view.Clear();
    view.ForeColor(colors.ButtonText());
    ScrollBar& bar = Form_.FrameViewScroll();
    Form_.TheTileMapView().MarkSelectedMap();
    if (MapIndex == 0) {
        PrintTitle(view, "No TileMap selected");
        bar.Enabled(false);
        return;
    }
    PrintTitle(view, VariableModule::TileMaps->Title(MapIndex));
    bar.Enabled(true);
    if (NewSelection) {
        ScrollSettings{.Min = 1,
                       .Max = VariableModule::TileMaps->Frames(MapIndex),
                       .SmallChange = 1,
                       .LargeChange = 1,
                       .Value = 1}
            .ApplyTo(bar);
    }
    Form_.ClearHighlight();
    DrawFrame(MapIndex);
    PrintCaptions(MapIndex);
    Form_.StartHighlight();
    Form_.DrawEditView(ClearEditView);
}

// Draws the frame centred in the image band and lists each cell's tile for the highlight. A
// cell that names no tile of the set, or that the map does not hold (a frame beyond its last),
// shows colour 0 and adds nothing to the highlight.
void FrameView::DrawFrame(std::int16_t MapIndex) {
    const TileMapClass& maps = *VariableModule::TileMaps;
    const TilesClass& tiles = *VariableModule::Tiles;
    Surface& view = Form_.FrameViewContainer();
    const TilePainter painter(*VariableModule::Palette,
                              Form_.Services().TheSystemColors().ButtonFace());
    const int width = maps.Width(MapIndex);
    const int height = maps.Height(MapIndex);
    const int left = FrameLeft(MapIndex);
    const int top = FrameTop(MapIndex);
    for (std::int16_t ty = 1; ty <= height; ++ty) {
        for (std::int16_t tx = 1; tx <= width; ++tx) {
            const std::int16_t tile =
                MapCellTile(maps, tiles, MapIndex, Form_.FrameViewScroll().Value(), tx, ty);
            if (tile != 0) {
                Form_.AddHighlight(tile);
            }
            // Tile 0 reads as colour 0.
            painter.Draw(view, left + kTileSide * (tx - 1), top + kTileSide * (ty - 1),
                         tiles.Tile(tile));
        }
    }
}

int FrameView::FrameLeft(std::int16_t MapIndex) const {
    return CentredStart(Form_.FrameViewContainer().InnerWidth(),
                        kTileSide * VariableModule::TileMaps->Width(MapIndex));
}

int FrameView::FrameTop(std::int16_t MapIndex) {
    return kImageTop +
           CentredStart(kImageHeight, kTileSide * VariableModule::TileMaps->Height(MapIndex));
}

std::int16_t FrameView::CellAt(std::int16_t MapIndex, float X, float Y) const {
    const TileMapClass& maps = *VariableModule::TileMaps;
    const int width = maps.Width(MapIndex);
    const int height = maps.Height(MapIndex);
    const double column = std::floor((RoundToPixel(X) - FrameLeft(MapIndex)) / double{kTileSide});
    const double row = std::floor((RoundToPixel(Y) - FrameTop(MapIndex)) / double{kTileSide});
    if (MapIndex == 0 || column < 0 || row < 0 || column >= width || row >= height) {
        return 0;
    }
    return static_cast<std::int16_t>(row * width + column + 1);
}

// The size in tiles, and the frame shown and the last frame, both counted from 0.
void FrameView::PrintCaptions(std::int16_t MapIndex) {
    const TileMapClass& maps = *VariableModule::TileMaps;
    Surface& view = Form_.FrameViewContainer();
    const std::string size =
        std::to_string(maps.Width(MapIndex)) + "x" + std::to_string(maps.Height(MapIndex));
    view.Print(1, kCaptionTop + LineOffset(view, size), size);
    const std::string frame = "Frame " + std::to_string(Form_.FrameViewScroll().Value() - 1) +
                              " of " + std::to_string(maps.Frames(MapIndex) - 1);
    view.Print(kFrameCaptionLeft, kCaptionTop + LineOffset(view, frame), frame);
}

void FrameView::PrintTitle(Surface& View, const std::string& Text) {
    View.Print(CentredStart(View.InnerWidth(), View.TextWidth(Text)), LineOffset(View, Text), Text);
}

void FrameView::FrameViewScroll_Change() {
    Form_.DrawFrameView(Form_.SelectedTileMap, false);
}

}  // namespace tessarine
