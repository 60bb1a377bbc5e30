#pragma once

namespace tessarine {

struct ScriptContext;

// "--export-tiles", "--import-tiles" and "--import-artwork": the tile set to a sheet and an
// image back into the folder's archive, through the tile sheet code of the window's commands.
class TileSheetScripts {
  public:
    // GAME_FOLDER SHEET.png: writes the sheet to exactly that file.
    static void ExportTiles(const ScriptContext& Context);
    // GAME_FOLDER SHEET: replaces the tile set with the sheet's tiles and saves.
    static void ImportTiles(const ScriptContext& Context);
    // GAME_FOLDER IMAGE: replaces the tile set with the tiles the artwork makes and saves.
    static void ImportArtwork(const ScriptContext& Context);
};

}  // namespace tessarine
