/*
 * Reads, writes and unpacks the game archive. Its directory is a chain of entries, each a 4-byte
 * little-endian data offset, the member name and a byte 0, ended by an offset field of 0; the
 * members' bytes follow. Load reads the whole file, ParseMembers checks and splits it, and only
 * then are members appended to Files_. Save gets every offset from ComputeOffsets before it writes
 * anything, and Extract checks every member name before it creates a folder.
 */
#include "archive/PAKClass.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "archive/MemberPath.h"
#include "platform/CheckedInt.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {
namespace {

// An offset field of 0 ends the directory, so no member's data can start at offset 0.
constexpr std::size_t kOffsetFieldLength = 4;
// Offsets read from a file must stay below 2^31 so that they fit the int32 Offset and Size of a
// member.
constexpr std::int64_t kOffsetLimit = std::int64_t{1} << 31;
constexpr std::int32_t kMostMembers = 32767;  // the member count is kept in 16 bits

[[noreturn]] void ThrowMalformed(const std::string& fileName, const std::string& problem) {
    throw std::runtime_error("Malformed archive \"" + fileName + "\": " + problem);
}

// Numbers members from 1, so index 0 gives "member 1".
std::string MemberLabel(std::size_t index) {
    return "member " + std::to_string(index + 1);
}

}  // namespace

// Files_ must exist before Clear runs, because Clear calls Files_->Clear().
PAKClass::PAKClass() : Files_(std::make_shared<PAKFilesCol>()) {
    Clear();
}

// A null list is refused, because Clear, Save, Extract and ComputeOffsets dereference Files_
// without checking it.
void PAKClass::Files(std::shared_ptr<PAKFilesCol> vData) {
    if (!vData) {
        throw std::invalid_argument("An archive's member list must not be null");
    }
    Files_ = std::move(vData);
}

void PAKClass::Clear() {
    FileName_.clear();
    Size_ = 0;
    Files_->Clear();
}

void PAKClass::Load(const std::string& FileName) {
    const std::string source = FileName.empty() ? FileName_ : FileName;
    std::string bytes = ReadBinaryFile(source);
    // An empty read sets only the file name; Size_ and the member list keep their values.
    if (bytes.empty()) {
        FileName_ = source;
        return;
    }
    // The length is checked before parsing, so a file too long for 32 bits throws and leaves this
    // object unchanged.
    const std::int32_t size = ToInt32(static_cast<std::int64_t>(bytes.size()),
                                      "length of the archive \"" + source + "\"");
    // ParseMembers either throws or returns every member, so Files_ is only touched once the whole
    // archive has passed its checks.
    std::vector<std::shared_ptr<PAKFileClass>> members = ParseMembers(bytes, source);
    bytes = std::string();  // each member holds its own copy now
    // Members are added after any already in the list; Load itself never clears the list.
    for (auto& member : members) {
        Files_->Add(std::move(member));
    }
    FileName_ = source;
    Size_ = size;
}

void PAKClass::Save(const std::string& FileName) {
    const std::string& target = FileName.empty() ? FileName_ : FileName;
    if (target.empty()) {
        // Checked here: a temporary file for the name "" would be written in the current folder.
        throw std::runtime_error(
            "Cannot save the archive: no file name was given and the archive has none");
    }
    std::int32_t archiveLength = 0;
    // Every check happens here, before the file is opened for writing.
    const std::vector<std::int32_t> offsets = ComputeOffsets(target, archiveLength);

    // The directory is built here; the members' bytes go to the file straight from the
    // members, so a large archive is never copied into one more buffer.
    std::string directory;
    // The directory's length equals the first member's offset. With no members it equals the whole
    // archive length, which is just the 4-byte end mark.
    directory.reserve(static_cast<std::size_t>(offsets.empty() ? archiveLength : offsets.front()));
    std::vector<std::string_view> pieces;
    pieces.reserve(offsets.size() + 1);
    // The view of the directory is set only after the directory is complete, because appending to
    // the string may reallocate it and leave an earlier view pointing at freed memory.
    pieces.emplace_back();  // the directory, once it is complete
    std::size_t index = 0;
    for (const auto& member : *Files_) {
        // Each entry takes the name's length plus 5 bytes, which matches how ComputeOffsets counts
        // it.
        directory += EncodeLong(offsets[index++]);
        directory += member->Name();
        directory += '\0';
        pieces.emplace_back(member->Data());
    }
    directory += EncodeLong(0);
    pieces.front() = directory;
    FileService::WriteBinaryFile(Utf8Path::ToPath(target), pieces);

    // Offset and Size change only after the write has returned, so if the write throws, every
    // member keeps its old values.
    index = 0;
    for (const auto& member : *Files_) {
        member->Offset(offsets[index++]);
        member->Size(static_cast<std::int32_t>(member->Data().size()));
    }
}

