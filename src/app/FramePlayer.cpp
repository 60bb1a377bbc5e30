/*
 * Drives frame playback through the main form's play timer. A nonzero timer interval is the
 * playing state, and the menu's check mark follows it. Each tick moves the frame scroll bar one
 * frame on and redraws the frame view.
 */
#include "app/FramePlayer.h"

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MenuItem.h"
#include "platform/ScrollBar.h"
#include "platform/Timer.h"
#include "views/FrameView.h"
#include "views/ScrollSettings.h"

namespace tessarine {

void FramePlayer::TileMapPlayFrames_Click() {
    if (Playing()) {
        Stop();
        return;
    }
    // Only tile-map mode plays: with a tile selected, or with no map, the click does nothing.
    if (Form_.SelectedTile != 0 || Form_.SelectedTileMap == 0) {
        return;
    }
    Form_.TileMapPlayFrames().Checked(true);
    Form_.PlayTimer().Interval(kInterval);
}

void FramePlayer::Stop() {
    if (!Playing()) {
        return;
    }
    Form_.PlayTimer().Interval(0);
    Form_.TileMapPlayFrames().Checked(false);
}

bool FramePlayer::Playing() const {
    return Form_.PlayTimer().Interval() > 0;
}

// From the frame shown, which the user may have moved the scroll bar to in between.
void FramePlayer::PlayTimer_Timer() {
    const std::int16_t map = Form_.SelectedTileMap;
    if (Form_.SelectedTile != 0 || map == 0) {
        Stop();
        return;
    }
    const std::int16_t frames = VariableModule::TileMaps->Frames(map);
    if (frames < 1) {
        return;
    }
    // Wraps past the last frame: with 4 frames, value 4 gives 4 % 4 + 1 = 1, and value 2 gives 3.
    const auto next = static_cast<std::int16_t>(Form_.FrameViewScroll().Value() % frames + 1);
    // The range is set again on every tick, so a frame count that changed since the last tick is
    // taken in.
    ScrollSettings{.Min = 1, .Max = frames, .SmallChange = 1, .LargeChange = 1, .Value = next}
        .ApplyTo(Form_.FrameViewScroll());
    Form_.TheFrameView().RedrawFrame(map);
}

}  // namespace tessarine
