// Feeds arbitrary bytes to PAKClass::Load through a file. A refused archive must leave the
// object as it was; a read one must save and read back to the same names and bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "archive/PAKClass.h"

namespace {
namespace fs = std::filesystem;
using tessarine::PAKClass;
using tessarine::PAKFileClass;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Two files per fuzzing process, in memory where the system offers it, removed at exit.
struct ScratchArchives {
    std::string input;
    std::string saved;
    ScratchArchives() {
        std::error_code error;
        const fs::path folder =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string stem = "tessarine-pak-fuzz-" + std::to_string(::getpid());
        input = (folder / (stem + ".pak")).string();
        saved = (folder / (stem + "-saved.pak")).string();
    }
    ~ScratchArchives() {
        std::error_code ignored;
        fs::remove(input, ignored);
        fs::remove(saved, ignored);
    }
};

const ScratchArchives& Scratch() {
    static const ScratchArchives scratch;
    return scratch;
}

std::vector<std::pair<std::string, std::string>> Contents(const PAKClass& archive) {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& member : *archive.Files()) {
        contents.emplace_back(member->Name(), member->Data());
    }
    return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScratchArchives& scratch = Scratch();
    std::ofstream(scratch.input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    PAKClass archive;
    auto earlier = std::make_shared<PAKFileClass>();
    earlier->Name("EARLIER");
    earlier->Data("held before");
    archive.Files()->Add(earlier);
    archive.FileName("before.pak");
    archive.Size(7);
    const auto before = Contents(archive);
    try {
        archive.Load(scratch.input);
    } catch (const std::runtime_error&) {
        Check(Contents(archive) == before);
        Check(archive.FileName() == "before.pak" && archive.Size() == 7);
        return 0;
    }
    Check(archive.FileName() == scratch.input);
    Check(static_cast<std::size_t>(archive.Size()) == (size == 0 ? 7 : size));

    archive.Files()->Remove(1);
    try {
        archive.Save(scratch.saved);
    } catch (const std::runtime_error&) {
        Check(archive.Files()->Count() > 32767);
        return 0;
    }
    PAKClass again;
    again.Load(scratch.saved);
    Check(Contents(again) == Contents(archive));
    return 0;
}
