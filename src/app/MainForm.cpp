/*
 * Builds and wires the main window. The constructor creates the child surfaces, scroll bars,
 * timers and menus, then routes each platform event to a helper object that holds the behaviour
 * and refers back to this form. Form_Load runs once, from the first Show; it creates the model
 * objects and the edit history and sets the first menu state, and the start folder is opened only
 * after the window appears. Editing events go through AsOneStep or EndsStep so that each user
 * action becomes one history step. Form_Unload releases the history and the models, then stops the
 * timers.
 */
#include "app/MainForm.h"

#include "app/ArtworkCommands.h"
#include "app/EditCommands.h"
#include "app/FramePlayer.h"
#include "app/KeyCommands.h"
#include "app/OpenCommand.h"
#include "app/OpenRecentCommand.h"
#include "app/RecoverCommand.h"
#include "app/RecoveryCopies.h"
#include "app/SaveCommand.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/StatusLine.h"
#include "app/StatusTexts.h"
#include "app/TileCommands.h"
#include "app/TileMapCommands.h"
#include "app/TileSheetCommands.h"
#include "app/VariableModule.h"
#include "app/WindowLayout.h"
#include "history/EditHistory.h"
#include "platform/CursorPictures.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScreenColor.h"
#include "platform/ScrollBar.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "views/DragDrop.h"
#include "views/EditView.h"
#include "views/EditingTools.h"
#include "views/FrameView.h"
#include "views/MouseWheel.h"
#include "views/TileMapView.h"
#include "views/TileView.h"
#include "views/ToolStrip.h"

