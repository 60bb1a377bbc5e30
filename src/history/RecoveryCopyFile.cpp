/*
 * Writes and reads the recovery copy file as a flat little-endian byte sequence: the magic, a
 * two-byte version, an eight-byte time, the length-prefixed game folder, a one-byte tile form, the
 * length-prefixed tiles and tile maps, then a four-byte CRC-32 of everything before it. Encode
 * appends the fields with PutUnsigned and PutBlock and adds the checksum last. Decode checks the
 * magic and the version, then the checksum, and only then parses the fields. It does that with a
 * FieldReader confined to the checksummed body, and every refusal comes from Damaged with the
 * offset where reading stopped.
 */
#include "history/RecoveryCopyFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tessarine {
namespace {

// Little-endian fields, appended and read in order; the reader knows where it stands, so every
// refusal names its offset.
void PutUnsigned(std::string& Out, std::uint64_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        // Lowest byte first: 0x0102 written in two bytes gives 0x02 and then 0x01.
        Out.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
    }
}

void PutBlock(std::string& Out, std::string_view Block) {
    // A block is its length in four bytes followed by its contents, so an empty block is four zero
    // bytes.
    PutUnsigned(Out, Block.size(), 4);
    Out.append(Block);
}

[[noreturn]] void Damaged(const std::string& What, std::size_t Offset) {
    throw std::runtime_error("the recovery copy is damaged: " + What + " at offset " +
                             std::to_string(Offset) + ".");
}

class FieldReader {
  public:
    explicit FieldReader(std::string_view Bytes) : Bytes_(Bytes) {}

    std::uint64_t Unsigned(int Bytes, const std::string& What) {
        // The length is checked before any byte is read, so a short field is refused rather than
        // read past the end.
        Need(static_cast<std::size_t>(Bytes), What);
        std::uint64_t value = 0;
        for (int i = 0; i < Bytes; ++i) {
            value |= std::uint64_t{static_cast<unsigned char>(Bytes_[At_ + i])} << (8 * i);
        }
        At_ += static_cast<std::size_t>(Bytes);
        return value;
    }

    std::string Block(const std::string& What) {
        const std::size_t start = At_;
        const std::uint64_t length = Unsigned(4, "the length of " + What);
        // Compared against the bytes that remain, so no sum can overflow; the error offset points
        // at the length field itself.
        if (length > Bytes_.size() - At_) {
            Damaged("the block of " + What + " claims " + std::to_string(length) + " bytes but " +
                        std::to_string(Bytes_.size() - At_) + " follow",
                    start);
        }
        std::string block(Bytes_.substr(At_, length));
        At_ += length;
        return block;
    }

    std::size_t At() const { return At_; }
    // Clamped to the end, so a later read reports that the data ends instead of indexing beyond
    // it.
    void Skip(std::size_t Count) { At_ = std::min(At_ + Count, Bytes_.size()); }

  private:
    void Need(std::size_t Count, const std::string& What) const {
        if (Bytes_.size() - At_ < Count) {
            Damaged("it ends before " + What, At_);
        }
    }

    std::string_view Bytes_;
    std::size_t At_ = 0;
};

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // Each entry is its byte value after eight shift-right steps, folding in the constant
            // whenever the low bit is set; the whole table is built at compile time.
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr auto kCrcTable = MakeCrcTable();
constexpr int kCrcBytes = 4;

}  // namespace

std::uint32_t RecoveryCopyFile::Crc32(std::string_view Bytes) {
    // Starts from all ones and inverts at the end, with one table lookup per byte.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : Bytes) {
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

std::string RecoveryCopyFile::Encode(const RecoveryCopy& Copy) {
    std::string out;
    // The 32 spare bytes cover the fixed fields: 2 + 8 + 1 + 3 × 4 length prefixes + 4 checksum =
    // 27.
    out.reserve(kMagic.size() + 32 + Copy.GameFolder.size() + Copy.Tiles.size() +
                Copy.TileMaps.size());
    out.append(kMagic);
    PutUnsigned(out, kVersion, 2);
    PutUnsigned(out, static_cast<std::uint64_t>(Copy.SavedAt), 8);
    PutBlock(out, Copy.GameFolder);
    PutUnsigned(out, static_cast<std::uint8_t>(Copy.TileForm), 1);
    PutBlock(out, Copy.Tiles);
    PutBlock(out, Copy.TileMaps);
    // The checksum covers the magic and every field, and it sits at the end so Decode can find it
    // from the size alone.
    PutUnsigned(out, Crc32(out), kCrcBytes);
    return out;
}

RecoveryCopy RecoveryCopyFile::Decode(std::string_view Bytes) {
    // A file shorter than the magic also fails here, because substr then yields fewer bytes.
    if (Bytes.substr(0, kMagic.size()) != kMagic) {
        Damaged("it does not start with the recovery copy mark", 0);
    }
    FieldReader reader(Bytes);
    reader.Skip(kMagic.size());
    const auto version = static_cast<std::uint16_t>(reader.Unsigned(2, "the format version"));
    // A later format is refused before the checksum is checked, since its layout may differ; this
    // message names both versions instead of an offset.
    if (version > kVersion) {
        throw std::runtime_error(
            "the recovery copy was written by a later version of the "
            "editor (copy format " +
            std::to_string(version) + "; this version reads format " + std::to_string(kVersion) +
            ").");
    }
    if (version == 0) {
        Damaged("format version 0", kMagic.size());
    }
    // The checksum first: a damaged copy is refused as such, whatever its fields say.
    if (Bytes.size() < kMagic.size() + 2 + kCrcBytes) {
        Damaged("it ends before its checksum", Bytes.size());
    }
    const std::size_t body = Bytes.size() - kCrcBytes;
    FieldReader crcReader(Bytes);
    crcReader.Skip(body);
    if (crcReader.Unsigned(kCrcBytes, "the checksum") != Crc32(Bytes.substr(0, body))) {
        Damaged("the checksum does not match the contents", body);
    }
    // This reader sees only the body, so a block length that reaches into the checksum is refused
    // as overlong.
    FieldReader fields(Bytes.substr(0, body));
    fields.Skip(kMagic.size() + 2);
    RecoveryCopy copy;
    copy.SavedAt = static_cast<std::int64_t>(fields.Unsigned(8, "the time"));
    copy.GameFolder = fields.Block("the game folder");
    const std::size_t formAt = fields.At();
    const auto form = fields.Unsigned(1, "the tile form");
    if (form != static_cast<std::uint8_t>(RecoveredTileForm::TileFile) &&
        form != static_cast<std::uint8_t>(RecoveredTileForm::Pixels)) {
        Damaged("unknown tile form " + std::to_string(form), formAt);
    }
    copy.TileForm = static_cast<RecoveredTileForm>(form);
    const std::size_t tilesAt = fields.At();
    copy.Tiles = fields.Block("the tiles");
    // The Pixels form holds 256 palette indices per tile, so 768 bytes is three tiles, while 700
    // bytes is refused.
    if (copy.TileForm == RecoveredTileForm::Pixels && copy.Tiles.size() % 256 != 0) {
        Damaged("tile pixels of " + std::to_string(copy.Tiles.size()) +
                    " bytes, not a whole number of 256-pixel tiles",
                tilesAt);
    }
    copy.TileMaps = fields.Block("the tile maps");
    // Bytes left between the last block and the checksum are refused, and their count is reported.
    if (fields.At() != body) {
        Damaged(std::to_string(body - fields.At()) + " unexpected bytes", fields.At());
    }
    return copy;
}

}  // namespace tessarine
