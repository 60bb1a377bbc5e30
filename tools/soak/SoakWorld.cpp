/*
 * Builds the world a soak run acts on: a scratch folder of game folders, in-memory tile sheets,
 * the main window on a SoakPlatform, and the lists of answers the folder and file pickers can
 * give. Perform turns a SoakAction into the call the window system would make, choosing its
 * surface, scroll bar, timer or menu command by index into the platform's lists, and drops actions
 * the user could not take. Snapshot reads the shared tile and tile map models for SoakChecks to
 * compare.
 */
#include "SoakWorld.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>

#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/FileService.h"
#include "platform/KeyCode.h"
#include "platform/ScreenColor.h"
#include "platform/Window.h"
#include "tiles/TileSheet.h"

namespace tessarine::soak {
namespace {

namespace fs = std::filesystem;

std::filesystem::path NewRoot() {
    // Counts the worlds made in this process so each gets its own folder, while the process id
    // keeps concurrent runs apart.
    static std::atomic<int> made{0};
    // A memory file system where there is one: every save flushes to disk, and the soak saves
    // often.
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("tessarine-soak-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

// A tile of Colors colours, each pixel p taking colour First + p % Colors.
std::string TileOfColors(int Colors, int First) {
    // Every tile is 256 one-byte pixels; with Colors 3 and First 9 they run 9, 10, 11, 9, 10, 11
    // and so on.
    std::string tile(256, '\0');
    for (std::size_t p = 0; p < tile.size(); ++p) {
        tile[p] = static_cast<char>(First + static_cast<int>(p) % Colors);
    }
    return tile;
}

PixelImage SheetOf(const std::vector<std::string>& Tiles) {
    TilesClass set;
    TileSheet::Replace(set, Tiles);
    return TileSheet::Export(set, *VariableModule::Palette);
}

}  // namespace

SoakWorld::SoakWorld() : Root_(NewRoot()) {
    // Clears anything left at the same path before the game folders are written.
    fs::remove_all(Root_);
    fs::create_directories(Root_);
    MakeGameFolders();
    Form_ = std::make_unique<MainForm>(Platform_);
    Form_->Show();
    MakeSheets();
}

SoakWorld::~SoakWorld() {
    // The window is destroyed before its folders are removed; the error_code overload reports
    // removal errors into ignored instead of throwing from the destructor.
    Form_.reset();
    std::error_code ignored;
    fs::remove_all(Root_, ignored);
}

// Two good folders, then folders an open must refuse or warn about, and the user cancelling.
void SoakWorld::MakeGameFolders() {
    DemoGameFolder(40).Write(Root_ / "work");
    DemoGameFolder(9).Write(Root_ / "other");
    DemoGameFolder(5).Write(Root_ / "save-to");
    fs::create_directories(Root_ / "no-archive");
    fs::create_directories(Root_ / "empty-archive");
    // An archive file that exists but holds zero bytes.
    FileService::WriteBinaryFile(Root_ / "empty-archive" / "DUNE.PAK", "");
    DemoGameFolder::WriteArchive(
        Root_ / "bad-tiles",
        {{"ICON.ICN", "FORM not a tile file"}, {"ICON.MAP", DemoGameFolder(3).TileMapFile()}});
    fs::create_directories(Root_ / "bad-archive");
    // The length 6 is given explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    FileService::WriteBinaryFile(Root_ / "bad-archive" / "DUNE.PAK",
                                 std::string("\x10\0\0\0AB", 6));
    // The order fixes what an action's FolderAnswer index selects: 0 is work, which FirstFolder
    // returns, then the others as listed, then a folder never created and "" for cancelling.
    for (const char* name :
         {"work", "other", "save-to", "no-archive", "empty-archive", "bad-tiles", "bad-archive"}) {
        FolderAnswers_.push_back((Root_ / name).string());
    }
    FolderAnswers_.push_back((Root_ / "missing").string());
    FolderAnswers_.push_back("");
}

// Sheets a user brings: good ones, one of too many colours per tile, and ones the import
// refuses (wrong size, a colour off the palette, more tiles than the tile file holds).
void SoakWorld::MakeSheets() {
    auto& files = Platform_.Images().Files();
    std::vector<std::string> good;
    std::vector<std::string> colourful;
    for (int t = 0; t < 30; ++t) {
        // Good tiles use 1 to 16 colours (t = 15 gives 16 colours starting at 1 + 105 = 106), the
        // colourful ones 17 to 46.
        good.push_back(TileOfColors(1 + t % 16, 1 + (7 * t) % 200));
        colourful.push_back(TileOfColors(17 + t, 1 + t));
    }
    files["/sheets/good.png"] = SheetOf(good);
    files["/sheets/colourful.png"] = SheetOf(colourful);
    // 512 copies of one three-colour tile.
    files["/sheets/many.png"] = SheetOf(std::vector<std::string>(512, TileOfColors(3, 9)));
    PixelImage wide = SheetOf(good);
    wide.Width = 200;
    files["/sheets/wide.png"] = wide;
    PixelImage off;
    off.Width = 256;
    off.Height = 16;
    off.Colors.assign(256 * 16, ScreenColor(1, 2, 3));
    files["/sheets/off-palette.png"] = off;
    // Index order again fixes what an action's FileAnswer picks; export.png and missing.png have
    // no entry in Files at this point, and "" is the user cancelling.
    FileAnswers_ = {"/sheets/good.png",        "/sheets/colourful.png",
                    "/sheets/many.png",        "/sheets/wide.png",
                    "/sheets/off-palette.png", "/sheets/export.png",
                    "/sheets/missing.png",     ""};
}

std::vector<MemorySurface*> SoakWorld::Targets() {
    // The window's own client surface comes first, so index 0 reaches it even before any other
    // surface exists.
    std::vector<MemorySurface*> targets{&Platform_.Form().ClientSurface()};
    targets.insert(targets.end(), Platform_.Surfaces().begin(), Platform_.Surfaces().end());
    return targets;
}

void SoakWorld::Perform(const SoakAction& Action) {
    switch (Action.Kind) {
        case ActionKind::Move:
        case ActionKind::Release:
        case ActionKind::Press:
        case ActionKind::Wheel:
        case ActionKind::Leave:
            Point(Action);
            break;
        case ActionKind::Key:
            Platform_.Form().KeyDown(static_cast<KeyCode>(Action.A), Action.Button);
            break;
        case ActionKind::DragTile:
            Drag(Action);
            break;
        case ActionKind::ScrollDrag: {
            const auto& bars = Platform_.ScrollBars();
            // Target wraps around the list, so any recorded index names a bar; a disabled bar is
            // passed over, as the user could not drag it.
            MemoryScrollBar& bar = *bars[Action.Target % bars.size()];
            if (bar.Enabled()) {
                bar.Drag(static_cast<std::int16_t>(Action.A));
            }
            break;
        }
        case ActionKind::Tick: {
            const auto& timers = Platform_.Timers();
            timers[Action.Target % timers.size()]->Tick();
            break;
        }
        case ActionKind::Menu:
            Choose(Action);
            break;
        case ActionKind::Resize:
            Place(Action);
            break;
    }
}

// The window system delivers the pointer only to a shown surface, and without a button held
// only while the pointer is over it; a held button keeps it delivering beyond the edges.
void SoakWorld::Point(const SoakAction& Action) {
    const auto targets = Targets();
    MemorySurface& surface = *targets[Action.Target % targets.size()];
    const bool inside =
        Action.X >= 0 && Action.Y >= 0 && Action.X < surface.Width() && Action.Y < surface.Height();
    // Press and Wheel carry the button being pressed rather than one held, so they never count as
    // held: a Move with button 1 at X = -5 reaches the surface, one with button 0 there does not.
    const bool held =
        Action.Button != 0 && Action.Kind != ActionKind::Press && Action.Kind != ActionKind::Wheel;
    // Leave reaches any shown surface wherever the pointer is; a hidden surface receives nothing.
    if (!surface.Visible() || (!held && !inside && Action.Kind != ActionKind::Leave)) {
        return;
    }
    switch (Action.Kind) {
        case ActionKind::Move:
            surface.MouseMove(Action.Button, 0, Action.X, Action.Y);
            break;
        case ActionKind::Press:
            surface.MouseDown(Action.Button, 0, Action.X, Action.Y);
            break;
        case ActionKind::Wheel:
            surface.MouseWheel(Action.A, 0, Action.X, Action.Y);
            break;
        case ActionKind::Leave:
            surface.MouseLeave();
            break;
        default:
            // Release is the only pointer kind left for the default case.
            surface.MouseUp(Action.Button, 0, Action.X, Action.Y);
            break;
    }
}

// A left-button move over the tile view; when it starts a drag, the toolkit's drag loop
// delivers drag-overs and the drop (or nothing, for a drag let go outside) before it returns.
void SoakWorld::Drag(const SoakAction& Action) {
    MemorySurface& viewer = dynamic_cast<MemorySurface&>(Form_->TileViewer());
    if (!viewer.Visible()) {
        return;
    }
    // DragsStarted tells whether this move began a drag; if it did not, the action ends with the
    // move.
    const int before = viewer.DragsStarted();
    viewer.MouseMove(1, 0, Action.X, Action.Y);
    if (viewer.DragsStarted() == before) {
        return;
    }
    // An even Target ends the drag over the window surface, an odd one back over the tile view.
    MemorySurface& target = Action.Target % 2 == 0 ? Platform_.Form().ClientSurface() : viewer;
    // From X 10 to X2 50 the drag passes over 30, then reaches 50.
    target.DragOver((Action.X + Action.X2) / 2, (Action.Y + Action.Y2) / 2);
    target.DragOver(Action.X2, Action.Y2);
    // Any other button lets the drag end without a drop.
    if (Action.Button == 1) {
        target.Drop(Action.X2, Action.Y2);
    }
}

void SoakWorld::Choose(const SoakAction& Action) {
    const auto& commands = Platform_.Commands();
    // Captions are compared in portable form, so a recorded command naming the scratch folder
    // matches this run's item.
    const auto found = std::find_if(commands.begin(), commands.end(), [&](const MemoryMenuItem* c) {
        return Portable(c->Caption()) == Action.Command;
    });
    if (found == commands.end() || !(*found)->Usable()) {
        return;
    }
    const auto answer = [](const std::vector<std::string>& Answers, std::size_t Index) {
        // An index past the list gives "", the user cancelling.
        return Index < Answers.size() ? Answers[Index] : std::string();
    };
    Platform_.Script().AnswerFolder(answer(FolderAnswers_, Action.FolderAnswer()));
    Platform_.Script().AnswerFile(answer(FileAnswers_, Action.FileAnswer()));
    Platform_.Script().AnswerQuestion(Action.QuestionAnswer());
    (*found)->Click();
    // Answers the command did not use are dropped, so none carries over to a later one.
    Platform_.Script().ForgetAnswers();
}

void SoakWorld::Place(const SoakAction& Action) {
    Window& window = Platform_.Form();
    // A of 1 minimises, 2 maximises, and anything else restores the normal state with X by Y as
    // the size.
    switch (Action.A) {
        case 1:
            window.WindowState(FormState::Minimized);
            break;
        case 2:
            window.WindowState(FormState::Maximized);
            break;
        default:
            window.WindowState(FormState::Normal);
            window.Width(Action.X);
            window.Height(Action.Y);
            break;
    }
}

std::string SoakWorld::Portable(const std::string& Caption) const {
    const std::string root = Root_.string();
    const std::size_t at = Caption.find(root);
    // Only the first occurrence is replaced: "Open /tmp/x/work" with root /tmp/x gives "Open
    // <scratch>/work".
    return at == std::string::npos
               ? Caption
               : Caption.substr(0, at) + "<scratch>" + Caption.substr(at + root.size());
}

ModelSnapshot SoakWorld::Snapshot() const {
    ModelSnapshot snapshot;
    const TilesClass& tiles = *VariableModule::Tiles;
    // Tiles are numbered from 1 through Count.
    for (std::int16_t t = 1; t <= tiles.Count(); ++t) {
        snapshot.Tiles.push_back(tiles.Tile(t));
    }
    // With fewer than 26 maps TileMaps stays empty, so only the tiles are compared.
    if (VariableModule::TileMaps->Count() >= 26) {
        snapshot.TileMaps = VariableModule::TileMaps->Compress();
    }
    return snapshot;
}

}  // namespace tessarine::soak
