// Writes the seed corpus of fuzz_pak: small archives saved by PAKClass itself.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "archive/PAKClass.h"

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// PAKClass::Save writes the members in the order given, so each seed is in the reader's own
// format. The file name gets ".pak" appended.
void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const Members& members) {
    tessarine::PAKClass archive;
    for (const auto& [memberName, data] : members) {
        auto member = std::make_shared<tessarine::PAKFileClass>();
        member->Name(memberName);
        member->Data(data);
        archive.Files()->Add(member);
    }
    archive.Save((folder / (name + ".pak")).string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: seeds_pak FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The folder may not exist yet, and one that already exists is fine.
    std::filesystem::create_directories(folder);

    // Holds the byte values 0 to 255, so the member data includes zero bytes and high bytes.
    std::string everyByte;
    for (int code = 0; code < 256; ++code) {
        everyByte.push_back(static_cast<char>(code));
    }
    // These cover an empty archive, one member, members with empty data or only zero bytes, and an
    // empty member name.
    WriteSeed(folder, "seed-empty", {});
    WriteSeed(folder, "seed-one", {{"ICON.ICN", "tiles"}});
    WriteSeed(folder, "seed-three",
              {{"ICON.ICN", everyByte}, {"empty.bin", ""}, {"Icon.Map", std::string(3, '\0')}});
    WriteSeed(folder, "seed-empty-name", {{"", "x"}, {"B", ""}});
    return 0;
}
