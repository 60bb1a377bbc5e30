/*
 * Finds the game archive in a folder. It first tries the exact upper-case name, then lists the
 * folder for a single match that differs only in letter case.
 */
#include "app/GameArchive.h"

#include <filesystem>
#include <system_error>

#include "platform/Utf8Path.h"

namespace tessarine::GameArchive {
namespace fs = std::filesystem;

std::string FindArchiveFile(const std::string& Folder) {
    const std::string exact = Folder + std::string(kArchiveName);
    std::error_code error;
    if (fs::is_regular_file(Utf8Path::ToPath(exact), error)) {
        return exact;
    }
    std::string found;
    int matches = 0;
    fs::directory_iterator entry(Utf8Path::ToPath(Folder), error);
    // A listing error ends the scan quietly, and the exact path is then returned.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = Utf8Path::FromPath(entry->path().filename());
        std::error_code ignored;
        if (UpperCase(name) == kArchiveName && entry->is_regular_file(ignored)) {
            found = Folder + name;
            ++matches;
        }
    }
    // Both zero and several matches fall back to the exact name.
    return matches == 1 ? found : exact;
}

std::string UpperCase(std::string Name) {
    for (char& c : Name) {
        // Only ASCII letters change; bytes of 0x80 and above, as in UTF-8 characters, stay as they
        // are.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return Name;
}

}  // namespace tessarine::GameArchive
