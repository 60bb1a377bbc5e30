#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tessarine {

// One chunk of an ICON form: where its ID stands in the file and the bytes it holds.
struct IcnChunk {
    std::size_t Offset = 0;
    std::string_view Data;
    bool Found = false;
};

// The three chunks of one ICON form that the tile set is built from.
struct IcnForm {
    std::size_t Offset = 0;  // of the form type "ICON"
    IcnChunk SSET;
    IcnChunk RPAL;
    IcnChunk RTBL;
};

// Walks the IFF structure of an ICN tile file in one pass and finds the chunks of each ICON
// form, tolerating the stray bytes (pad bytes, foreign chunks) that tile files carry between
// chunks. The forms it returns view into the data, which must outlive them.
class IcnChunkReader {
  public:
    // Every ICON form of the data in file order; none for data that is not an ICN file.
    // Throws std::runtime_error for a length field that is cut off or above 2^31 - 1, or a
    // tile chunk whose stated length runs past the end of the data.
    static std::vector<IcnForm> ParseForm(std::string_view Data);

  private:
    explicit IcnChunkReader(std::string_view Data) : Data_(Data) {}

    std::vector<IcnForm> ParseForm() const;
    std::size_t ParseChunks(std::size_t p, std::size_t end, IcnForm& form) const;
    std::size_t FindChunkEnd(std::size_t p, std::size_t n) const;
    std::int32_t ReadChunkLength(std::size_t p, std::string_view tag) const;
    bool IsKnownChunkId(std::size_t p) const;
    bool IsPadByte(std::size_t p, std::size_t stated, std::size_t extended) const;
    std::string_view TagAt(std::size_t p) const;

    std::string_view Data_;
};

}  // namespace tessarine
