/*
 * Dispatches one parsed request. The command name must be found both in the local map of functions
 * and in kScriptCommands, and the argument count must match that entry. Otherwise a usage line is
 * printed and kUsageError returned without running anything. Out_ is flushed before any error text
 * so the report comes first. CommandRefused prints its title and text, and other exceptions print
 * their what() text; both end in kRefused.
 */
#include "cli/ScriptRunner.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>

#include "cli/CheckScript.h"
#include "cli/CommandRefused.h"
#include "cli/MemberScripts.h"
#include "cli/ScriptCommandTable.h"
#include "cli/ScriptContext.h"
#include "cli/TileSheetScripts.h"

namespace tessarine {
namespace {

using ScriptCommand = void (*)(const ScriptContext&);

// The map is built once, on the first call. A name found in only one of this map and
// kScriptCommands is rejected by Run as unknown.
const std::map<std::string, ScriptCommand, std::less<>>& Commands() {
    static const std::map<std::string, ScriptCommand, std::less<>> commands{
        {"export-tiles", &TileSheetScripts::ExportTiles},
        {"import-tiles", &TileSheetScripts::ImportTiles},
        {"import-artwork", &TileSheetScripts::ImportArtwork},
        {"check", &CheckScript::Check},
        {"list", &MemberScripts::List},
        {"extract", &MemberScripts::Extract},
        {"replace", &MemberScripts::Replace},
    };
    return commands;
}

}  // namespace

int ScriptRunner::Run(const ScriptRequest& Request) {
    const auto command = Commands().find(Request.Command);
    const auto entry =
        std::find_if(kScriptCommands.begin(), kScriptCommands.end(),
                     [&](const auto& Entry) { return Entry.Name == Request.Command; });
    // For example, "list" with 2 arguments meets ArgumentCount 1, so Run prints `no command "list"
    // of 2 arguments` and returns 2.
    if (command == Commands().end() || entry == kScriptCommands.end() ||
        static_cast<int>(Request.Arguments.size()) != entry->ArgumentCount) {
        Err_ << "tessarine: no command \"" << Request.Command << "\" of "
             << Request.Arguments.size() << " arguments\n";
        return kUsageError;
    }
    try {
        command->second(ScriptContext{Request.Arguments, Images_, Out_});
        Out_.flush();
        return kSuccess;
    } catch (const CommandRefused& refused) {
        Out_.flush();
        Err_ << refused.Refusal().Title << '\n' << refused.Refusal().Text << '\n';
    } catch (const std::exception& error) {
        Out_.flush();
        Err_ << error.what() << '\n';
    }
    return kRefused;
}

}  // namespace tessarine
