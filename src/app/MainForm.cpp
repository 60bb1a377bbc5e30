#include "app/MainForm.h"

#include "app/EditCommands.h"
#include "app/OpenCommand.h"
#include "app/SaveCommand.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/StatusTexts.h"
#include "app/TileCommands.h"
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
#include "views/TileMapView.h"
#include "views/TileView.h"
#include "views/ToolStrip.h"

namespace tessarine {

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
      TileSheetCommands_(std::make_unique<TileSheetCommands>(*this)) {
    Form_.Caption("Tessarine ...");
    Surface& client = Form_.Client();
    TileViewContainer_ = Services_.NewSurface(client, true);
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
    PaletteHoverTimer_->Interval(100);

    // Design-time places and colours; the layout sets the places at every resize.
    const std::int32_t face = Services_.TheSystemColors().ButtonFace();
    for (Surface* surface :
         {&client, TileViewContainer_.get(), TileViewer_.get(), FrameViewContainer_.get(),
          TileMapViewContainer_.get(), TileMapViewer_.get()}) {
        surface->BackColor(face);
        surface->Clear();
    }
    TileViewContainer_->Width(159);
    TileViewContainer_->Height(277);
    FrameViewContainer_->Top(277);
    FrameViewContainer_->Width(159);
    FrameViewContainer_->Height(101);
    TileMapViewContainer_->Top(378);
    TileMapViewContainer_->Width(159);
    TileMapViewContainer_->Height(132);
    for (ScrollBar* bar : {TileViewScroll_.get(), TileMapViewScroll_.get()}) {
        bar->Left(static_cast<std::int16_t>(155 - bar->Width()));
        bar->Height(bar == TileViewScroll_.get() ? 273 : 128);
    }
    FrameViewScroll_->Top(static_cast<std::int16_t>(97 - FrameViewScroll_->Height()));
    FrameViewScroll_->Width(155);

    CreateMenus();
    ConnectEvents();
}

MainForm::~MainForm() = default;

Surface& MainForm::FormSurface() {
    return Form_.Client();
}

void MainForm::Show() {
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
    FileMenuSep01_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileSave_ = s.NewMenuItem(*FileMenu_, "&Save", "Ctrl+S");
    FileSaveTo_ = s.NewMenuItem(*FileMenu_, "Save &to ...", "Ctrl+F2");
    FileMenuSep02_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileExportTiles_ = s.NewMenuItem(*FileMenu_, "&Export tiles ...", "");
    FileImportTiles_ = s.NewMenuItem(*FileMenu_, "&Import tiles ...", "");
    FileMenuSep03_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileQuit_ = s.NewMenuItem(*FileMenu_, "&Quit", "Ctrl+Q");
    EditMenu_ = s.NewMenu("&Edit");
    EditUndo_ = s.NewMenuItem(*EditMenu_, "&Undo", "Ctrl+Z");
    EditRedo_ = s.NewMenuItem(*EditMenu_, "&Redo", "Ctrl+Y; Ctrl+Shift+Z");
    TileMenu_ = s.NewMenu("&Tile");
    TileAddNew_ = s.NewMenuItem(*TileMenu_, "&Add new tile", "Ctrl+T");
    TileRemove_ = s.NewMenuItem(*TileMenu_, "&Remove tile", "Shift+Del");
    TileMapMenu_ = s.NewMenu("Tile&Map");
    TileMapAddNewFrame_ = s.NewMenuItem(*TileMapMenu_, "&Add new frame", "Ctrl+F");
    TileMapRemoveFrame_ = s.NewMenuItem(*TileMapMenu_, "&Remove frame", "Del");
    TileMapMenuSep01_ = s.NewMenuItem(*TileMapMenu_, "-", "");
    TileMapProperties_ = s.NewMenuItem(*TileMapMenu_, "&Properties ...", "Ctrl+P");
}

void MainForm::ConnectEvents() {
    Form_.OnResize([this] { Form_Resize(); });
    Form_.OnUnload([this] { Form_Unload(); });
    FormSurface().OnMouseMove([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        Form_MouseMove(Button, Shift, X, Y);
    });
    FormSurface().OnMouseDown([this](std::int16_t Button, std::int16_t, float X, float Y) {
        EditingTools_->MouseDown(Button, X, Y);
    });
    // A stroke runs from the press to the release of the button: what the release paints still
    // belongs to it, and the release ends its step.
    FormSurface().OnMouseUp([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        EndsStep(EditAction::Stroke, [&] { Form_MouseUp(Button, Shift, X, Y); });
    });
    PaletteHoverTimer_->OnTick([this] { PaletteHoverTimer_Timer(); });

    TileViewer_->OnMouseDown([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        DragDrop_->TileViewer_MouseDown(Button, Shift, X, Y);
    });
    TileViewer_->OnMouseUp([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        DragDrop_->TileViewer_MouseUp();
        TileView_->TileViewer_MouseUp(Button, Shift, X, Y);
    });
    TileViewer_->OnMouseMove([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        DragDrop_->TileViewer_MouseMove(Button, Shift, X, Y);
    });
    TileViewer_->OnDragDrop([this](float X, float Y) { DragDrop_->TileViewer_DragDrop(X, Y); });
    FormSurface().OnDragOver([this](float X, float Y) { DragDrop_->Form_DragOver(X, Y); });
    FormSurface().OnDragDrop([this](float X, float Y) {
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
    TileMapViewScroll_->OnChange([this] { TileMapView_->TileMapViewScroll_Change(); });
    TileMapViewScroll_->OnScroll([this] { TileMapView_->TileMapViewScroll_Change(); });
    FrameViewScroll_->OnChange([this] { FrameView_->FrameViewScroll_Change(); });
    FrameViewScroll_->OnScroll([this] { FrameView_->FrameViewScroll_Change(); });

    FileOpen_->OnClick([this] { OpenCommand_->FileOpen_Click(); });
    FileSave_->OnClick([this] { SaveCommand_->FileSave_Click(); });
    FileSaveTo_->OnClick([this] { SaveCommand_->FileSaveTo_Click(); });
    FileQuit_->OnClick([this] { FileQuit_Click(); });
    FileExportTiles_->OnClick([this] { TileSheetCommands_->FileExportTiles_Click(); });
    FileImportTiles_->OnClick([this] {
        AsOneStep(EditAction::Import, [this] { TileSheetCommands_->FileImportTiles_Click(); });
    });
    EditUndo_->OnClick([this] { EditCommands_->EditUndo_Click(); });
    EditRedo_->OnClick([this] { EditCommands_->EditRedo_Click(); });
    TileAddNew_->OnClick(
        [this] { AsOneStep(EditAction::AddTile, [this] { TileCommands_->TileAddNew_Click(); }); });
    TileRemove_->OnClick([this] {
        AsOneStep(EditAction::RemoveTile, [this] { TileCommands_->TileRemove_Click(); });
    });
    TileMapAddNewFrame_->OnClick([this] { TileMapAddNewFrame_Click(); });
    TileMapRemoveFrame_->OnClick([this] { TileMapRemoveFrame_Click(); });
    TileMapProperties_->OnClick([this] { TileMapProperties_Click(); });
}

void MainForm::AsOneStep(EditAction What, const std::function<void()>& Action) {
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
    const StepEnd end{History_.get(), What};
    Action();
}

void MainForm::Form_Load() {
    VariableModule::CreateModelObjects();
    History_ = std::make_unique<EditHistory>(VariableModule::Tiles, VariableModule::TileMaps);
    History_->OnChange([this] { EditCommands_->UpdateMenu(); });

    FileSave_->Enabled(false);
    FileSaveTo_->Enabled(false);
    FileExportTiles_->Enabled(false);
    FileImportTiles_->Enabled(false);
    EditMenu_->Enabled(false);
    EditCommands_->UpdateMenu();
    TileMenu_->Enabled(false);
    TileMapMenu_->Enabled(false);

    HighlightColors[1] = ScreenColor(0, 0, 0);
    HighlightColors[2] = ScreenColor(51, 51, 51);
    HighlightColors[3] = ScreenColor(102, 102, 102);
    HighlightColors[4] = ScreenColor(153, 153, 153);
    HighlightColors[5] = ScreenColor(204, 204, 204);
    HighlightColors[6] = ScreenColor(255, 255, 255);

    TileViewScroll_->Tag("");
    Form_.StatusText(StatusTexts::OpenHint());

    PaletteClass& palette = *VariableModule::Palette;
    palette.DrawObject(&FormSurface());
    palette.ColorPickContainer(&lblColorPickContainer_);
    palette.PendingEvents([this] { Form_.ProcessPendingEvents(); });
    palette.MouseColor1(255);
    palette.MouseColor2(0);
    palette.SetSize(105, 300);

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
    History_.reset();
    VariableModule::ReleaseModelObjects();
    // The timers go with the window: no tick may reach the released model objects.
    HighlightTimer_->Interval(0);
    PaletteHoverTimer_->Interval(0);
}

// The palette panel sees every move and release first, then the tool strip and the tools.
void MainForm::Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    VariableModule::Palette->MouseMove(Button, Shift, X, Y);
    ToolStrip_->NameToolAt(X, Y);
    EditingTools_->MouseMove(Button, X, Y);
}

void MainForm::Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    VariableModule::Palette->MouseUp(Button, Shift, X, Y);
    ToolStrip_->SelectToolAt(X, Y);
    EditingTools_->MouseUp(Button, X, Y);
}

void MainForm::PaletteHoverTimer_Timer() {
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
void MainForm::DrawFrameView(std::int16_t MapIndex, bool NewSelection) {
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
    Form_.Unload();
}

// The tile map commands are offered but change nothing.
void MainForm::TileMapAddNewFrame_Click() {}
void MainForm::TileMapRemoveFrame_Click() {}
void MainForm::TileMapProperties_Click() {}

}  // namespace tessarine