namespace tessarine {

// The helpers receive *this while the form is still being built; the surfaces, timers and menus
// they use are created only in the body below.
MainForm::MainForm(Platform& Services, std::string StartFolder)
    : Services_(Services),
      Form_(Services.MainWindow()),
      StartFolder_(std::move(StartFolder)),
      lblPenContainer_(CursorPictures::Pen()),
      lblReplacerContainer_(CursorPictures::Replacer()),
      lblColorPickContainer_(CursorPictures::ColorPick()),
      Layout_(std::make_unique<WindowLayout>(*this)),
      ToolStrip_(std::make_unique<ToolStrip>(*this)),
      EditView_(std::make_unique<EditView>(*this)),
      TileView_(std::make_unique<TileView>(*this)),
      TileMapView_(std::make_unique<TileMapView>(*this)),
      FrameView_(std::make_unique<FrameView>(*this)),
      EditingTools_(std::make_unique<EditingTools>(*this)),
      DragDrop_(std::make_unique<DragDrop>(*this)),
      OpenCommand_(std::make_unique<OpenCommand>(*this)),
      SaveCommand_(std::make_unique<SaveCommand>(*this)),
      TileCommands_(std::make_unique<TileCommands>(*this)),
      EditCommands_(std::make_unique<EditCommands>(*this)),
      TileSheetCommands_(std::make_unique<TileSheetCommands>(*this)),
      ArtworkCommands_(std::make_unique<ArtworkCommands>(*this)),
      OpenRecentCommand_(std::make_unique<OpenRecentCommand>(*this)),
      KeyCommands_(std::make_unique<KeyCommands>(*this)),
      MouseWheel_(std::make_unique<MouseWheel>(*this)),
      StatusLine_(std::make_unique<StatusLine>(*this)),
      TileMapCommands_(std::make_unique<TileMapCommands>(*this)),
      FramePlayer_(std::make_unique<FramePlayer>(*this)),
      RecoverCommand_(std::make_unique<RecoverCommand>(*this)),
      Recovery_(std::make_unique<RecoveryCopies>(*this)) {
    Form_.Caption("Tessarine ...");
    Surface& client = Form_.Client();
    TileViewContainer_ = Services_.NewSurface(client, true);
    // Each viewer lives inside its container, together with that container's scroll bar.
    TileViewer_ = Services_.NewSurface(*TileViewContainer_, false);
    TileViewScroll_ = Services_.NewScrollBar(*TileViewContainer_, ScrollBarOrientation::Vertical);
    FrameViewContainer_ = Services_.NewSurface(client, true);
    FrameViewScroll_ =
        Services_.NewScrollBar(*FrameViewContainer_, ScrollBarOrientation::Horizontal);
    TileMapViewContainer_ = Services_.NewSurface(client, true);
    TileMapViewer_ = Services_.NewSurface(*TileMapViewContainer_, false);
    TileMapViewScroll_ =
        Services_.NewScrollBar(*TileMapViewContainer_, ScrollBarOrientation::Vertical);
    HighlightTimer_ = Services_.NewTimer();
    PaletteHoverTimer_ = Services_.NewTimer();
    // Only the hover timer gets an interval here. The play timer's interval is set by the frame
    // player, where a nonzero value means playing.
    PaletteHoverTimer_->Interval(100);
    RecoveryTimer_ = Services_.NewTimer();
    PlayTimer_ = Services_.NewTimer();

    // Design-time places and colours; the layout sets the places at every resize.
    const std::int32_t face = Services_.TheSystemColors().ButtonFace();
    for (Surface* surface :
         {&client, TileViewContainer_.get(), TileViewer_.get(), FrameViewContainer_.get(),
          TileMapViewContainer_.get(), TileMapViewer_.get()}) {
        surface->BackColor(face);
        surface->Clear();
    }
    // The three containers stack in a column 159 pixels wide: tiles from 0 to 277, frames from 277
    // to 378, maps from 378 to 510.
    TileViewContainer_->Width(159);
    TileViewContainer_->Height(277);
    FrameViewContainer_->Top(277);
    FrameViewContainer_->Width(159);
    FrameViewContainer_->Height(101);
    TileMapViewContainer_->Top(378);
    TileMapViewContainer_->Width(159);
    TileMapViewContainer_->Height(132);
    for (ScrollBar* bar : {TileViewScroll_.get(), TileMapViewScroll_.get()}) {
        // The right edge of each bar sits at x = 155, 4 pixels in from the container's width. Each
        // bar is 4 pixels shorter than its container (273 of 277, 128 of 132), as the frame bar's
        // top of 97 minus its height is within 101.
        bar->Left(static_cast<std::int16_t>(155 - bar->Width()));
        bar->Height(bar == TileViewScroll_.get() ? 273 : 128);
    }
    FrameViewScroll_->Top(static_cast<std::int16_t>(97 - FrameViewScroll_->Height()));
    FrameViewScroll_->Width(155);

    // The menus must exist before ConnectEvents, which attaches the click handlers to them.
    CreateMenus();
    ConnectEvents();
}

MainForm::~MainForm() = default;

Surface& MainForm::FormSurface() {
    return Form_.Client();
}

void MainForm::Show() {
    // Loaded_ makes Form_Load run only on the first Show; later calls only show the window again.
    const bool starting = !Loaded_;
    if (starting) {
        Loaded_ = true;
        Form_Load();
    }
    Form_.Show();
    // The command-line folder is opened on the shown window, as if chosen with "&Open ...".
    if (starting) {
        OpenCommand_->OpenChosenFolder(StartFolder_);
    }
}

void MainForm::CreateMenus() {
    Platform& s = Services_;
    FileMenu_ = s.NewMenu("&File");
    FileOpen_ = s.NewMenuItem(*FileMenu_, "&Open ...", "Ctrl+O");
    FileOpenRecent_ = s.NewSubMenu(*FileMenu_, "Open &recent");
    // Each recent slot starts with an empty caption; ConnectEvents gives it the slot number i + 1.
    for (auto& item : FileRecent_) {
        item = s.NewMenuItem(*FileOpenRecent_, "", "");
    }
    FileMenuSep01_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileSave_ = s.NewMenuItem(*FileMenu_, "&Save", "Ctrl+S");
    FileSaveTo_ = s.NewMenuItem(*FileMenu_, "Save &to ...", "Ctrl+F2");
    FileRecover_ = s.NewMenuItem(*FileMenu_, "Re&cover unsaved edits ...", "");
    FileMenuSep02_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileExportTiles_ = s.NewMenuItem(*FileMenu_, "&Export tiles ...", "");
    FileImportTiles_ = s.NewMenuItem(*FileMenu_, "&Import tiles ...", "");
    FileImportArtwork_ = s.NewMenuItem(*FileMenu_, "Import &artwork ...", "");
    FileMenuSep03_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileQuit_ = s.NewMenuItem(*FileMenu_, "&Quit", "Ctrl+Q");
    EditMenu_ = s.NewMenu("&Edit");
    EditUndo_ = s.NewMenuItem(*EditMenu_, "&Undo", "Ctrl+Z");
    EditRedo_ = s.NewMenuItem(*EditMenu_, "&Redo", "Ctrl+Y; Ctrl+Shift+Z");
    TileMenu_ = s.NewMenu("&Tile");
    TileAddNew_ = s.NewMenuItem(*TileMenu_, "&Add new tile", "Ctrl+T");
    TileRemove_ = s.NewMenuItem(*TileMenu_, "&Remove tile", "Shift+Del");
    TileReduceColors_ = s.NewMenuItem(*TileMenu_, "Re&duce to 16 colors", "Ctrl+R");
    TileMapMenu_ = s.NewMenu("Tile&Map");
    TileMapAddNewFrame_ = s.NewMenuItem(*TileMapMenu_, "&Add new frame", "Ctrl+F");
    TileMapRemoveFrame_ = s.NewMenuItem(*TileMapMenu_, "&Remove frame", "Del");
    TileMapMoveFrameEarlier_ = s.NewMenuItem(*TileMapMenu_, "Move frame &earlier", "Ctrl+Left");
    TileMapMoveFrameLater_ = s.NewMenuItem(*TileMapMenu_, "Move frame &later", "Ctrl+Right");
    TileMapMenuSep01_ = s.NewMenuItem(*TileMapMenu_, "-", "");
    // Enter on the keypad and the main Return key alike.
    TileMapPlayFrames_ = s.NewMenuItem(*TileMapMenu_, "Pla&y frames", "Enter; Return");
    TileMapPlayFrames_->Checked(false);  // a command with a check mark, off until playing
    TileMapMenuSep02_ = s.NewMenuItem(*TileMapMenu_, "-", "");
    TileMapProperties_ = s.NewMenuItem(*TileMapMenu_, "&Properties ...", "Ctrl+P");
}

void MainForm::ConnectEvents() {
    Form_.OnResize([this] { Form_Resize(); });
    Form_.OnUnload([this] { Form_Unload(); });
    FormSurface().OnMouseMove([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        Form_MouseMove(Button, Shift, X, Y);
    });
    // The shift state is dropped here: the tools get only the button and the position.
    FormSurface().OnMouseDown([this](std::int16_t Button, std::int16_t, float X, float Y) {
        EditingTools_->MouseDown(Button, X, Y);
    });
    // A stroke runs from the press to the release of the button: what the release paints still
    // belongs to it, and the release ends its step.
    FormSurface().OnMouseUp([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        EndsStep(EditAction::Stroke, [&] { Form_MouseUp(Button, Shift, X, Y); });
    });
    FormSurface().OnMouseWheel([this](std::int16_t Notches, std::int16_t, float X, float Y) {
        MouseWheel_->Form_MouseWheel(Notches, X, Y);
    });
    FormSurface().OnMouseLeave([this] { Form_MouseLeave(); });
    // The handler's return value tells the window whether the key was used. False is returned for
    // keys held with a modifier, among others.
    Form_.OnKeyDown(
        [this](KeyCode Key, std::int16_t Shift) { return KeyCommands_->Form_KeyDown(Key, Shift); });
    PaletteHoverTimer_->OnTick([this] { PaletteHoverTimer_Timer(); });
    RecoveryTimer_->OnTick([this] { Recovery_->RecoveryTimer_Timer(); });

    TileViewer_->OnMouseDown([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        DragDrop_->TileViewer_MouseDown(Button, Shift, X, Y);
    });
    TileViewer_->OnMouseUp([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        // The drag helper sees the release before the tile view handles it as a click.
        DragDrop_->TileViewer_MouseUp();
        TileView_->TileViewer_MouseUp(Button, Shift, X, Y);
    });
    TileViewer_->OnMouseMove([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        DragDrop_->TileViewer_MouseMove(Button, Shift, X, Y);
        StatusLine_->OverTileView(X, Y);
    });
    TileViewer_->OnMouseLeave([this] { StatusLine_->Clear(); });
    // A wheel turned over either the viewer or its container scrolls the tile list.
    for (Surface* wheeled : {TileViewer_.get(), TileViewContainer_.get()}) {
        wheeled->OnMouseWheel([this](std::int16_t Notches, std::int16_t, float, float) {
            MouseWheel_->TileView_MouseWheel(Notches);
        });
    }
    TileViewer_->OnDragDrop([this](float X, float Y) { DragDrop_->TileViewer_DragDrop(X, Y); });
    FormSurface().OnDragOver([this](float X, float Y) { DragDrop_->Form_DragOver(X, Y); });
    FormSurface().OnDragDrop([this](float X, float Y) {
        // AsOneStep first closes whatever step is open, so the drop is never merged into an
        // earlier stroke.
        AsOneStep(EditAction::Drop, [&] { DragDrop_->Form_DragDrop(X, Y); });
    });
    FrameViewContainer_->OnDragOver(
        [this](float X, float Y) { DragDrop_->FrameView_DragOver(X, Y); });
    FrameViewContainer_->OnDragDrop([this](float X, float Y) {
        AsOneStep(EditAction::Drop, [&] { DragDrop_->FrameView_DragDrop(X, Y); });
    });
    TileViewScroll_->OnChange([this] { TileView_->TileViewScroll_Change(); });
    TileViewScroll_->OnScroll([this] { TileView_->TileViewScroll_Change(); });
    HighlightTimer_->OnTick([this] { TileView_->HighlightTimer_Timer(); });
    TileMapViewer_->OnMouseUp([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        TileMapView_->TileMapViewer_MouseUp(Button, Shift, X, Y);
    });
    TileMapViewer_->OnMouseMove(
        [this](std::int16_t, std::int16_t, float, float Y) { StatusLine_->OverTileMapList(Y); });
    TileMapViewer_->OnMouseLeave([this] { StatusLine_->Clear(); });
    for (Surface* wheeled : {TileMapViewer_.get(), TileMapViewContainer_.get()}) {
        wheeled->OnMouseWheel([this](std::int16_t Notches, std::int16_t, float, float) {
            MouseWheel_->TileMapView_MouseWheel(Notches);
        });
    }
    FrameViewContainer_->OnMouseWheel([this](std::int16_t Notches, std::int16_t, float, float) {
        MouseWheel_->FrameView_MouseWheel(Notches);
    });
    // Over the containers' own pixels (frames, captions, the space beside a short list) the
    // status line has nothing to tell.
    for (Surface* container :
         {TileViewContainer_.get(), FrameViewContainer_.get(), TileMapViewContainer_.get()}) {
        container->OnMouseMove(
            [this](std::int16_t, std::int16_t, float, float) { StatusLine_->Clear(); });
    }
    TileMapViewScroll_->OnChange([this] { TileMapView_->TileMapViewScroll_Change(); });
    TileMapViewScroll_->OnScroll([this] { TileMapView_->TileMapViewScroll_Change(); });
    FrameViewScroll_->OnChange([this] { FrameView_->FrameViewScroll_Change(); });
    FrameViewScroll_->OnScroll([this] { FrameView_->FrameViewScroll_Change(); });

    FileOpen_->OnClick([this] { OpenCommand_->FileOpen_Click(); });
    for (std::size_t i = 0; i < FileRecent_.size(); ++i) {
        // i is captured by value, so each entry reports its own slot, numbered from 1.
        FileRecent_[i]->OnClick([this, i] { OpenRecentCommand_->FileRecent_Click(i + 1); });
    }
    FileSave_->OnClick([this] { SaveCommand_->FileSave_Click(); });
    FileSaveTo_->OnClick([this] { SaveCommand_->FileSaveTo_Click(); });
    FileRecover_->OnClick([this] {
        AsOneStep(EditAction::Recover, [this] { RecoverCommand_->FileRecover_Click(); });
    });
    FileQuit_->OnClick([this] { FileQuit_Click(); });
    FileExportTiles_->OnClick([this] { TileSheetCommands_->FileExportTiles_Click(); });
    FileImportTiles_->OnClick([this] {
        AsOneStep(EditAction::Import, [this] { TileSheetCommands_->FileImportTiles_Click(); });
    });
    // Both redraw as an import does, and so do their undo and redo.
    FileImportArtwork_->OnClick([this] {
        AsOneStep(EditAction::Import, [this] { ArtworkCommands_->FileImportArtwork_Click(); });
    });
    TileReduceColors_->OnClick([this] {
        AsOneStep(EditAction::Import, [this] { ArtworkCommands_->TileReduceColors_Click(); });
    });
    // Undo and redo are not wrapped in a step: they move through the history rather than record an
    // action.
    EditUndo_->OnClick([this] { EditCommands_->EditUndo_Click(); });
    EditRedo_->OnClick([this] { EditCommands_->EditRedo_Click(); });
    // Each tile and frame command is a step of its own, so one undo takes back one menu command.
    TileAddNew_->OnClick(
        [this] { AsOneStep(EditAction::AddTile, [this] { TileCommands_->TileAddNew_Click(); }); });
    TileRemove_->OnClick([this] {
        AsOneStep(EditAction::RemoveTile, [this] { TileCommands_->TileRemove_Click(); });
    });
    TileMapAddNewFrame_->OnClick([this] {
        AsOneStep(EditAction::AddFrame, [this] { TileMapCommands_->TileMapAddNewFrame_Click(); });
    });
    TileMapRemoveFrame_->OnClick([this] {
        AsOneStep(EditAction::RemoveFrame,
                  [this] { TileMapCommands_->TileMapRemoveFrame_Click(); });
    });
    TileMapMoveFrameEarlier_->OnClick([this] {
        AsOneStep(EditAction::MoveFrame,
                  [this] { TileMapCommands_->TileMapMoveFrameEarlier_Click(); });
    });
    TileMapMoveFrameLater_->OnClick([this] {
        AsOneStep(EditAction::MoveFrame,
                  [this] { TileMapCommands_->TileMapMoveFrameLater_Click(); });
    });
    TileMapPlayFrames_->OnClick([this] { FramePlayer_->TileMapPlayFrames_Click(); });
    PlayTimer_->OnTick([this] { FramePlayer_->PlayTimer_Timer(); });
    TileMapProperties_->OnClick([this] { TileMapCommands_->TileMapProperties_Click(); });
}

void MainForm::AsOneStep(EditAction What, const std::function<void()>& Action) {
    // History_ is null before Form_Load and after Form_Unload; the action then runs with nothing
    // recorded.
    if (History_) {
        History_->CloseStep();
    }
    EndsStep(What, Action);
}

void MainForm::EndsStep(EditAction What, const std::function<void()>& Action) {
    // Closing also when the action throws: what it changed up to there is its step.
    struct StepEnd {
        EditHistory* History;
        EditAction What;
        ~StepEnd() {
            if (History != nullptr) {
                History->CloseStep(What);
            }
        }
    };
    // The guard is built before Action runs, so its destructor closes the step labelled What both
    // on return and on an exception.
    const StepEnd end{History_.get(), What};
    Action();
}

void MainForm::Form_Load() {
    VariableModule::CreateModelObjects();
    // The history is created after the models it watches and before its OnChange handler is set.
    History_ = std::make_unique<EditHistory>(VariableModule::Tiles, VariableModule::TileMaps);
    // An edit, an undo or redo, and an open all change the history, and each ends playing.
    History_->OnChange([this] {
        EditCommands_->UpdateMenu();
        Recovery_->DataChanged();
        FramePlayer_->Stop();
    });

    // Nothing is open yet, so the save, recover, export and import commands start disabled, as do
    // the Edit, Tile and Tile-map menus.
    FileSave_->Enabled(false);
    FileSaveTo_->Enabled(false);
    FileRecover_->Enabled(false);
    FileExportTiles_->Enabled(false);
    FileImportTiles_->Enabled(false);
    FileImportArtwork_->Enabled(false);
    EditMenu_->Enabled(false);
    // Sets Undo and Redo from the history just created, since OnChange fires only on later
    // changes.
    EditCommands_->UpdateMenu();
    TileMenu_->Enabled(false);
    TileMapMenu_->Enabled(false);
    OpenRecentCommand_->UpdateMenu();

    // Six greys spaced 51 apart, from black at 1 to white at 6.
    HighlightColors[1] = ScreenColor(0, 0, 0);
    HighlightColors[2] = ScreenColor(51, 51, 51);
    HighlightColors[3] = ScreenColor(102, 102, 102);
    HighlightColors[4] = ScreenColor(153, 153, 153);
    HighlightColors[5] = ScreenColor(204, 204, 204);
    HighlightColors[6] = ScreenColor(255, 255, 255);

    TileViewScroll_->Tag("");
    StatusLine_->Report(StatusTexts::OpenHint());

    PaletteClass& palette = *VariableModule::Palette;
    palette.DrawObject(&FormSurface());
    palette.ColorPickContainer(&lblColorPickContainer_);
    palette.PendingEvents([this] { Form_.ProcessPendingEvents(); });
    palette.MouseColor1(255);
    palette.MouseColor2(0);
    palette.SetSize(105, 300);

    // 1 is the tool number that KeyCommands passes for B, the pen.
    ActiveTool = 1;

    StandardFormFunctionsModule::SizeFormToScreen(Form_, Services_.TheScreen());
    StandardFormFunctionsModule::CenterForm(Form_, Services_.TheScreen());
    Form_.WindowState(FormState::Maximized);
}

void MainForm::Form_Resize() {
    if (Form_.WindowState() == FormState::Minimized) {
        return;
    }
    Form_.ProcessPendingEvents();
    LayoutWindow();
}

void MainForm::Form_Unload() {
    // What is not saved stays recoverable: the copy due is written before the data go.
    Recovery_->Finish();
    // The history goes before the models it was built over.
    History_.reset();
    VariableModule::ReleaseModelObjects();
    // The timers go with the window: no tick may reach the released model objects.
    HighlightTimer_->Interval(0);
    PaletteHoverTimer_->Interval(0);
    PlayTimer_->Interval(0);
}

// The palette panel sees every move and release first, then the tool strip and the tools.
void MainForm::Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    VariableModule::Palette->MouseMove(Button, Shift, X, Y);
    EditingTools_->MouseMove(Button, X, Y);
    StatusLine_->OverWindow(X, Y);
}

