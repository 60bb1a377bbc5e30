#pragma once

#include <string>
#include <string_view>

namespace tessarine::GameArchive {

// The names the editor looks for: the archive in the game folder and the two members it edits.
inline constexpr std::string_view kArchiveName = "DUNE.PAK";
inline constexpr std::string_view kTilesMember = "ICON.ICN";
inline constexpr std::string_view kTileMapsMember = "ICON.MAP";

// The archive file of a game folder (Folder ends with a separator): Folder + "DUNE.PAK" when
// that file exists, otherwise the one file of the folder whose name is "DUNE.PAK" in another
// letter case (a case-sensitive file system), otherwise Folder + "DUNE.PAK" again. With several
// such files none is taken: which one the user means cannot be known.
std::string FindArchiveFile(const std::string& Folder);

// Name with its ASCII letters in upper case; member names are compared in this form, exactly
// otherwise (no trimming).
std::string UpperCase(std::string Name);

}  // namespace tessarine::GameArchive
