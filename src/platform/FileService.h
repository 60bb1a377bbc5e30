#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessarine::FileService {

// Whole-file reads and crash-safe whole-file writes, the only way the program touches files.

bool FileExists(const std::filesystem::path& file);

// The whole file as a byte string; "" when no such file exists. A file that exists but cannot
// be read throws std::runtime_error naming the file.
std::string ReadBinaryFile(const std::filesystem::path& file);

// Replaces the file with exactly `data`. The bytes go to a temporary file in the same folder,
// are flushed to disk and then renamed over the target, so a failed write (disk full, no
// access, a bad path) throws with the old file still whole and no temporary file left behind.
// An existing target keeps its permissions.
void WriteBinaryFile(const std::filesystem::path& file, std::string_view data);

}  // namespace tessarine::FileService
