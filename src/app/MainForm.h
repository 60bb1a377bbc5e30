#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RecentFolders.h"
#include "platform/Label.h"

namespace tessarine {

class ArtworkCommands;
class DragDrop;
class EditCommands;
class EditHistory;
enum class EditAction : std::uint8_t;
class EditView;
class KeyCommands;
class MouseWheel;
class OpenRecentCommand;
class StatusLine;
class EditingTools;
class FramePlayer;
class FrameView;
class MenuItem;
class OpenCommand;
class Platform;
class RecoverCommand;
class RecoveryCopies;
class SaveCommand;
class TileCommands;
class TileMapCommands;
class TileSheetCommands;
class TileMapView;
class TileView;
class ToolStrip;
class WindowLayout;
class ScrollBar;
class Surface;
class Timer;
class Window;

// One tile cell of the edit view: the tile shown (1-based) and the cell's top-left corner on
// the window surface.
struct EditCell {
    std::int16_t Tile = 0;
    std::int16_t X = 0;
    std::int16_t Y = 0;
};

// The main window, the whole user interface: its controls, menus and state, start-up, and the
// wiring of the window events and menu commands to the views and commands, which live in files
// of their own (src/views, src/app) and reach the shared state through this class.
class MainForm {
  public:
    // Makes the controls and menus on the platform's main window. StartFolder is the game
    // folder given on the command line, "" when none was given.
    explicit MainForm(Platform& Services, std::string StartFolder = "");
    ~MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Runs the start-up sequence, then shows the window (which raises the first resize); the
    // first time, then opens StartFolder as if it had been chosen with "&Open ...".
    void Show();

    // The window and its controls.
    Window& Form() { return Form_; }
    Surface& FormSurface();
    Surface& TileViewContainer() { return *TileViewContainer_; }
    Surface& TileViewer() { return *TileViewer_; }
    ScrollBar& TileViewScroll() { return *TileViewScroll_; }
    Surface& FrameViewContainer() { return *FrameViewContainer_; }
    ScrollBar& FrameViewScroll() { return *FrameViewScroll_; }
    Surface& TileMapViewContainer() { return *TileMapViewContainer_; }
    Surface& TileMapViewer() { return *TileMapViewer_; }
    ScrollBar& TileMapViewScroll() { return *TileMapViewScroll_; }
    Timer& HighlightTimer() { return *HighlightTimer_; }
    Timer& PaletteHoverTimer() { return *PaletteHoverTimer_; }
    Timer& RecoveryTimer() { return *RecoveryTimer_; }
    Timer& PlayTimer() { return *PlayTimer_; }
    Label& lblPenContainer() { return lblPenContainer_; }
    Label& lblReplacerContainer() { return lblReplacerContainer_; }
    Label& lblColorPickContainer() { return lblColorPickContainer_; }

    MenuItem& FileMenu() { return *FileMenu_; }
    MenuItem& FileOpen() { return *FileOpen_; }
    MenuItem& FileOpenRecent() { return *FileOpenRecent_; }
    // The commands of "Open &recent", Position 1 to RecentFolders::MaxFolders.
    MenuItem& FileRecent(std::size_t Position) { return *FileRecent_.at(Position - 1); }
    MenuItem& FileMenuSep01() { return *FileMenuSep01_; }
    MenuItem& FileSave() { return *FileSave_; }
    MenuItem& FileSaveTo() { return *FileSaveTo_; }
    MenuItem& FileRecover() { return *FileRecover_; }
    MenuItem& FileMenuSep02() { return *FileMenuSep02_; }
    MenuItem& FileExportTiles() { return *FileExportTiles_; }
    MenuItem& FileImportTiles() { return *FileImportTiles_; }
    MenuItem& FileImportArtwork() { return *FileImportArtwork_; }
    MenuItem& FileMenuSep03() { return *FileMenuSep03_; }
    MenuItem& FileQuit() { return *FileQuit_; }
    MenuItem& EditMenu() { return *EditMenu_; }
    MenuItem& EditUndo() { return *EditUndo_; }
    MenuItem& EditRedo() { return *EditRedo_; }
    MenuItem& TileMenu() { return *TileMenu_; }
    MenuItem& TileAddNew() { return *TileAddNew_; }
    MenuItem& TileRemove() { return *TileRemove_; }
    MenuItem& TileReduceColors() { return *TileReduceColors_; }
    MenuItem& TileMapMenu() { return *TileMapMenu_; }
    MenuItem& TileMapAddNewFrame() { return *TileMapAddNewFrame_; }
    MenuItem& TileMapRemoveFrame() { return *TileMapRemoveFrame_; }
    MenuItem& TileMapMoveFrameEarlier() { return *TileMapMoveFrameEarlier_; }
    MenuItem& TileMapMoveFrameLater() { return *TileMapMoveFrameLater_; }
    MenuItem& TileMapMenuSep01() { return *TileMapMenuSep01_; }
    MenuItem& TileMapPlayFrames() { return *TileMapPlayFrames_; }
    MenuItem& TileMapMenuSep02() { return *TileMapMenuSep02_; }
    MenuItem& TileMapProperties() { return *TileMapProperties_; }

