#include "cli/TileSheetScripts.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/CellsNamingNoTileNote.h"
#include "cli/CommandRefused.h"
#include "cli/ScriptContext.h"
#include "cli/ScriptGameFolder.h"
#include "platform/ImageFiles.h"
#include "tiles/ArtworkImport.h"
#include "tiles/TileSheet.h"

namespace tessarine {
namespace {

// The image at Path, refused with the title of the command that reads it.
PixelImage ReadImage(const ScriptContext& Context, const std::string& Path,
                     const std::string& Title) {
    try {
        return Context.Images.Read(Path, TileSheet::CheckSize);
    } catch (const std::runtime_error& error) {
        throw CommandRefused(Title, error.what());
    }
}

// The window's note after an import that leaves map cells naming no tile, on the report stream.
void ReportCellsNamingNoTile(const ScriptContext& Context, const ScriptGameFolder& Game) {
    const std::string note = CellsNamingNoTileNote(Game.TileMaps, Game.Tiles.Count());
    if (!note.empty()) {
        Context.Out << note << "\n";
    }
}

}  // namespace

void TileSheetScripts::ExportTiles(const ScriptContext& Context) {
    ScriptGameFolder game(Context.Arguments[0]);
    game.ReadGameData();
    try {
        Context.Images.WritePng(Context.Arguments[1], TileSheet::Export(game.Tiles, game.Palette));
    } catch (const std::runtime_error& error) {
        throw CommandRefused("Unable to export !", error.what());
    }
}

void TileSheetScripts::ImportTiles(const ScriptContext& Context) {
    constexpr const char* kTitle = "Unable to import !";
    ScriptGameFolder game(Context.Arguments[0]);
    game.ReadGameData();
    const PixelImage sheet = ReadImage(Context, Context.Arguments[1], kTitle);
    std::vector<std::string> tiles;
    try {
        tiles = TileSheet::Import(sheet, game.Palette, game.Tiles);
    } catch (const std::runtime_error& error) {
        throw CommandRefused(kTitle, error.what());
    }
    TileSheet::Replace(game.Tiles, tiles);
    game.SaveGameData();
    ReportCellsNamingNoTile(Context, game);
}

// As "&Import artwork ..." does it, then saved; the summary the window shows (with its note on
// cells naming no tile) goes to the report stream.
void TileSheetScripts::ImportArtwork(const ScriptContext& Context) {
    constexpr const char* kTitle = "Unable to import !";
    ScriptGameFolder game(Context.Arguments[0]);
    game.ReadGameData();
    ArtworkResult result;
    try {
        result = ArtworkImport::Run(
            Context.Images.ReadAnyFormat(Context.Arguments[1], TileSheet::CheckSize), game.Palette,
            game.Tiles);
    } catch (const std::runtime_error& error) {
        throw CommandRefused(kTitle, error.what());
    }
    TileSheet::Replace(game.Tiles, result.Tiles);
    game.SaveGameData();
    Context.Out << result.Summary.Text() << "\n";
    ReportCellsNamingNoTile(Context, game);
}

}  // namespace tessarine
