/*
 * Finds the SSET, RPAL and RTBL chunks of every ICON form in the bytes of an ICN tile file. It
 * records where each chunk's ID stands and keeps a view of the chunk's bytes. The static ParseForm
 * builds a reader over the data and runs the instance ParseForm, which scans FORM headers and ICON
 * form types and hands each ICON form to ParseChunks. ParseChunks reads big-endian lengths through
 * ReadChunkLength. It then uses FindChunkEnd to stretch each chunk's data up to the next known
 * chunk ID, so stray bytes between chunks end up in the chunk before them. All returned views
 * point into the caller's data.
 */
#include "tiles/IcnChunkReader.h"

#include "platform/CheckedInt.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tessarine {
namespace {

// The chunk IDs that end a chunk's data: bytes up to the next of these belong to the chunk.
constexpr std::array<std::string_view, 12> KnownChunkIds = {
    "EMC2", "ORDR", "DATA", "MENT", "NAME", "DESC", "INFO", "ICON", "SINF", "SSET", "RPAL", "RTBL"};

std::string OffsetText(std::size_t offset) {
    return "offset " + std::to_string(offset);
}

}  // namespace

std::vector<IcnForm> IcnChunkReader::ParseForm(std::string_view Data) {
    return IcnChunkReader(Data).ParseForm();
}

std::vector<IcnForm> IcnChunkReader::ParseForm() const {
    std::vector<IcnForm> forms;
    // Data that starts with the form type itself is read as a FORM of length 0 at offset 0.
    std::size_t formEnd = 8;
    std::size_t p = 0;
    // At least two bytes must remain. A shorter tag near the end matches neither FORM nor ICON, so
    // the scan stops.
    while (p + 1 < Data_.size()) {
        const std::size_t tagOffset = p;
        const std::string_view tag = TagAt(p);
        p += 4;
        if (tag == "FORM") {
            // A FORM length counts the bytes after its 8-byte header. For example, a FORM at
            // offset 0 stating 100 ends at 108, and that end bounds the chunks of the ICON forms
            // that follow it.
            formEnd = tagOffset + 8 + static_cast<std::size_t>(ReadChunkLength(p, tag));
            p += 4;
        } else if (tag == "ICON") {
            IcnForm form;
            form.Offset = tagOffset;
            p = ParseChunks(p, formEnd, form);
            forms.push_back(form);
        } else {
            break;
        }
    }
    return forms;
}

// Reads chunks from p until the form's end or the data's end, whichever comes first. It returns
// the position after the last chunk read, which can lie past end because that chunk's data may run
// beyond it.
std::size_t IcnChunkReader::ParseChunks(std::size_t p, std::size_t end, IcnForm& form) const {
    const std::size_t stop = std::min(end, Data_.size());
    while (p < stop) {
        const std::size_t tagOffset = p;
        const std::string_view tag = TagAt(p);
        p += 4;
        IcnChunk* chunk = tag == "SSET"   ? &form.SSET
                          : tag == "RPAL" ? &form.RPAL
                          : tag == "RTBL" ? &form.RTBL
                                          : nullptr;
        // An SINF chunk has its length read and its data stepped over, but nothing is stored. An
        // unknown tag advances only four bytes.
        if (chunk == nullptr && tag != "SINF") {
            continue;  // not a chunk this reader knows: the next four bytes are tried as an ID
        }
        const auto stated = static_cast<std::size_t>(ReadChunkLength(p, tag));
        p += 4;
        // The min keeps remaining at 0, rather than wrapping, when p already lies past the data.
        const std::size_t remaining = Data_.size() - std::min(p, Data_.size());
        // Only the three stored chunks are refused for overrunning. An overrunning SINF is simply
        // cut off by the clamp on next.
        if (chunk != nullptr && stated > remaining) {
            throw std::runtime_error("the " + std::string(tag) + " chunk at " +
                                     OffsetText(tagOffset) + " states " + std::to_string(stated) +
                                     " bytes of data, but only " + std::to_string(remaining) +
                                     " remain");
        }
        std::size_t length = FindChunkEnd(p, stated);
        // next is taken before the pad-byte trim, so the pad byte is still stepped over.
        const std::size_t next = std::min(p + length, Data_.size());
        // For example, an RTBL stating 5 bytes, followed only by a final 0 byte, gets length 6
        // from FindChunkEnd. It is cut back to 5, so the pad byte is not read as a sixth tile's
        // entry.
        if (tag == "RTBL" && IsPadByte(p, stated, length)) {
            length = stated;
        }
        if (chunk != nullptr) {
            *chunk = IcnChunk{tagOffset, Data_.substr(p, length), true};
        }
        p = next;
    }
    return p;
}

// Returns a length of at least n, grown byte by byte until a known chunk ID starts or the data
// ends. For example, with p 100, n 10 and the next known ID at 113, it returns 13. When p + n is
// already past the data, the loop does not run and n comes back unchanged.
std::size_t IcnChunkReader::FindChunkEnd(std::size_t p, std::size_t n) const {
    std::size_t end = p + n;
    while (end < Data_.size() && !IsKnownChunkId(end)) {
        ++end;
    }
    return std::max(end, p + n) - p;
}

// p is the position just after the tag, so the tag stands at p - 4. The four bytes are read
// big-endian: 00 00 01 02 gives 258. The int64 holds values up to 2^32 - 1 until ToInt32 checks
// them.
std::int32_t IcnChunkReader::ReadChunkLength(std::size_t p, std::string_view tag) const {
    const std::string where =
        std::string(tag) + (tag == "FORM" ? "" : " chunk") + " at " + OffsetText(p - 4);
    if (p + 4 > Data_.size()) {
        throw std::runtime_error("the data ends inside the length field of the " + where);
    }
    std::int64_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value * 256 + static_cast<unsigned char>(Data_[p + i]);
    }
    return ToInt32(value, "the stated length of the " + where);
}

bool IcnChunkReader::IsKnownChunkId(std::size_t p) const {
    // Near the end, substr yields fewer than four bytes, which never match an ID.
    const std::string_view id = Data_.substr(p, 4);
    return std::find(KnownChunkIds.begin(), KnownChunkIds.end(), id) != KnownChunkIds.end();
}

// An odd-length chunk at the very end may be followed by the IFF pad byte 0, which is no data.
bool IcnChunkReader::IsPadByte(std::size_t p, std::size_t stated, std::size_t extended) const {
    // All four conditions must hold: an odd stated length, exactly one extra byte, that byte as
    // the last of the data, and that byte equal to 0.
    return stated % 2 == 1 && extended == stated + 1 && p + extended == Data_.size() &&
           Data_[p + stated] == '\0';
}

std::string_view IcnChunkReader::TagAt(std::size_t p) const {
    return Data_.substr(p, 4);
}

}  // namespace tessarine
