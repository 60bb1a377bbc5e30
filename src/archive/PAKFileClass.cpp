/*
 * Holds one archive member (name, size, offset, bytes) and moves its bytes between disk and
 * memory. Load fills Data and Size from a whole file. Save writes Data into a folder after
 * MemberPath checks the name. Both go through the private static helpers, which turn the UTF-8
 * name into a platform path for FileService.
 */
#include "archive/PAKFileClass.h"

#include "archive/MemberPath.h"
#include "platform/CheckedInt.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {

PAKFileClass::PAKFileClass() {
    Clear();
}

void PAKFileClass::Clear() {
    Name_.clear();
    Size_ = 0;
    Offset_ = 0;
    Data_.clear();
}

void PAKFileClass::Load(const std::string& FileName) {
    std::string bytes = ReadBinaryFile(FileName);
    // The length is converted before either field is assigned, so if the conversion throws, the
    // member keeps its old data and size.
    const std::int32_t size =
        ToInt32(static_cast<std::int64_t>(bytes.size()), "length of \"" + FileName + "\"");
    Data_ = std::move(bytes);
    Size_ = size;
}

void PAKFileClass::Save(const std::string& TargetPath, const std::string& FileName) const {
    const std::string& name = FileName.empty() ? Name_ : FileName;
    MemberPath::RequireSafe(name, "a member");
    WriteBinaryFile(MemberPath::WithSeparator(TargetPath) + name, Data_);
}

std::string PAKFileClass::ReadBinaryFile(const std::string& FileName) {
    return FileService::ReadBinaryFile(Utf8Path::ToPath(FileName));
}

void PAKFileClass::WriteBinaryFile(const std::string& FileName, const std::string& Data) {
    FileService::WriteBinaryFile(Utf8Path::ToPath(FileName), Data);
}

}  // namespace tessarine
