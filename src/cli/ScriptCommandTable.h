#pragma once

#include <array>
#include <string_view>

namespace tessarine {

// One command of the command line: its option name (without "--"), the arguments it takes
// and the line the help shows for it.
struct ScriptCommandEntry {
    std::string_view Name;
    std::string_view Arguments;  // as the help shows them, separated by blanks
    int ArgumentCount;
    std::string_view Description;
};

// The commands of the command line, in the order the help lists them. The parser and the
// runner both read this table, so an option and its work cannot drift apart.
inline constexpr std::array<ScriptCommandEntry, 7> kScriptCommands{{
    {"export-tiles", "GAME_FOLDER SHEET.png", 2,
     "Writes the tile set as a PNG tile sheet, as \"Export tiles ...\" does."},
    {"import-tiles", "GAME_FOLDER SHEET", 2,
     "Reads a PNG or BMP tile sheet as \"Import tiles ...\" does and saves the tiles into the "
     "folder's archive as \"Save\" does."},
    {"import-artwork", "GAME_FOLDER IMAGE", 2,
     "Reads an image of any colors as \"Import artwork ...\" does (nearest palette colors, at "
     "most 16 colors a tile) and saves the tiles into the folder's archive."},
    {"check", "GAME_FOLDER", 1,
     "Reads the archive, the tiles and the tile maps, prints their counts and limits, and ends "
     "with \"ok\" when \"Save\" would accept them, otherwise with \"not saveable:\" and why."},
    {"list", "GAME_FOLDER", 1, "Prints each archive member as NAME SIZE, in archive order."},
    {"extract", "GAME_FOLDER MEMBER OUTFILE", 3,
     "Writes the bytes of one archive member to OUTFILE."},
    {"replace", "GAME_FOLDER MEMBER INFILE", 3,
     "Replaces the bytes of an existing archive member with those of INFILE, keeping every "
     "other member as it is."},
}};

}  // namespace tessarine