void PAKClass::Extract(const std::string& TargetPath, bool CreateFolder) {
    std::size_t index = 0;
    for (const auto& member : *Files_) {
        // Every name is checked before anything is made; RequireSafe throws with the 1-based
        // member label for the first unsafe name.
        if (!MemberPath::Problem(member->Name()).empty()) {
            MemberPath::RequireSafe(member->Name(), MemberLabel(index));
        }
        ++index;
    }
    std::string path = MemberPath::WithSeparator(TargetPath);
    if (CreateFolder) {
        // For example, TargetPath "out" and FileName_ "dir/game.pak" give the folder "out/game/".
        path = MemberPath::WithSeparator(path + MemberPath::BaseName(FileName_));
    }
    MakeFolders(path);
    for (const auto& member : *Files_) {
        WriteBinaryFile(path + member->Name(), member->Data());
    }
}

// The directory walk: (offset, name, byte 0) entries until an offset field of 0. Every member
// is checked before any is returned, so a malformed file changes nothing.
std::vector<std::shared_ptr<PAKFileClass>> PAKClass::ParseMembers(const std::string& bytes,
                                                                  const std::string& fileName) {
    std::vector<std::shared_ptr<PAKFileClass>> members;
    const auto length = static_cast<std::int64_t>(bytes.size());
    // Exactly four zero bytes is an archive with no members; any other file must start with a real
    // entry.
    if (bytes.size() == kOffsetFieldLength && DecodeLong(bytes) == 0) {
        return members;  // the end mark alone: an archive without members
    }
    std::size_t field = 0;
    std::int64_t offset = ReadOffsetField(bytes, field, fileName);
    for (;;) {
        const std::size_t nameStart = field + kOffsetFieldLength;
        // The name runs from just after its offset field up to the next byte 0.
        const std::size_t nameEnd = bytes.find('\0', nameStart);
        if (nameEnd == std::string::npos) {
            ThrowMalformed(fileName, "the name of " + MemberLabel(members.size()) + " at offset " +
                                         std::to_string(nameStart) +
                                         " has no terminating byte 0 before the end of the file "
                                         "(length " +
                                         std::to_string(length) + ")");
        }
        // An offset equal to the file length passes and gives an empty member.
        if (offset > length) {
            ThrowMalformed(fileName, "the data offset " + std::to_string(offset) + " of " +
                                         MemberLabel(members.size()) + " (field at offset " +
                                         std::to_string(field) +
                                         ") lies beyond the end of the file (length " +
                                         std::to_string(length) + ")");
        }
        // The next offset field starts right after the name's byte 0.
        field = nameEnd + 1;
        const std::int64_t next = ReadOffsetField(bytes, field, fileName);
        // Offsets may not fall, so no size comes out negative; two equal offsets give an empty
        // member.
        if (next != 0 && next < offset) {
            ThrowMalformed(fileName, "the data offset " + std::to_string(next) + " of " +
                                         MemberLabel(members.size() + 1) + " (field at offset " +
                                         std::to_string(field) + ") is smaller than the offset " +
                                         std::to_string(offset) + " of " +
                                         MemberLabel(members.size()));
        }
        // The last member runs to the end of the file. For example, with a length of 140 and
        // offsets 20 and 120, the sizes are 100 and 20.
        const std::int64_t size = (next != 0 ? next : length) - offset;
        auto member = std::make_shared<PAKFileClass>();
        member->Name(bytes.substr(nameStart, nameEnd - nameStart));
        // Both casts fit: ReadOffsetField keeps offsets below 2^31, and a size is at most the file
        // length, which Load has already checked fits in 32 bits.
        member->Offset(static_cast<std::int32_t>(offset));
        member->Size(static_cast<std::int32_t>(size));
        member->Data(
            bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)));
        members.push_back(std::move(member));
        if (next == 0) {
            return members;
        }
        offset = next;
    }
}

