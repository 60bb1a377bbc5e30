/*
 * Keeps, for each path, a fingerprint of the archive file (its length and a hash of all its bytes)
 * and later compares a freshly taken fingerprint with the kept one. A file that is missing or
 * cannot be read has no fingerprint, and that absence is compared like any other value.
 */
#include "app/ArchiveRecord.h"

#include <exception>
#include <functional>

#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {

void ArchiveRecord::Note(const std::string& Path) {
    Noted_[Path] = FingerprintOf(Path);
}

bool ArchiveRecord::ChangedSince(const std::string& Path) const {
    const auto noted = Noted_.find(Path);
    // A path never noted gives false. A file noted as missing that is still missing compares equal
    // and also gives false. One that has appeared since, or changed length or bytes, gives true.
    return noted != Noted_.end() && noted->second != FingerprintOf(Path);
}

std::optional<ArchiveRecord::Fingerprint> ArchiveRecord::FingerprintOf(const std::string& Path) {
    const std::filesystem::path file = Utf8Path::ToPath(Path);
    if (!FileService::FileExists(file)) {
        return std::nullopt;
    }
    try {
        const std::string bytes = FileService::ReadBinaryFile(file);
        return Fingerprint{bytes.size(), std::hash<std::string>{}(bytes)};
    } catch (const std::exception&) {
        return std::nullopt;  // what cannot be read now, the save itself will report
    }
}

}  // namespace tessarine
