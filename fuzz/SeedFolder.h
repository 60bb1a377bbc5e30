#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tessarine::fuzz {

// The folder a seed program writes its corpus into, its only argument; none (after the usage
// on standard error) when it was not given exactly one.
inline std::optional<std::filesystem::path> SeedFolder(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return std::nullopt;
    }
    return std::filesystem::path(argv[1]);
}

// Writes one seed file.
inline void WriteSeed(const std::filesystem::path& File, const std::string& Bytes) {
    std::ofstream(File, std::ios::binary) << Bytes;
}

}  // namespace tessarine::fuzz