std::int64_t PAKClass::ReadOffsetField(const std::string& bytes, std::size_t field,
                                       const std::string& fileName) {
    // The field > size test comes first, so the unsigned subtraction after it cannot wrap around.
    if (field > bytes.size() || bytes.size() - field < kOffsetFieldLength) {
        ThrowMalformed(fileName, "the offset field at offset " + std::to_string(field) +
                                     " is cut short by the end of the file (length " +
                                     std::to_string(bytes.size()) + ")");
    }
    const std::int64_t value =
        DecodeLong(std::string_view(bytes).substr(field, kOffsetFieldLength));
    if (value >= kOffsetLimit) {
        ThrowMalformed(fileName, "the offset field at offset " + std::to_string(field) + " holds " +
                                     std::to_string(value) + ", which is not below 2^31 (" +
                                     std::to_string(kOffsetLimit) + ")");
    }
    return value;
}

// Each member's data offset in list order, and the archive's whole length; throws before
// anything is written when the list cannot be stored as an archive.
std::vector<std::int32_t> PAKClass::ComputeOffsets(const std::string& target,
                                                   std::int32_t& archiveLength) const {
    // The count is checked first, because each offset is stored in a vector sized by it.
    const std::int32_t count = Files_->Count();
    if (count > kMostMembers) {
        throw std::runtime_error("Cannot save the archive \"" + target + "\": it has " +
                                 std::to_string(count) + " members, more than the " +
                                 std::to_string(kMostMembers) + " an archive can hold");
    }
    // The directory starts at 4 bytes to count the end mark.
    std::int64_t directoryLength = kOffsetFieldLength;
    std::int64_t dataLength = 0;
    std::size_t index = 0;
    for (const auto& member : *Files_) {
        if (member->Name().find('\0') != std::string::npos) {
            throw std::runtime_error("Cannot save the archive \"" + target + "\": the name of " +
                                     MemberLabel(index) +
                                     " holds a byte 0, which would end it early");
        }
        // Each entry adds 4 bytes of offset plus the name plus its byte 0. For example, names
        // "a.bin" and "b" give 4 + 10 + 6 = 20 bytes.
        directoryLength += static_cast<std::int64_t>(member->Name().size()) + 5;
        dataLength += static_cast<std::int64_t>(member->Data().size());
        ++index;
    }
    // Offsets rise up to the length, so a length within 32 bits keeps every offset within too.
    archiveLength =
        ToInt32(directoryLength + dataLength, "length of the archive \"" + target + "\" to save");
    std::vector<std::int32_t> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    // The first member's data starts right after the directory; each later one starts after the
    // previous member's bytes. Going on from the example above, data of 100 and 20 bytes gives
    // offsets 20 and 120 and a length of 140.
    std::int64_t offset = directoryLength;
    for (const auto& member : *Files_) {
        offsets.push_back(static_cast<std::int32_t>(offset));
        offset += static_cast<std::int64_t>(member->Data().size());
    }
    return offsets;
}

void PAKClass::MakeFolders(const std::string& Path) {
    // Folders that exist already, or cannot be made, are passed over: the writes that follow
    // report a missing folder themselves.
    std::error_code ignored;
    // The path is given a trailing separator if it lacks one; a path that already ends in one is
    // passed on unchanged.
    std::filesystem::create_directories(Utf8Path::ToPath(MemberPath::WithSeparator(Path)), ignored);
}

std::string PAKClass::ReadBinaryFile(const std::string& FileName) {
    return FileService::ReadBinaryFile(Utf8Path::ToPath(FileName));
}

void PAKClass::WriteBinaryFile(const std::string& FileName, const std::string& Data) {
    FileService::WriteBinaryFile(Utf8Path::ToPath(FileName), Data);
}

// Writes the least significant byte first: 300 becomes 2C 01 00 00. The cast to uint32 keeps the
// bit pattern of a negative value.
std::string PAKClass::EncodeLong(std::int32_t Value) {
    const auto value = static_cast<std::uint32_t>(Value);
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
            static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
}

// Reads from the last byte down to the first, so the first byte is the least significant. Four
// bytes give at most 2^32 - 1, which an int64 holds without any sign problem.
std::int64_t PAKClass::DecodeLong(std::string_view Bytes) {
    std::int64_t value = 0;
    for (std::size_t i = Bytes.size(); i-- > 0;) {
        value = value * 256 + static_cast<unsigned char>(Bytes[i]);
    }
    return value;
}

}  // namespace tessarine
