/*
 * Exports the tile set as one PNG sheet, and imports a PNG or BMP sheet in its place; afterwards
 * the views and the status line are brought up to date. Both commands read or write files inside a
 * block under a busy pointer and catch runtime errors as a fault text. Any fault is shown only
 * after that block closes. Import builds the new tiles fully before replacing the set, so a failed
 * read or conversion leaves the old tiles. After an import, ShowNewTileSet redraws the tile view
 * and the list and restores a valid selection.
 */
#include "app/TileSheetCommands.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/BusyPointer.h"
#include "app/CellsNamingNoTileNote.h"
#include "app/MainForm.h"
#include "app/StatusLine.h"
#include "app/StatusTexts.h"
#include "app/TileCommands.h"
#include "app/TileMapCommands.h"
#include "app/VariableModule.h"
#include "platform/Dialogs.h"
#include "platform/FileService.h"
#include "platform/ImageFiles.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/ScrollBar.h"
#include "platform/Utf8Path.h"
#include "platform/Window.h"
#include "tiles/TileSheet.h"

namespace tessarine {
namespace {

constexpr const char* kExportTitle = "Export tiles";
constexpr const char* kImportTitle = "Import tiles";

}  // namespace

void TileSheetCommands::FileExportTiles_Click() {
    // Said before the file picker asks for a name that would not be written.
    if (VariableModule::Tiles->Count() < 1) {
        Refuse("Unable to export !", "There are no tiles to export.");
        return;
    }
    const std::string chosen = Form_.Services().TheDialogs().ChooseFileToSave(
        kExportTitle, Form_.GameFolder + "tiles.png", "PNG images (*.png)", "png");
    if (chosen.empty()) {
        return;
    }
    // The picker asked before replacing the name it returns, but not before replacing that
    // name with ".png" added.
    const std::string path = WithPngEnding(chosen);
    // Only a name to which ".png" was added can hit an existing file the picker never asked about;
    // for example, "tiles" becomes "tiles.png".
    if (path != chosen && FileService::FileExists(Utf8Path::ToPath(path))) {
        Refuse("Unable to export !", "\"" + path +
                                         "\" already exists. To replace it, choose that name in "
                                         "the file picker.");
        return;
    }
    std::string fault;
    {
        const BusyPointer busy(Form_.Services().TheScreen());
        try {
            const PixelImage sheet =
                TileSheet::Export(*VariableModule::Tiles, *VariableModule::Palette);
            Form_.Services().TheImageFiles().WritePng(path, sheet);
        } catch (const std::runtime_error& error) {
            fault = error.what();
        }
    }
    if (!fault.empty()) {
        Refuse("Unable to export !", fault);
        return;
    }
    Form_.TheStatusLine().Report(StatusTexts::Exported(VariableModule::Tiles->Count(), path));
}

void TileSheetCommands::FileImportTiles_Click() {
    const std::string chosen = Form_.Services().TheDialogs().ChooseFileToOpen(
        kImportTitle, Form_.GameFolder, "Tile sheets (*.png *.bmp)");
    if (chosen.empty()) {
        return;
    }
    std::vector<std::string> tiles;
    std::string fault;
    {
        const BusyPointer busy(Form_.Services().TheScreen());
        try {
            tiles = TileSheet::Import(
                Form_.Services().TheImageFiles().Read(chosen, TileSheet::CheckSize),
                *VariableModule::Palette, *VariableModule::Tiles);
        } catch (const std::runtime_error& error) {
            fault = error.what();
        }
        // Replace runs only when the read and the conversion both succeeded.
        if (fault.empty()) {
            TileSheet::Replace(*VariableModule::Tiles, tiles);
        }
    }
    if (!fault.empty()) {
        Refuse("Unable to import !", fault + "\n\nThe tiles are as they were.");
        return;
    }
    ShowNewTileSet();
    Form_.TheStatusLine().Report(StatusTexts::Imported(VariableModule::Tiles->Count(), chosen));
    // A non-empty note about map cells that name no tile of the new set is shown after the report;
    // an empty one shows nothing.
    const std::string note =
        CellsNamingNoTileNote(*VariableModule::TileMaps, VariableModule::Tiles->Count());
    if (!note.empty()) {
        Form_.Services().TheDialogs().ShowMessage(MessageIcon::Information, kImportTitle, note);
    }
}

void TileSheetCommands::ShowNewTileSet() {
    Form_.RefreshTileView();
    Form_.DrawTileMapList();
    if (const std::int16_t map = Form_.SelectedTileMap; map != 0) {
        // Recovered maps may hold another number of frames: the frame view's range follows.
        const ScrollBar& frames = Form_.FrameViewScroll();
        // The frame range is compared with the map's frame count, taken as at least 1; only a
        // mismatch resets the scroll bar, with the current frame clamped by ShowFrame.
        if (frames.Max() != std::max<std::int16_t>(VariableModule::TileMaps->Frames(map), 1)) {
            Form_.TheTileMapCommands().ShowFrame(map, frames.Value());
        }
        Form_.DrawFrameView(map, false);  // also the edit view and highlight
        return;
    }
    // In tile mode, a selected tile past the new count falls back to tile 1; for example, tile 40
    // after importing 30 tiles.
    Form_.TheTileCommands().SelectTile(
        Form_.SelectedTile > VariableModule::Tiles->Count() ? std::int16_t{1} : Form_.SelectedTile);
}

std::string TileSheetCommands::WithPngEnding(const std::string& Path) {
    // The ending is compared in lower case, so "sheet.PNG" keeps its name while "sheet.bmp"
    // becomes "sheet.bmp.png".
    std::string ending = Utf8Path::FromPath(Utf8Path::ToPath(Path).extension());
    for (char& c : ending) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ending == ".png" ? Path : Path + ".png";
}

void TileSheetCommands::Refuse(const std::string& Title, const std::string& Text) {
    Form_.Services().TheDialogs().ShowMessage(MessageIcon::Stop, Title, Text);
}

}  // namespace tessarine
