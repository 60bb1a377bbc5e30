/*
 * Writes an action as one line of space-separated fields in fixed order, kind and target as
 * numbers and the caption last, and reads such a line back into an action.
 */
#include "SoakAction.h"

#include <sstream>
#include <stdexcept>

namespace tessarine::soak {

std::string SoakAction::Describe() const {
    std::ostringstream out;
    out << static_cast<int>(Kind) << ' ' << static_cast<int>(Target) << ' ' << Button << ' ' << A
        << ' ' << X << ' ' << Y << ' ' << X2 << ' ' << Y2;
    if (!Command.empty()) {
        out << ' ' << Command;
    }
    return out.str();
}

SoakAction SoakAction::Parse(const std::string& Line) {
    std::istringstream in(Line);
    int kind = 0;
    int target = 0;
    SoakAction action;
    // Kind must lie from 0 to Key, the last enumerator, and target must fit a byte.
    if (!(in >> kind >> target >> action.Button >> action.A >> action.X >> action.Y >> action.X2 >>
          action.Y2) ||
        kind < 0 || kind > static_cast<int>(ActionKind::Key) || target < 0 || target > 255) {
        throw std::invalid_argument("Not an action: \"" + Line + "\"");
    }
    // The caption is the rest of the line after whitespace, so spaces inside it survive.
    std::getline(in >> std::ws, action.Command);
    action.Kind = static_cast<ActionKind>(kind);
    action.Target = static_cast<std::uint8_t>(target);
    return action;
}

}  // namespace tessarine::soak
