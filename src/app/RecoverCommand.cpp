/*
 * Reads the offered recovery copy into tiles and maps before touching anything, checks the maps
 * against the open ones, and only then replaces the models, withdraws the offer and redraws. An
 * unreadable copy goes back to RecoveryCopies through RefuseOffered; maps of other sizes only give
 * a message, and the copy stays offered.
 */
#include "app/RecoverCommand.h"

#include <exception>
#include <stdexcept>

#include "app/MainForm.h"
#include "app/ModelContent.h"
#include "app/RecoveryCopies.h"
#include "app/StatusLine.h"
#include "app/TileSheetCommands.h"
#include "app/VariableModule.h"
#include "history/RecoveryCopyFile.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"
#include "views/TileView.h"

namespace tessarine {
namespace {

constexpr std::size_t kTileBytes = 256;

}  // namespace

void RecoverCommand::FileRecover_Click() {
    RecoveryCopies& copies = Form_.TheRecoveryCopies();
    if (!copies.Offered()) {
        return;
    }
    const RecoveryCopy& copy = *copies.Offered();
    std::vector<std::string> tiles;
    TileMapClass maps;
    // Both are decoded into locals first, so an exception from either leaves the models untouched.
    try {
        tiles = TilesOf(copy);
        maps = MapsOf(copy);
    } catch (const std::exception& error) {
        copies.RefuseOffered(error.what());
        return;
    }
    if (!ModelContent::SameSizes(maps, *VariableModule::TileMaps)) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Stop, "Unable to recover !",
            "The tile maps of the recovery copy are other maps, or of other sizes, than the tile "
            "maps of the open folder, so they cannot be put in their place.\n\nNothing was "
            "changed; the copy is kept.");
        return;
    }
    // The time is read before Recovered, because Withdraw resets the offered copy that copy refers
    // to.
    const std::string when = RecoveryCopies::TimeText(copy.SavedAt);
    TileSheet::Replace(*VariableModule::Tiles, tiles);
    ModelContent::CopyMaps(maps, *VariableModule::TileMaps);
    copies.Recovered();
    Form_.TheTileSheetCommands().ShowNewTileSet();
    Form_.TheStatusLine().Report("Recovered the unsaved edits from " + when +
                                 ". \"Undo\" takes them back; \"Save\" keeps them.");
}

std::vector<std::string> RecoverCommand::TilesOf(const RecoveryCopy& Copy) {
    std::vector<std::string> tiles;
    if (Copy.TileForm == RecoveredTileForm::Pixels) {
        // The pixel form is a plain run of 256-byte tiles: 600 bytes give two tiles and the
        // trailing 88 bytes are not used.
        for (std::size_t at = 0; at + kTileBytes <= Copy.Tiles.size(); at += kTileBytes) {
            tiles.push_back(Copy.Tiles.substr(at, kTileBytes));
        }
    } else if (!Copy.Tiles.empty()) {
        TilesClass decoded;
        decoded.Decompress(Copy.Tiles);
        // A decompress that yields no tiles counts as unreadable; an empty Tiles string skips this
        // and gives no tiles.
        if (decoded.Count() == 0) {
            throw std::runtime_error("its tiles are not a tile file.");
        }
        for (std::int16_t i = 1; i <= decoded.Count(); ++i) {
            tiles.push_back(decoded.Tile(i));
        }
    }
    // The limit is checked for both forms, so either kind of copy with more tiles than the view
    // shows is refused.
    if (tiles.size() > static_cast<std::size_t>(TileView::MaxTiles)) {
        throw std::runtime_error("it holds " + std::to_string(tiles.size()) +
                                 " tiles; the editor shows at most " +
                                 std::to_string(TileView::MaxTiles) + ".");
    }
    return tiles;
}

TileMapClass RecoverCommand::MapsOf(const RecoveryCopy& Copy) {
    TileMapClass maps;
    if (!Copy.TileMaps.empty()) {
        maps.Decompress(Copy.TileMaps);
    }
    return maps;
}

}  // namespace tessarine
