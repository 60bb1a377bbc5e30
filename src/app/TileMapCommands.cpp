/*
 * Carries out the frame commands of the tile map menu on the selected map's shown frame.
 * ShownFrame reads that frame from the frame scroll bar and gives 0 outside tile-map mode. Each
 * frame-changing command returns on 0, stops the frame player, asks the tile maps to insert,
 * remove or swap frames, and then hands over to ShowFrame. ShowFrame puts the window in tile-map
 * mode, sets the scroll bar's range and value, and redraws the frame, menu and list row.
 * ShowFrameStep picks the frame to show after a frame edit is undone or redone.
 */
#include "app/TileMapCommands.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/FramePlayer.h"
#include "app/MainForm.h"
#include "app/TileMapSummary.h"
#include "app/VariableModule.h"
#include "history/EditStep.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScrollBar.h"
#include "views/FrameView.h"
#include "views/ScrollSettings.h"
#include "views/TileMapView.h"

namespace tessarine {
namespace {

// Capitalises the first letter of an error text and ends it with a full stop, so "no room left"
// becomes "No room left.".
std::string Sentence(std::string Text) {
    if (!Text.empty()) {
        Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
    }
    return Text + ".";
}

}  // namespace

// A copy of the frame shown goes right after it; a map without frames gets one of tile 1.
void TileMapCommands::TileMapAddNewFrame_Click() {
    const std::int16_t shown = ShownFrame();
    if (shown == 0) {
        return;
    }
    Form_.TheFramePlayer().Stop();
    const std::int16_t map = Form_.SelectedTileMap;
    // A map with no frames still shows 1, because ShownFrame floors it, so the insert position
    // becomes 0 there.
    const std::int16_t after = std::min(shown, VariableModule::TileMaps->Frames(map));
    std::int16_t added = 0;
    try {
        added = VariableModule::TileMaps->InsertFrame(map, after);
    } catch (const TileMapError& error) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Stop, "Unable to add a frame",
            Sentence(error.what()) + "\n\nNo frame was added.");
        return;
    }
    ShowFrame(map, added);
}

// The frame that takes the removed one's number is shown, or the new last frame.
void TileMapCommands::TileMapRemoveFrame_Click() {
    const std::int16_t shown = ShownFrame();
    if (shown == 0) {
        return;
    }
    Form_.TheFramePlayer().Stop();
    const std::int16_t map = Form_.SelectedTileMap;
    TileMapClass& maps = *VariableModule::TileMaps;
    // A map keeps at least one frame, so removing a single frame, or a frame from a map with none,
    // is refused.
    if (maps.Frames(map) <= 1) {
        const std::string title = "\"" + maps.Title(map) + "\"";
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Information, "Unable to remove the frame",
            (maps.Frames(map) == 0 ? title + " has no frame to remove."
                                   : title + " has only this frame, and a tile map keeps at "
                                             "least one.") +
                "\n\nNo frame was removed.");
        return;
    }
    maps.RemoveFrame(map, shown);
    // With 5 frames, removing frame 5 shows frame 4; removing frame 2 shows the former frame 3,
    // now numbered 2.
    ShowFrame(map, std::min(shown, maps.Frames(map)));
}

void TileMapCommands::TileMapMoveFrameEarlier_Click() {
    MoveFrame(-1);
}

void TileMapCommands::TileMapMoveFrameLater_Click() {
    MoveFrame(+1);
}

void TileMapCommands::TileMapProperties_Click() {
    if (ShownFrame() == 0) {
        return;
    }
    const std::int16_t map = Form_.SelectedTileMap;
    Form_.Services().TheDialogs().ShowMessage(
        MessageIcon::Information, VariableModule::TileMaps->Title(map),
        TileMapSummary(*VariableModule::TileMaps, *VariableModule::Tiles, map));
}

void TileMapCommands::ShowFrame(std::int16_t MapIndex, std::int16_t Frame) {
    const std::int16_t frames = VariableModule::TileMaps->Frames(MapIndex);
    // A tile selection of 0 together with a map index is what ShownFrame reads as tile-map mode.
    Form_.SelectedTile = 0;
    Form_.SelectedTileMap = MapIndex;
    // Value is clamped to the range 1 to the frame count, and stays at 1 for a map without frames,
    // so a Frame of 0 lands on frame 1.
    ScrollSettings{.Min = 1,
                   .Max = frames,
                   .SmallChange = 1,
                   .LargeChange = 1,
                   .Value = std::clamp<std::int16_t>(Frame, 1, std::max<std::int16_t>(frames, 1))}
        .ApplyTo(Form_.FrameViewScroll());
    Form_.TheFrameView().RedrawFrame(MapIndex);
    Form_.TileMapMenu().Enabled(true);
    Form_.TheTileMapView().MarkSelectedMap();
    Form_.TheTileMapView().RedrawRow(MapIndex);
}

// Undone, a step shows the frame the command was given; redone, the frame the command showed.
void TileMapCommands::ShowFrameStep(const EditStep& Step, bool Undone) {
    const FrameEdit* edit = Step.FirstFrameEdit();
    if (edit == nullptr) {
        return;
    }
    std::int16_t frame = edit->Frame;
    // Undoing an insert of frame 1 gives frame 0 here, which ShowFrame clamps to 1.
    if (edit->What == FrameEdit::Kind::Inserted && Undone) {
        frame = static_cast<std::int16_t>(edit->Frame - 1);  // the frame it was copied from
    } else if (edit->What == FrameEdit::Kind::Swapped && !Undone) {
        frame = edit->Other;  // where the moved frame went
    }
    ShowFrame(edit->Map, frame);
}

std::int16_t TileMapCommands::ShownFrame() const {
    if (Form_.SelectedTile != 0 || Form_.SelectedTileMap == 0) {
        return 0;
    }
    // A scroll bar at 0 still names frame 1.
    return std::max<std::int16_t>(Form_.FrameViewScroll().Value(), 1);
}

// At the first or the last frame there is no neighbour to change places with.
void TileMapCommands::MoveFrame(int Offset) {
    const std::int16_t shown = ShownFrame();
    if (shown == 0) {
        return;
    }
    Form_.TheFramePlayer().Stop();
    const std::int16_t map = Form_.SelectedTileMap;
    const int target = shown + Offset;
    // At frame 1, moving earlier gives target 0, and at the last frame, moving later passes the
    // count; both leave the map unchanged.
    if (target < 1 || target > VariableModule::TileMaps->Frames(map)) {
        return;
    }
    VariableModule::TileMaps->SwapFrames(map, shown, static_cast<std::int16_t>(target));
    // Showing the target keeps the moved frame in view.
    ShowFrame(map, static_cast<std::int16_t>(target));
}

}  // namespace tessarine
