#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tessarine {

// The archives as this window last read or wrote them, so that a save notices when another
// program (or another window on the same folder) wrote one in between.
class ArchiveRecord {
  public:
    // Remembers the archive file at Path as it is now.
    void Note(const std::string& Path);
    // True when the archive at Path was noted and is no longer as it was then (other bytes, or
    // gone); false for an archive never noted.
    bool ChangedSince(const std::string& Path) const;

  private:
    // The file's length and a hash of its bytes; none when it cannot be read. The time of the
    // last write is not enough: two writes within one tick of the file system's clock share it.
    struct Fingerprint {
        std::uintmax_t Length = 0;
        std::size_t Hash = 0;
        friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
    };
    static std::optional<Fingerprint> FingerprintOf(const std::string& Path);

    std::map<std::string, std::optional<Fingerprint>> Noted_;
};

}  // namespace tessarine
