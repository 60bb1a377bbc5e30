/*
 * Checks the window after every soak action and, on request, runs a deeper round trip through
 * undo, redo, save and open. AfterAction runs five checks in a fixed order, each reading the
 * shared models in VariableModule and the form held by SoakWorld, and throws SoakFailure through
 * Expect at the first broken rule. Deep goes back through the history with the Undo and Redo menu
 * commands, calling AfterAction after each click, then saves and reopens. AsOpened_ holds the data
 * as last opened and MessagesSeen_ how many script messages were already checked, so both carry
 * across calls.
 */
#include "SoakChecks.h"

#include <algorithm>

#include "app/VariableModule.h"
#include "history/EditHistory.h"
#include "platform/MemoryScrollBar.h"

namespace tessarine::soak {
namespace {

// Each tile row of the tile view is this many pixels high: CheckTileView expects a height of
// kTilePitch * rows + 1 and a top of -kTilePitch times the scroll value.
constexpr int kTilePitch = 17;
// Tiles per row of the tile view, used by Rows to turn a tile count into rows.
constexpr int kTilesPerRow = 8;
// The largest tile count CheckModels accepts.
constexpr int kMostTilesShown = 15416;
// The title the event boundary gives a handler's failure.
constexpr const char* kHandlerFailed = "Tessarine";

// The checks after a menu command the deep check chooses itself.
const SoakAction kCommand = [] {
    // Only Kind is set, since AfterAction hands the action only to CheckMessages, which reads
    // nothing else; Menu lets a click of Undo, Redo, Save or Open show a message without failing.
    SoakAction command;
    command.Kind = ActionKind::Menu;
    return command;
}();

// Rounds up: 20 tiles give (20 + 7) / 8 = 3 rows, 16 give exactly 2, and 0 give 0.
int Rows(int Tiles) {
    return (Tiles + kTilesPerRow - 1) / kTilesPerRow;
}

}  // namespace

// AsOpened_ starts as the data right after the window was made, and stays the baseline until an
// action leaves the history empty.
SoakChecks::SoakChecks(SoakWorld& World) : World_(World), AsOpened_(World.Snapshot()) {}

// Every check goes through here, so the first rule that fails ends the whole AfterAction or Deep
// call with What as the failure text.
void SoakChecks::Expect(bool Holds, const std::string& What) const {
    if (!Holds) {
        throw SoakFailure(What);
    }
}

// The checks run in this order and stop at the first failure; only when all pass and neither undo
// nor redo is available is AsOpened_ refreshed, so Deep compares undo results with the data of the
// most recent open.
void SoakChecks::AfterAction(const SoakAction& Action) {
    CheckMessages(Action);
    CheckModels();
    CheckSelection();
    CheckTileView();
    CheckFrameView();
    const EditHistory& history = World_.Form().History();
    if (!history.CanUndo() && !history.CanRedo()) {
        AsOpened_ = World_.Snapshot();  // an open started a new history
    }
}

void SoakChecks::CheckMessages(const SoakAction& Action) {
    const auto& messages = World_.Platform().Script().Messages();
    // MessagesSeen_ persists across calls, so each message is checked once, by the action after
    // which it appeared, and never again.
    for (; MessagesSeen_ < messages.size(); ++MessagesSeen_) {
        const auto& shown = messages[MessagesSeen_];
        // A handler failure fails after any action, even a menu command, and is tested first so
        // its text is the one reported.
        Expect(shown.Title != kHandlerFailed, "a handler failed: " + shown.Text);
        // Any other message is allowed only after a menu command; after a pointer, key, drag,
        // tick, scroll or resize action it fails.
        Expect(Action.Kind == ActionKind::Menu,
               "a message where none belongs: \"" + shown.Title + "\": " + shown.Text);
    }
}

void SoakChecks::CheckModels() {
    const int tiles = VariableModule::Tiles->Count();
    Expect(tiles >= 0 && tiles <= kMostTilesShown, "tile count " + std::to_string(tiles));
    const int maps = VariableModule::TileMaps->Count();
    // The map count must be exactly one of these three values.
    Expect(maps == 0 || maps == 26 || maps == 27, "tile map count " + std::to_string(maps));
}

void SoakChecks::CheckSelection() {
    const MainForm& form = World_.Form();
    const int tiles = VariableModule::Tiles->Count();
    // Opening selects and outlines tile 1 even when the set it read is empty.
    const int selectable = std::max(tiles, 1);
    // With 0 tiles selectable is 1, so a selection of 0 or 1 passes; with 40 tiles any of 0 to 40
    // passes.
    Expect(form.SelectedTile >= 0 && form.SelectedTile <= selectable,
           "selected tile " + std::to_string(form.SelectedTile) + " of " + std::to_string(tiles));
    // The list always has its 26 rows, also for a folder whose archive holds no tile maps.
    Expect(form.SelectedTileMap >= 0 &&
               form.SelectedTileMap <= std::max<int>(VariableModule::TileMaps->Count(), 26),
           "selected map " + std::to_string(form.SelectedTileMap));
    // Only the first EditCellCount entries are live; the count must stay within the array so the
    // loop below never reads past it.
    Expect(form.EditCellCount >= 0 &&
               static_cast<std::size_t>(form.EditCellCount) <= form.EditCells.size(),
           "edit cell count " + std::to_string(form.EditCellCount));
    for (int c = 0; c < form.EditCellCount; ++c) {
        const int tile = form.EditCells[static_cast<std::size_t>(c)].Tile;
        // Edit cells may show tile 0, unlike outlined tiles below, which must start at 1.
        Expect(tile >= 0 && tile <= selectable, "edit cell " + std::to_string(c + 1) +
                                                    " shows tile " + std::to_string(tile) + " of " +
                                                    std::to_string(tiles));
    }
    Expect(form.HighlightCount >= 0 &&
               static_cast<std::size_t>(form.HighlightCount) <= form.HighlightTiles.size(),
           "highlight count " + std::to_string(form.HighlightCount));
    for (int h = 0; h < form.HighlightCount; ++h) {
        const int tile = form.HighlightTiles[static_cast<std::size_t>(h)];
        Expect(tile >= 1 && tile <= selectable,
               "outlined tile " + std::to_string(tile) + " of " + std::to_string(tiles));
    }
}

void SoakChecks::CheckTileView() {
    MainForm& form = World_.Form();
    if (form.GameFolder.empty() || VariableModule::Tiles->Count() == 0) {
        return;  // nothing is drawn before the first open, nor for a set read empty
    }
    const int rows = Rows(VariableModule::Tiles->Count());
    // For 20 tiles, 3 rows make the view 17 * 3 + 1 = 52 pixels high.
    Expect(form.TileViewer().Height() == kTilePitch * rows + 1,
           "tile view height " + std::to_string(form.TileViewer().Height()) + " for " +
               std::to_string(rows) + " rows");
    const ScrollBar& bar = form.TileViewScroll();
    // The bar counts in rows: its minimum must be 0 and its maximum lie within 0 to rows.
    Expect(bar.Min() == 0 && bar.Max() >= 0 && bar.Max() <= rows,
           "tile view scroll range " + std::to_string(bar.Min()) + ".." +
               std::to_string(bar.Max()) + " for " + std::to_string(rows) + " rows");
    Expect(bar.Value() >= bar.Min() && bar.Value() <= bar.Max(),
           "tile view scroll value " + std::to_string(bar.Value()));
    // The view scrolls by whole rows: a scroll value of 2 must place its top at -34.
    Expect(form.TileViewer().Top() == -kTilePitch * bar.Value(),
           "tile view at " + std::to_string(form.TileViewer().Top()) + " for scroll value " +
               std::to_string(bar.Value()));
}

void SoakChecks::CheckFrameView() {
    MainForm& form = World_.Form();
    const std::int16_t map = form.SelectedTileMap;
    // With map 0 selected the frame view is not checked.
    if (map == 0) {
        return;
    }
    const int frames = VariableModule::TileMaps->Frames(map);
    const ScrollBar& bar = form.FrameViewScroll();
    // A map with no frames still gets the range 1..1.
    Expect(bar.Min() == 1 && bar.Max() == std::max(frames, 1),
           "frame scroll range " + std::to_string(bar.Min()) + ".." + std::to_string(bar.Max()) +
               " for " + std::to_string(frames) + " frames");
    // Scroll positions are 1-based and the caption 0-based: value 1 on a 4-frame map expects
    // "Frame 0 of 3".
    const std::string caption =
        "Frame " + std::to_string(bar.Value() - 1) + " of " + std::to_string(frames - 1);
    // Printed holds every text drawn on the container, and the caption needs only to be among
    // them; the cast throws std::bad_cast for a container that is not a MemorySurface, which Step
    // reports as a failure.
    const auto& printed = dynamic_cast<MemorySurface&>(form.FrameViewContainer()).Printed();
    Expect(std::any_of(printed.begin(), printed.end(),
                       [&](const PrintedText& text) { return text.Text == caption; }),
           "the frame view does not show \"" + caption + "\"");
}

// Undo everything, then redo as many steps as were undone: the steps the user had undone
// before stay undone.
void SoakChecks::Deep() {
    // Captured before undoing, since the undo and redo clicks change the models this is compared
    // with afterwards.
    const ModelSnapshot now = World_.Snapshot();
    const std::size_t undone = UndoAll();
    Expect(World_.Snapshot() == AsOpened_, "undoing everything does not give the data as opened");
    // Redoing exactly the number undone must return to now; steps the user had undone before Deep
    // began were never counted here, so they stay undone, as they were in now.
    Redo(undone);
    Expect(World_.Snapshot() == now, "redoing everything does not give the data back");
    // Runs last, on data already shown equal to now, so the reopened data is compared with what
    // Deep started from.
    SaveAndOpen(now);
}

std::size_t SoakChecks::UndoAll() {
    MemoryMenuItem& undo = dynamic_cast<MemoryMenuItem&>(World_.Form().EditUndo());
    std::size_t undone = 0;
    // The loop stops when Undo is disabled or after UndoCount() + 1 clicks, so an Undo that never
    // disables cannot loop forever and fails the check below instead.
    for (std::size_t n = World_.Form().History().UndoCount() + 1; undo.Usable() && n > 0; --n) {
        undo.Click();
        // kCommand lets each click show a message without failing, as a menu click may.
        AfterAction(kCommand);
        ++undone;
    }
    Expect(!undo.Usable(), "undo is still enabled after every step was undone");
    return undone;
}

void SoakChecks::Redo(std::size_t Steps) {
    MemoryMenuItem& redo = dynamic_cast<MemoryMenuItem&>(World_.Form().EditRedo());
    for (std::size_t n = 0; n < Steps; ++n) {
        // Fails at the first step whose Redo is disabled, naming it: with 5 undone, "step 3 of 5"
        // means two redos worked.
        Expect(redo.Usable(), "redo is not enabled for step " + std::to_string(n + 1) + " of " +
                                  std::to_string(Steps) + " undone");
        redo.Click();
        AfterAction(kCommand);
    }
}

// Saves into the game folder and opens it again, when the data can be saved there at all.
void SoakChecks::SaveAndOpen(const ModelSnapshot& Before) {
    MainForm& form = World_.Form();
    MemoryMenuItem& save = dynamic_cast<MemoryMenuItem&>(form.FileSave());
    if (!save.Usable()) {
        return;
    }
    // Whether messages appear from here on tells whether the save was refused.
    const std::size_t messages = World_.Platform().Script().Messages().size();
    World_.Platform().Script().AnswerQuestion(true);  // another program's write: save over it
    save.Click();
    // Answers are forgotten right after the click so none is left for a later command that asks.
    World_.Platform().Script().ForgetAnswers();
    AfterAction(kCommand);
    // A new message means the save did not happen, so there is nothing to reopen and compare.
    if (World_.Platform().Script().Messages().size() != messages) {
        return;  // refused, with its reason
    }
    // The open is answered with the folder just saved to, so it reads back what the save wrote.
    World_.Platform().Script().AnswerFolder(form.GameFolder);
    dynamic_cast<MemoryMenuItem&>(form.FileOpen()).Click();
    World_.Platform().Script().ForgetAnswers();
    AfterAction(kCommand);
    // If the open left neither undo nor redo, the AfterAction above has already made this reopened
    // data the new AsOpened_ for later deep checks.
    Expect(World_.Platform().Script().Messages().size() == messages,
           "opening what was just saved shows a message");
    Expect(World_.Snapshot() == Before, "opening what was just saved gives other data");
}

}  // namespace tessarine::soak