    Platform& Services() { return Services_; }
    // The game folder given on the command line; "" when none was given.
    const std::string& StartFolder() const { return StartFolder_; }

    // State of the main window. Lists keep position i (1-based) at element i - 1;
    // HighlightColors keeps entry i at element i (element 0 unused).
    std::int16_t ActiveTool = 0;
    std::int16_t SelectedTile = 0;
    std::int16_t SelectedTileMap = 0;
    std::int16_t HighlightPhase = 0;
    std::array<std::int32_t, 7> HighlightColors{};
    std::int16_t HighlightCount = 0;
    std::vector<std::int16_t> HighlightTiles;
    std::int16_t EditLeft = 0;
    std::int16_t EditTop = 0;
    std::int16_t EditRight = 0;
    std::int16_t EditBottom = 0;
    std::int16_t EditZoom = 0;
    std::int16_t EditCellCount = 0;
    std::vector<EditCell> EditCells;
    std::int16_t HoverCell = 0;
    std::int16_t HoverX = 0;
    std::int16_t HoverY = 0;
    std::int16_t PreviewCell = 0;
    std::int16_t PreviewX = 0;
    std::int16_t PreviewY = 0;
    std::int16_t DropCell = 0;
    std::int16_t DragTile = 0;
    std::string GameFolder;

    // The routines the views and commands call on each other, by their names; each forwards to
    // the part that owns it.
    void LayoutWindow();                                           // app/WindowLayout
    void DrawToolStrip();                                          // views/ToolStrip
    void DrawEditView(bool Clear);                                 // views/EditView
    void RefreshTileView();                                        // views/TileView
    void DrawViewerTile(std::int16_t TileIndex);                   // views/TileView
    void ClearHighlight();                                         // views/TileView
    void AddHighlight(std::int16_t TileIndex);                     // views/TileView
    void StartHighlight();                                         // views/TileView
    void AnimateHighlight();                                       // views/TileView
    void DrawTileMapList();                                        // views/TileMapView
    void DrawFrameView(std::int16_t MapIndex, bool NewSelection);  // views/FrameView
    void ApplyTool(std::int16_t Button, std::int16_t X, std::int16_t Y,
                   bool Released);                 // views/EditingTools
    void OpenGameData(const std::string& Folder);  // app/OpenCommand
    void SaveGameData(const std::string& Folder);  // app/SaveCommand

    // The parts themselves, for the parts that work together and for tests.
    WindowLayout& TheLayout() { return *Layout_; }
    ToolStrip& TheToolStrip() { return *ToolStrip_; }
    EditView& TheEditView() { return *EditView_; }
    TileView& TheTileView() { return *TileView_; }
    TileMapView& TheTileMapView() { return *TileMapView_; }
    FrameView& TheFrameView() { return *FrameView_; }
    EditingTools& TheEditingTools() { return *EditingTools_; }
    DragDrop& TheDragDrop() { return *DragDrop_; }
    OpenCommand& TheOpenCommand() { return *OpenCommand_; }
    SaveCommand& TheSaveCommand() { return *SaveCommand_; }
    TileCommands& TheTileCommands() { return *TileCommands_; }
    EditCommands& TheEditCommands() { return *EditCommands_; }
    TileSheetCommands& TheTileSheetCommands() { return *TileSheetCommands_; }
    ArtworkCommands& TheArtworkCommands() { return *ArtworkCommands_; }
    RecoverCommand& TheRecoverCommand() { return *RecoverCommand_; }
    RecoveryCopies& TheRecoveryCopies() { return *Recovery_; }
    OpenRecentCommand& TheOpenRecentCommand() { return *OpenRecentCommand_; }
    KeyCommands& TheKeyCommands() { return *KeyCommands_; }
    MouseWheel& TheMouseWheel() { return *MouseWheel_; }
    StatusLine& TheStatusLine() { return *StatusLine_; }
    TileMapCommands& TheTileMapCommands() { return *TileMapCommands_; }
    FramePlayer& TheFramePlayer() { return *FramePlayer_; }
    // The undo history of the tiles and tile maps; it exists from start-up to unloading.
    EditHistory& History() { return *History_; }

  private:
    void CreateMenus();
    void ConnectEvents();
    // Runs a user action as one step of the history: what it changes, and nothing before it.
    // What names the action, for redrawing the step when it is undone or redone.
    void AsOneStep(EditAction What, const std::function<void()>& Action);
    // Runs the action that ends the step being recorded (a button release ends its stroke).
    void EndsStep(EditAction What, const std::function<void()>& Action);

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseLeave();
    void PaletteHoverTimer_Timer();

