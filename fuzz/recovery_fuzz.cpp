// Reads arbitrary bytes as a recovery copy: the reader either refuses them with a message, or
// gives a copy that the writer turns back into exactly the same bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "TileFuzzChecks.h"
#include "history/RecoveryCopyFile.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RecoveryCopy copy;
    try {
        copy = RecoveryCopyFile::Decode(bytes);
    } catch (const std::runtime_error& error) {
        Check(*error.what() != '\0');
        return 0;
    }
    Check(RecoveryCopyFile::Encode(copy) == bytes);
    return 0;
}