// Leaving the window surface, or going on to one of its views, counts as a move to a spot above
// and left of it, where there is neither the palette panel nor the edit view: the pen preview
// and the hover ring are erased.
void MainForm::Form_MouseLeave() {
    constexpr float kNowhere = -1;
    if (!VariableModule::Palette) {
        return;  // the window is closing: the models are gone
    }
    Form_MouseMove(0, 0, kNowhere, kNowhere);
}

void MainForm::Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    VariableModule::Palette->MouseUp(Button, Shift, X, Y);
    // A release over the tool strip picks a tool; the tools then see the same release.
    ToolStrip_->SelectToolAt(X, Y);
    EditingTools_->MouseUp(Button, X, Y);
}

void MainForm::PaletteHoverTimer_Timer() {
    // After Form_Unload sets the interval to 0, a tick still queued does nothing, so the released
    // palette is not touched.
    if (PaletteHoverTimer_->Interval() >= 1) {
        VariableModule::Palette->RefreshHover();
    }
}

void MainForm::LayoutWindow() {
    Layout_->LayoutWindow();
}
void MainForm::DrawToolStrip() {
    ToolStrip_->DrawToolStrip();
}
void MainForm::DrawEditView(bool Clear) {
    EditView_->DrawEditView(Clear);
}
void MainForm::RefreshTileView() {
    TileView_->RefreshTileView();
}
void MainForm::DrawViewerTile(std::int16_t TileIndex) {
    TileView_->DrawViewerTile(TileIndex);
}
void MainForm::ClearHighlight() {
    TileView_->ClearHighlight();
}
void MainForm::AddHighlight(std::int16_t TileIndex) {
    TileView_->AddHighlight(TileIndex);
}
void MainForm::StartHighlight() {
    TileView_->StartHighlight();
}
void MainForm::AnimateHighlight() {
    TileView_->AnimateHighlight();
}
void MainForm::DrawTileMapList() {
    TileMapView_->DrawTileMapList();
}
// A map selected anew, or a tile selected instead, ends playing.
void MainForm::DrawFrameView(std::int16_t MapIndex, bool NewSelection) {
    if (MapIndex == 0 || NewSelection) {
        FramePlayer_->Stop();
    }
    FrameView_->DrawFrameView(MapIndex, NewSelection);
}
void MainForm::ApplyTool(std::int16_t Button, std::int16_t X, std::int16_t Y, bool Released) {
    EditingTools_->ApplyTool(Button, X, Y, Released);
}
void MainForm::OpenGameData(const std::string& Folder) {
    OpenCommand_->OpenGameData(Folder);
}
void MainForm::SaveGameData(const std::string& Folder) {
    SaveCommand_->SaveGameData(Folder);
}

void MainForm::FileQuit_Click() {
    // Unloading the form runs Form_Unload through the handler set in ConnectEvents.
    Form_.Unload();
}

}  // namespace tessarine
