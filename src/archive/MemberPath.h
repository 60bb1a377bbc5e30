#pragma once

#include <string>
#include <string_view>

namespace tessarine::MemberPath {

// Path rules for writing archive members out as files of their own. Member names come from the
// archive file, so they are outside input and must never reach beyond the target folder.

// The folder path with the platform's separator appended unless it already ends with one
// ("/" here; on Windows either "/" or "\" counts). An empty path gives the separator alone.
std::string WithSeparator(const std::string& folder);

// The archive's file name after its last separator, cut before its last "."; the whole name
// when it holds no ".".
std::string BaseName(const std::string& archiveFileName);

// Why `name` cannot be written as a file inside a folder, or "" when it can: it is empty, "."
// or "..", holds a separator ("/" or "\", so also any absolute path), a ":" (so also a drive
// letter) or a byte 0 (the system would cut the name short there). Since archives travel between
// systems, a name that Windows cannot hold is refused on every system: one with < > " | ? * or
// a control character, one ending in a dot or a space, and a device name (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, in any letter case and with any ending).
std::string_view Problem(std::string_view name);

// Throws std::runtime_error naming the member, the name and its problem when Problem is not "".
void RequireSafe(std::string_view name, std::string_view member);

}  // namespace tessarine::MemberPath
