#include "app/MainForm.h"

#include "app/StandardFormFunctionsModule.h"
#include "app/VariableModule.h"
#include "platform/CursorPictures.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScreenColor.h"
#include "platform/ScrollBar.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace tessarine {

MainForm::MainForm(Platform& Services, std::string StartFolder)
    : Services_(Services),
      Form_(Services.MainWindow()),
      StartFolder_(std::move(StartFolder)),
      lblPenContainer_(CursorPictures::Pen()),
      lblReplacerContainer_(CursorPictures::Replacer()),
      lblColorPickContainer_(CursorPictures::ColorPick()) {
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
    if (!Loaded_) {
        Loaded_ = true;
        Form_Load();
    }
    Form_.Show();
}

void MainForm::CreateMenus() {
    Platform& s = Services_;
    FileMenu_ = s.NewMenu("&File");
    FileOpen_ = s.NewMenuItem(*FileMenu_, "&Open ...", "Ctrl+O");
    FileMenuSep01_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileSave_ = s.NewMenuItem(*FileMenu_, "&Save", "Ctrl+S");
    FileSaveTo_ = s.NewMenuItem(*FileMenu_, "Save &to ...", "Ctrl+F2");
    FileMenuSep02_ = s.NewMenuItem(*FileMenu_, "-", "");
    FileQuit_ = s.NewMenuItem(*FileMenu_, "&Quit", "Ctrl+Q");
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
    FormSurface().OnMouseUp([this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        Form_MouseUp(Button, Shift, X, Y);
    });
    PaletteHoverTimer_->OnTick([this] { PaletteHoverTimer_Timer(); });
    FileQuit_->OnClick([this] { FileQuit_Click(); });
    TileMapAddNewFrame_->OnClick([this] { TileMapAddNewFrame_Click(); });
    TileMapRemoveFrame_->OnClick([this] { TileMapRemoveFrame_Click(); });
    TileMapProperties_->OnClick([this] { TileMapProperties_Click(); });
}

void MainForm::Form_Load() {
    VariableModule::CreateModelObjects();

    FileSave_->Enabled(false);
    FileSaveTo_->Enabled(false);
    TileMenu_->Enabled(false);
    TileMapMenu_->Enabled(false);

    HighlightColors[1] = ScreenColor(0, 0, 0);
    HighlightColors[2] = ScreenColor(51, 51, 51);
    HighlightColors[3] = ScreenColor(102, 102, 102);
    HighlightColors[4] = ScreenColor(153, 153, 153);
    HighlightColors[5] = ScreenColor(204, 204, 204);
    HighlightColors[6] = ScreenColor(255, 255, 255);

    TileViewScroll_->Tag("");

    PaletteClass& palette = *VariableModule::Palette;
    palette.DrawObject(&FormSurface());
    palette.ColorPickContainer(&lblColorPickContainer_);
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
    VariableModule::ReleaseModelObjects();
    // The timers go with the window: no tick may reach the released model objects.
    HighlightTimer_->Interval(0);
    PaletteHoverTimer_->Interval(0);
}

void MainForm::Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    VariableModule::Palette->MouseMove(Button, Shift, X, Y);
}

void MainForm::Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    VariableModule::Palette->MouseUp(Button, Shift, X, Y);
}

void MainForm::PaletteHoverTimer_Timer() {
    if (PaletteHoverTimer_->Interval() >= 1) {
        VariableModule::Palette->RefreshHover();
    }
}

// The controls keep their design-time places until the layout routine is written.
void MainForm::LayoutWindow() {}

void MainForm::FileQuit_Click() {
    Form_.Unload();
}

// The tile map commands are offered but change nothing.
void MainForm::TileMapAddNewFrame_Click() {}
void MainForm::TileMapRemoveFrame_Click() {}
void MainForm::TileMapProperties_Click() {}

}  // namespace tessarine
