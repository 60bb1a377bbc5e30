#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tessarine::fuzz {

// Two files per fuzzing process for targets that read their input from disk: in memory where
// the system offers it, so a run costs no disk writes, and removed when the process ends.
struct ScratchFiles {
    std::filesystem::path input;
    std::filesystem::path output;

    explicit ScratchFiles(const std::string& name, const std::string& extension) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm", error)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        const std::string stem = "tessarine-" + name + "-fuzz-" + std::to_string(::getpid());
        input = folder / (stem + extension);
        output = folder / (stem + "-saved" + extension);
    }
    ~ScratchFiles() {
        std::error_code ignored;
        std::filesystem::remove(input, ignored);
        std::filesystem::remove(output, ignored);
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    // Replaces the input file with the fuzzer's bytes; a failed write ends the run.
    void WriteInput(const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) {
            std::abort();
        }
    }
};

}  // namespace tessarine::fuzz
