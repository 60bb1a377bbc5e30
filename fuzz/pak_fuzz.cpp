// Feeds arbitrary bytes to PAKClass::Load through a file. A refused archive must leave the
// object as it was; a read one must save and read back to the same names and bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFiles.h"
#include "archive/PAKClass.h"

namespace {
using tessarine::PAKClass;
using tessarine::PAKFileClass;

// Aborts, so the fuzzer records any broken property as a crash.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The function-local static makes the scratch files once per process, and every input reuses them.
const tessarine::fuzz::ScratchFiles& Scratch() {
    static const tessarine::fuzz::ScratchFiles scratch("pak", ".pak");
    return scratch;
}

// Names and data are kept in archive order, so a comparison catches reordered members as well as
// changed ones.
std::vector<std::pair<std::string, std::string>> Contents(const PAKClass& archive) {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& member : *archive.Files()) {
        contents.emplace_back(member->Name(), member->Data());
    }
    return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tessarine::fuzz::ScratchFiles& scratch = Scratch();
    scratch.WriteInput(data, size);

    // The archive starts with one member, a file name and a size, so a refused load can be checked
    // against known earlier state.
    PAKClass archive;
    auto earlier = std::make_shared<PAKFileClass>();
    earlier->Name("EARLIER");
    earlier->Data("held before");
    archive.Files()->Add(earlier);
    archive.FileName("before.pak");
    archive.Size(7);
    const auto before = Contents(archive);
    try {
        archive.Load(scratch.input.string());
    } catch (const std::runtime_error&) {
        Check(Contents(archive) == before);
        Check(archive.FileName() == "before.pak" && archive.Size() == 7);
        return 0;
    }
    // Empty input must be accepted and keep the earlier size of 7. Any other input must set Size
    // to the file's length.
    Check(archive.FileName() == scratch.input.string());
    Check(static_cast<std::size_t>(archive.Size()) == (size == 0 ? 7 : size));

    // The saved archive is checked as edited, not merely as read.
    archive.Files()->Remove(1);
    try {
        archive.Save(scratch.output.string());
    } catch (const std::runtime_error&) {
        // The only failure the save may give is one caused by more members than an int16 count
        // holds.
        Check(archive.Files()->Count() > 32767);
        return 0;
    }
    PAKClass again;
    // This is outside any try, so a throw while reading back what Save just wrote escapes and is
    // reported as a crash.
    again.Load(scratch.output.string());
    Check(Contents(again) == Contents(archive));
    return 0;
}
