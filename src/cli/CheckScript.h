#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tessarine {

class ScriptGameFolder;
struct ScriptContext;

// "--check GAME_FOLDER": what the folder's tiles and tile maps hold against the limits of
// their files, and whether "&Save" would accept them as they are.
class CheckScript {
  public:
    // Prints the report; refuses (exit status 1) when the data is not saveable, after the
    // report has named the reasons.
    static void Check(const ScriptContext& Context);

  private:
    static void ReportTiles(const ScriptGameFolder& Game, std::ostream& Out);
    static void ReportTileMaps(const ScriptGameFolder& Game, std::ostream& Out);
    // The refusals "&Save" would show, each as its message text.
    static std::vector<std::string> SaveRefusals(const ScriptGameFolder& Game);
};

}  // namespace tessarine
