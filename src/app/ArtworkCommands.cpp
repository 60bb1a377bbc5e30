/*
 * Carries out the artwork import and the colour reduction for the main form. In both, the core
 * work runs under a BusyPointer, and afterwards the tile views are redrawn through
 * TileSheetCommands and the outcome is told in a dialog. The import replaces the tile set only
 * when reading and converting the picture both succeed. A failure leaves the tiles untouched and
 * is reported as a stop message.
 */
#include "app/ArtworkCommands.h"

#include <stdexcept>

#include "app/BusyPointer.h"
#include "app/CellsNamingNoTileNote.h"
#include "app/MainForm.h"
#include "app/StatusLine.h"
#include "app/StatusTexts.h"
#include "app/TileSheetCommands.h"
#include "app/VariableModule.h"
#include "color/TileColorReduction.h"
#include "platform/Dialogs.h"
#include "platform/ImageFiles.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "tiles/ArtworkImport.h"
#include "tiles/TileSheet.h"

namespace tessarine {
namespace {

constexpr const char* kImportTitle = "Import artwork";
constexpr const char* kReduceTitle = "Reduce to 16 colors";
constexpr const char* kPictures = "Pictures (*.png *.bmp *.jpg *.jpeg *.gif);;All files (*)";

}  // namespace

void ArtworkCommands::FileImportArtwork_Click() {
    const std::string chosen =
        Form_.Services().TheDialogs().ChooseFileToOpen(kImportTitle, Form_.GameFolder, kPictures);
    // An empty choice leaves nothing to import, so the tiles stay as they are.
    if (chosen.empty()) {
        return;
    }
    ArtworkResult result;
    std::string fault;
    {
        const BusyPointer busy(Form_.Services().TheScreen());
        try {
            result = ArtworkImport::Run(
                Form_.Services().TheImageFiles().ReadAnyFormat(chosen, TileSheet::CheckSize),
                *VariableModule::Palette, *VariableModule::Tiles);
        } catch (const std::runtime_error& error) {
            // Only the message is kept, so the failure is reported after the busy pointer is gone.
            fault = error.what();
        }
        if (fault.empty()) {
            // Replace runs only after ArtworkImport succeeded, so a refused picture never touches
            // the tile set.
            TileSheet::Replace(*VariableModule::Tiles, result.Tiles);
        }
    }
    if (!fault.empty()) {
        Form_.Services().TheDialogs().ShowMessage(MessageIcon::Stop, "Unable to import !",
                                                  fault + "\n\nThe tiles are as they were.");
        return;
    }
    Form_.TheTileSheetCommands().ShowNewTileSet();
    const std::int16_t count = VariableModule::Tiles->Count();
    Form_.TheStatusLine().Report(StatusTexts::Imported(count, chosen));
    // The new count can be smaller than the tile numbers that map cells hold, and the note counts
    // those cells.
    const std::string note = CellsNamingNoTileNote(*VariableModule::TileMaps, count);
    // The note goes on its own line, and only when there is something to say.
    Tell(kImportTitle, result.Summary.Text() + (note.empty() ? "" : "\n" + note));
}

void ArtworkCommands::TileReduceColors_Click() {
    std::int32_t reduced = 0;
    {
        const BusyPointer busy(Form_.Services().TheScreen());
        reduced = TileColorReduction::ReduceTiles(*VariableModule::Tiles, *VariableModule::Palette);
    }
    // A result of 0 means no tile changed, so the views are not redrawn.
    if (reduced == 0) {
        Tell(kReduceTitle, "No tile has more than 16 colors: nothing was changed.");
        return;
    }
    Form_.TheTileSheetCommands().ShowNewTileSet();
    // For example, 1 gives "1 tile was reduced to 16 colors." and 3 gives "3 tiles were reduced to
    // 16 colors."
    Tell(kReduceTitle, std::to_string(reduced) + (reduced == 1 ? " tile was" : " tiles were") +
                           " reduced to 16 colors.");
}

void ArtworkCommands::Tell(const std::string& Title, const std::string& Text) {
    Form_.Services().TheDialogs().ShowMessage(MessageIcon::Information, Title, Text);
}

}  // namespace tessarine