    void FileQuit_Click();

    Platform& Services_;
    Window& Form_;
    std::string StartFolder_;
    bool Loaded_ = false;

    // Declared parents first: they are destroyed after their children.
    std::unique_ptr<Surface> TileViewContainer_;
    std::unique_ptr<Surface> TileViewer_;
    std::unique_ptr<ScrollBar> TileViewScroll_;
    std::unique_ptr<Surface> FrameViewContainer_;
    std::unique_ptr<ScrollBar> FrameViewScroll_;
    std::unique_ptr<Surface> TileMapViewContainer_;
    std::unique_ptr<Surface> TileMapViewer_;
    std::unique_ptr<ScrollBar> TileMapViewScroll_;
    std::unique_ptr<Timer> HighlightTimer_;
    std::unique_ptr<Timer> PaletteHoverTimer_;
    std::unique_ptr<Timer> RecoveryTimer_;
    std::unique_ptr<Timer> PlayTimer_;
    Label lblPenContainer_;
    Label lblReplacerContainer_;
    Label lblColorPickContainer_;

    std::unique_ptr<MenuItem> FileMenu_;
    std::unique_ptr<MenuItem> FileOpen_;
    std::unique_ptr<MenuItem> FileOpenRecent_;
    std::array<std::unique_ptr<MenuItem>, RecentFolders::MaxFolders> FileRecent_;
    std::unique_ptr<MenuItem> FileMenuSep01_;
    std::unique_ptr<MenuItem> FileSave_;
    std::unique_ptr<MenuItem> FileSaveTo_;
    std::unique_ptr<MenuItem> FileRecover_;
    std::unique_ptr<MenuItem> FileMenuSep02_;
    std::unique_ptr<MenuItem> FileExportTiles_;
    std::unique_ptr<MenuItem> FileImportTiles_;
    std::unique_ptr<MenuItem> FileImportArtwork_;
    std::unique_ptr<MenuItem> FileMenuSep03_;
    std::unique_ptr<MenuItem> FileQuit_;
    std::unique_ptr<MenuItem> EditMenu_;
    std::unique_ptr<MenuItem> EditUndo_;
    std::unique_ptr<MenuItem> EditRedo_;
    std::unique_ptr<MenuItem> TileMenu_;
    std::unique_ptr<MenuItem> TileAddNew_;
    std::unique_ptr<MenuItem> TileRemove_;
    std::unique_ptr<MenuItem> TileReduceColors_;
    std::unique_ptr<MenuItem> TileMapMenu_;
    std::unique_ptr<MenuItem> TileMapAddNewFrame_;
    std::unique_ptr<MenuItem> TileMapRemoveFrame_;
    std::unique_ptr<MenuItem> TileMapMoveFrameEarlier_;
    std::unique_ptr<MenuItem> TileMapMoveFrameLater_;
    std::unique_ptr<MenuItem> TileMapMenuSep01_;
    std::unique_ptr<MenuItem> TileMapPlayFrames_;
    std::unique_ptr<MenuItem> TileMapMenuSep02_;
    std::unique_ptr<MenuItem> TileMapProperties_;

    std::unique_ptr<WindowLayout> Layout_;
    std::unique_ptr<ToolStrip> ToolStrip_;
    std::unique_ptr<EditView> EditView_;
    std::unique_ptr<TileView> TileView_;
    std::unique_ptr<TileMapView> TileMapView_;
    std::unique_ptr<FrameView> FrameView_;
    std::unique_ptr<EditingTools> EditingTools_;
    std::unique_ptr<DragDrop> DragDrop_;
    std::unique_ptr<OpenCommand> OpenCommand_;
    std::unique_ptr<SaveCommand> SaveCommand_;
    std::unique_ptr<TileCommands> TileCommands_;
    std::unique_ptr<EditCommands> EditCommands_;
    std::unique_ptr<TileSheetCommands> TileSheetCommands_;
    std::unique_ptr<ArtworkCommands> ArtworkCommands_;
    std::unique_ptr<OpenRecentCommand> OpenRecentCommand_;
    std::unique_ptr<KeyCommands> KeyCommands_;
    std::unique_ptr<MouseWheel> MouseWheel_;
    std::unique_ptr<StatusLine> StatusLine_;
    std::unique_ptr<TileMapCommands> TileMapCommands_;
    std::unique_ptr<FramePlayer> FramePlayer_;
    std::unique_ptr<EditHistory> History_;
    std::unique_ptr<RecoverCommand> RecoverCommand_;
    std::unique_ptr<RecoveryCopies> Recovery_;
};

}  // namespace tessarine
