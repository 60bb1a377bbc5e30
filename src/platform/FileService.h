#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tessarine::FileService {

// Whole-file reads and crash-safe whole-file writes, the only way the program touches files.
// The program's own path strings (UTF-8) come in through Utf8Path::ToPath: a std::string is not
// taken here, so that none is read in the system's narrow code page by mistake.

bool FileExists(const std::filesystem::path& file);

// The whole file as a byte string; "" when no such file exists. A file that exists but cannot
// be read throws std::runtime_error naming the file.
std::string ReadBinaryFile(const std::filesystem::path& file);

// False for an existing file whose own permissions deny writing it: no write permission at all,
// or none for this user where the system can tell. Replacing such a file by a rename would
// succeed wherever the folder allows it, so this is asked before.
bool MayReplace(const std::filesystem::path& file);

// Replaces the file with exactly `data`. The bytes go to a temporary file in the same folder,
// are flushed to disk and then renamed over the target, so a failed write (disk full, no
// access, a bad path) throws with the old file still whole and no temporary file left behind.
// An existing target keeps its permissions; one that MayReplace refuses is not replaced (throws).
void WriteBinaryFile(const std::filesystem::path& file, std::string_view data);

// The same, for a file made of several pieces written one after another: saves joining them
// into one large buffer first.
void WriteBinaryFile(const std::filesystem::path& file, std::span<const std::string_view> pieces);

bool FileExists(const std::string&) = delete;
std::string ReadBinaryFile(const std::string&) = delete;
void WriteBinaryFile(const std::string&, std::string_view) = delete;
void WriteBinaryFile(const std::string&, std::span<const std::string_view>) = delete;

}  // namespace tessarine::FileService
