#include "cli/TileSheetScripts.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/ArtworkImport.h"
#include "cli/CommandRefused.h"
#include "cli/ScriptContext.h"
#include "cli/ScriptGameFolder.h"
#include "platform/ImageFiles.h"
#include "tiles/TileSheet.h"

namespace tessarine {
namespace {

// The image at Path, refused with the title of the command that reads it.
PixelImage ReadImage(const ScriptContext& Context, const std::string& Path,
                     const std::string& Title) {
    try {
        return Context.Images.Read(Path);
    } catch (const std::runtime_error& error) {
        throw CommandRefused(Title, error.what());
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
}

void TileSheetScripts::ImportArtwork(const ScriptContext& Context) {
    ScriptGameFolder game(Context.Arguments[0]);
    game.ReadGameData();
    const PixelImage image = ReadImage(Context, Context.Arguments[1], "Unable to import artwork !");
    TileSheet::Replace(game.Tiles, ArtworkImport::TilesOf(image, game.Palette, game.Tiles));
    game.SaveGameData();
}

}  // namespace tessarine
