// Feeds arbitrary bytes to BitmapClass::Load through a file, then works the loaded bitmap:
// every call must either succeed or throw std::runtime_error, and Save must write back exactly
// the bytes that were loaded.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "ScratchFiles.h"
#include "bitmap/BitmapClass.h"
#include "platform/FileService.h"

namespace {

// The function-local static creates the scratch files on the first input and keeps them for the
// whole process. Their destructor removes them at exit, and the pid in the names keeps parallel
// processes apart.
const tessarine::fuzz::ScratchFiles& Files() {
    static const tessarine::fuzz::ScratchFiles files("bitmap", ".bmp");
    return files;
}

// Only std::runtime_error counts as a refusal. Any other exception escapes the fuzz target and is
// reported as a crash.
template <typename Call>
void MayRefuse(Call call) {
    try {
        call();
    } catch (const std::runtime_error&) {
    }
}

void WorkTheBitmap(tessarine::BitmapClass& bitmap, const std::string& input) {
    using tessarine::BitmapClass;
    const std::int16_t width = bitmap.Width();
    const std::int16_t height = bitmap.Height();
    const std::int16_t colors = bitmap.Colors();
    // The palette string must hold three bytes per colour.
    if (bitmap.GetPalette().size() != 3 * static_cast<std::size_t>(colors)) {
        std::abort();
    }
    // These probes sit outside MayRefuse, so even a std::runtime_error from an index of -1 or one
    // past the last colour ends the run.
    bitmap.GetColor(-1);
    bitmap.GetColor(static_cast<std::int16_t>(colors - 1));
    bitmap.GetColor(colors);
    // Coordinates are 1-based. The list mixes valid corners with 0 and width + 1 just outside.
    const std::int16_t positions[][2] = {{1, 1},
                                         {width, height},
                                         {0, 0},
                                         {width, 1},
                                         {1, height},
                                         {0, height},
                                         {static_cast<std::int16_t>(width + 1), 1}};
    for (const auto& p : positions) {
        MayRefuse([&] {
            const std::int16_t value = bitmap.GetPixel(p[0], p[1]);
            if (value < 0 || value > 255) {
                std::abort();
            }
        });
        MayRefuse([&] { bitmap.SetPixel(p[0], p[1], 200); });
    }
    // SetPalette gets 300 bytes (100 colours of three) and 301 bytes, or fewer when the input is
    // shorter.
    MayRefuse([&] { bitmap.SetColor(static_cast<std::int16_t>(colors - 1), 1, 2, 3); });
    MayRefuse([&] { bitmap.SetPalette(input.substr(0, 300), 0); });
    MayRefuse([&] { bitmap.SetPalette(input.substr(0, 301), 1); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tessarine::fuzz::ScratchFiles& files = Files();
    const std::string input(reinterpret_cast<const char*>(data), size);
    files.WriteInput(data, size);
    tessarine::BitmapClass bitmap;
    try {
        bitmap.Load(files.input.string());
    } catch (const std::runtime_error&) {
        return 0;
    }
    // Saved before WorkTheBitmap changes pixels and colours, so the comparison sees the bitmap
    // exactly as loaded.
    bitmap.Save(files.output.string());
    if (tessarine::FileService::ReadBinaryFile(files.output) != input) {
        std::abort();
    }
    WorkTheBitmap(bitmap, input);
    return 0;
}
