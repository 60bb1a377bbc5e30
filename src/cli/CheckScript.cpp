/*
 * Runs the check command. It reads the game data of the folder named by the first argument, prints
 * tile and tile-map counts, then asks GameDataSaver whether saving would be refused. Everything
 * goes to Context.Out. "ok" ends the report when nothing is refused; otherwise each refusal text
 * is printed and CommandRefused is thrown.
 */
#include "cli/CheckScript.h"

#include <cstdint>
#include <optional>

#include "app/GameDataSaver.h"
#include "app/UserMessage.h"
#include "archive/PAKClass.h"
#include "cli/CommandRefused.h"
#include "cli/ScriptContext.h"
#include "cli/ScriptGameFolder.h"

namespace tessarine {
namespace {

constexpr std::int16_t kMostColorsPerTile = 16;

void AddRefusal(std::vector<std::string>& Refusals, const std::optional<UserMessage>& Refusal) {
    // A check that passes gives no message, so only refusals are collected.
    if (Refusal) {
        Refusals.push_back(Refusal->Text);
    }
}

}  // namespace

void CheckScript::Check(const ScriptContext& Context) {
    ScriptGameFolder game(Context.Arguments[0]);
    game.ReadGameData();
    ReportTiles(game, Context.Out);
    ReportTileMaps(game, Context.Out);
    const std::vector<std::string> refusals = SaveRefusals(game);
    if (refusals.empty()) {
        Context.Out << "ok\n";
        return;
    }
    Context.Out << "not saveable:\n";
    for (const std::string& refusal : refusals) {
        Context.Out << refusal << '\n';
    }
    // The listed refusals are flushed before the exception leaves this function.
    Context.Out.flush();
    throw CommandRefused("Not saveable",
                         "\"Save\" would refuse the data of " + game.Folder() + " as it is.");
}

void CheckScript::ReportTiles(const ScriptGameFolder& Game, std::ostream& Out) {
    std::vector<std::int16_t> overLimit;
    // Tiles are numbered from 1 to Count here.
    for (std::int16_t i = 1; i <= Game.Tiles.Count(); ++i) {
        if (Game.Tiles.ColorCount(i) > kMostColorsPerTile) {
            overLimit.push_back(i);
        }
    }
    Out << "tiles: " << Game.Tiles.Count() << '\n';
    Out << "tiles over " << kMostColorsPerTile << " colors: " << overLimit.size();
    for (std::size_t k = 0; k < overLimit.size(); ++k) {
        // Tiles 3 and 7 over the limit print "tiles over 16 colors: 2 (3, 7)". None over the limit
        // prints the count 0 with no parentheses.
        Out << (k == 0 ? " (" : ", ") << overLimit[k];
    }
    Out << (overLimit.empty() ? "" : ")") << '\n';
    Out << "remap palettes: " << Game.Tiles.RemapPalettesNeeded() << " of "
        << TilesClass::kMaxRemapPalettes << '\n';
}

void CheckScript::ReportTileMaps(const ScriptGameFolder& Game, std::ostream& Out) {
    const TileMapClass& maps = Game.TileMaps;
    const std::int32_t tileCount = Game.Tiles.Count();
    // Totals are kept in 64 bits because they are summed over every map, frame and cell.
    std::int64_t frames = 0;
    std::int64_t cellsNamingNoTile = 0;
    for (std::int16_t map = 1; map <= maps.Count(); ++map) {
        frames += maps.Frames(map);
        for (std::int16_t frame = 1; frame <= maps.Frames(map); ++frame) {
            for (std::int16_t y = 1; y <= maps.Height(map); ++y) {
                for (std::int16_t x = 1; x <= maps.Width(map); ++x) {
                    const std::int16_t cell = maps.Tile(map, frame, x, y);
                    // A cell counts when its value lies outside 0..Count - 1. With 100 tiles, 100
                    // counts and 99 does not.
                    cellsNamingNoTile += (cell < 0 || cell >= tileCount) ? 1 : 0;
                }
            }
        }
    }
    Out << "tile maps: " << maps.Count() << ", frames " << frames << ", words "
        << maps.WordCount() << " of " << TileMapClass::MaxWords << '\n';
    Out << "cells naming no tile: " << cellsNamingNoTile << '\n';
}

std::vector<std::string> CheckScript::SaveRefusals(const ScriptGameFolder& Game) {
    std::vector<std::string> refusals;
    AddRefusal(refusals, GameDataSaver::CheckColors(Game.Tiles));
    AddRefusal(refusals, GameDataSaver::CheckTileFileLimits(Game.Tiles));
    // A local archive for PrepareArchive to fill. Only the refusal it returns is kept, and the
    // archive is dropped on return.
    PAKClass archive;
    AddRefusal(refusals,
               GameDataSaver::PrepareArchive(Game.Folder(), Game.Tiles, Game.TileMaps, archive));
    return refusals;
}

}  // namespace tessarine
