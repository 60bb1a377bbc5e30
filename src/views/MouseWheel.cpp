/*
 * Turns wheel notches into scroll-bar steps or palette column scrolls; for the tile and map views,
 * notches are first multiplied by the screen's wheel-lines setting.
 */
#include "views/MouseWheel.h"

#include <algorithm>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/ScrollBar.h"

namespace tessarine {

void MouseWheel::TileView_MouseWheel(std::int16_t Notches) {
    Step(Form_.TileViewScroll(), ArrowClicks(Notches));
}

void MouseWheel::TileMapView_MouseWheel(std::int16_t Notches) {
    Step(Form_.TileMapViewScroll(), ArrowClicks(Notches));
}

void MouseWheel::FrameView_MouseWheel(std::int16_t Notches) {
    Step(Form_.FrameViewScroll(), Notches);  // the bar's small change is one frame
}

void MouseWheel::Form_MouseWheel(std::int16_t Notches, float X, float Y) {
    const PalettePanel& panel = VariableModule::Palette->Panel();
    // The panel's bounds include its last pixel column and row, and outside them the wheel does
    // nothing; the notch sign is reversed for ScrollColumns.
    const bool overPanel = X >= panel.XPos() && X <= panel.XPos() + panel.Width() - 1 &&
                           Y >= panel.YPos() && Y <= panel.YPos() + panel.Height() - 1;
    if (overPanel) {
        VariableModule::Palette->ScrollColumns(static_cast<std::int16_t>(-Notches));
    }
}

void MouseWheel::Step(ScrollBar& Bar, int Steps) {
    if (!Bar.Enabled() || Steps == 0) {
        return;
    }
    // Positive notches lower the value: value 10 and 3 steps of small change 1 give 7, clamped
    // into Min..Max so a fast spin stops at the end.
    const int wanted = Bar.Value() - Steps * Bar.SmallChange();
    Bar.Value(static_cast<std::int16_t>(std::clamp<int>(wanted, Bar.Min(), Bar.Max())));
}

int MouseWheel::ArrowClicks(std::int16_t Notches) const {
    return Notches * Form_.Services().TheScreen().WheelScrollLines();
}

}  // namespace tessarine
