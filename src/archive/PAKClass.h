#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/PAKFilesCol.h"

namespace tessarine {

// The game archive: a directory of (offset, name) entries followed by the members' bytes.
// Reads it into an ordered member list, writes it back with a freshly computed directory, and
// writes every member out as a file of its own.
class PAKClass {
  public:
    PAKClass();

    std::shared_ptr<PAKFilesCol> Files() const { return Files_; }
    void Files(std::shared_ptr<PAKFilesCol> vData);
    std::int32_t Size() const { return Size_; }
    void Size(std::int32_t vData) { Size_ = vData; }
    const std::string& FileName() const { return FileName_; }
    void FileName(const std::string& vData) { FileName_ = vData; }

    void Clear();

    // Appends the archive's members to Files. A missing file only sets FileName. A malformed
    // archive throws std::runtime_error naming the problem and its offset, and leaves this
    // object as it was.
    void Load(const std::string& FileName = "");

    // Writes every member in list order with a fresh directory, to FileName or, when that is
    // "", to the archive's own FileName; then sets each member's Offset and Size. Throws before
    // writing when there is no file name at all or the list cannot be stored (more than 32767
    // members, a name holding a byte 0, offsets beyond 32 bits); a failed write leaves the old
    // file whole.
    void Save(const std::string& FileName = "");

    // Writes every member as TargetPath/<member name>, or TargetPath/<archive base name>/...
    // with CreateFolder. All names are checked before anything is created or written.
    void Extract(const std::string& TargetPath, bool CreateFolder = false);

  private:
    static void MakeFolders(const std::string& Path);
    static std::string ReadBinaryFile(const std::string& FileName);
    static void WriteBinaryFile(const std::string& FileName, const std::string& Data);
    static std::string EncodeLong(std::int32_t Value);
    static std::int64_t DecodeLong(std::string_view Bytes);

    static std::vector<std::shared_ptr<PAKFileClass>> ParseMembers(const std::string& bytes,
                                                                   const std::string& fileName);
    static std::int64_t ReadOffsetField(const std::string& bytes, std::size_t field,
                                        const std::string& fileName);
    std::vector<std::int32_t> ComputeOffsets(const std::string& target,
                                             std::int32_t& archiveLength) const;

    std::string FileName_;
    std::int32_t Size_ = 0;
    std::shared_ptr<PAKFilesCol> Files_;
};

}  // namespace tessarine
