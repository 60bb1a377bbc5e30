/*
 * Builds, reads, edits and writes one-byte-per-pixel palette bitmaps kept as a single byte string
 * in BMP layout: a 54-byte header, a colour table of 4 bytes an entry stored blue, green, red,
 * then one byte per pixel. Define and Load fill a separate object and move it in only on success.
 * The colour table is held twice, in PaletteEntries_ and in the byte image, and StoreEntry writes
 * both so they agree. Edits change the bytes in place, so Save writes the image as it stands.
 */
#include "bitmap/BitmapClass.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/CheckedInt.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {
namespace {

using std::to_string;

constexpr std::int32_t kHeaderSize = 54;  // 14-byte file header + 40-byte information header
constexpr std::int32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2880;
constexpr std::int16_t kMaxBitCount = 14;  // 2 to the power 15 no longer fits the 16-bit count
constexpr std::int32_t kBytesPerTableEntry = 4;

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// The start of a Load error: which file, and where in it.
std::string InFile(const std::string& fileName, std::int32_t pos) {
    return "Bitmap file \"" + fileName + "\", offset " + to_string(pos) + ": ";
}

// The number of colour-table entries for a bit count: 2 to its power, a 16-bit count.
std::int16_t ColorsFor(std::int16_t bitCount, const std::string& where) {
    if (bitCount < 0 || bitCount > kMaxBitCount) {
        Fail(where + "bit count " + to_string(bitCount) + " is outside 0.." +
             to_string(kMaxBitCount) + ": 2 to its power must fit the 16-bit colour count");
    }
    // Bit count 8 gives 1 << 8 = 256 entries, and bit count 0 gives a single entry.
    return static_cast<std::int16_t>(1 << bitCount);
}

void CheckNotNegative(std::int16_t value, const std::string& what) {
    if (value < 0) {
        Fail(what + " " + to_string(value) +
             " is negative; the header holds values from 0 upwards");
    }
}

std::uint8_t CheckedByte(std::int64_t value, const std::string& what) {
    // Used for colour components and for pixel values, both of which are stored as single bytes.
    if (value < 0 || value > 255) {
        Fail(what + " is " + to_string(value) + ", outside 0..255");
    }
    return static_cast<std::uint8_t>(value);
}

// One component of SetPalette's string: the character's code, times 4 for 6-bit values.
std::uint8_t PaletteComponent(const std::string& palette, std::size_t index, int multiplier) {
    // The character is read as unsigned so codes 128..255 do not turn negative. With multiplier 4,
    // code 63 gives 252, and code 64 gives 256, which fails.
    const int code = static_cast<std::uint8_t>(palette[index]);
    const int value = code * multiplier;
    if (value > 255) {
        Fail("SetPalette: character " + to_string(index + 1) + " has code " + to_string(code) +
             "; times " + to_string(multiplier) + " that is " + to_string(value) + ", above 255");
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

BitmapClass::BitmapClass() {
    Clear();
}

void BitmapClass::Clear() {
    Width_ = 0;
    Height_ = 0;
    BitCount_ = 0;
    Colors_ = 0;
    FileImage_.assign(1, '\0');
    PaletteEntries_.clear();
    PixelOffset_ = 0;
    PaletteOffset_ = kHeaderSize;
    PaletteLast_ = -1;
    // With Loaded_ false, GetPixel returns -1, GetPalette returns "", GetColor returns black, and
    // the three setters return without changing anything.
    Loaded_ = false;
}

void BitmapClass::Define(std::int16_t Width, std::int16_t Height, std::int16_t BitCount) {
    // Built aside and moved in at the end, so a refused size leaves this object as it was.
    BitmapClass defined;
    defined.FileName_ = FileName_;
    // Any negative argument keeps the current value, not only -1. The kept width and height are
    // still checked below, so a negative value set directly through the setters is refused here.
    defined.Width_ = Width > -1 ? Width : Width_;
    defined.Height_ = Height > -1 ? Height : Height_;
    defined.BitCount_ = BitCount > -1 ? BitCount : BitCount_;
    CheckNotNegative(defined.Width_, "Define: width");
    CheckNotNegative(defined.Height_, "Define: height");
    defined.Colors_ = ColorsFor(defined.BitCount_, "Define: ");
    defined.PaletteOffset_ = kHeaderSize;
    defined.PaletteLast_ = defined.Colors_ - 1;
    // Bit count 8 gives 256 colours and a pixel offset of 54 + 4 * 256 = 1078. A 32 by 32 image
    // then makes a file of 1078 + 1024 = 2102 bytes.
    defined.PixelOffset_ = kHeaderSize + kBytesPerTableEntry * defined.Colors_;
    // The sum is formed in 64 bits, so width times height cannot overflow before the range check.
    const std::int32_t fileSize =
        ToInt32(std::int64_t{defined.PixelOffset_} + std::int64_t{defined.Width_} * defined.Height_,
                "Define: file size");
    defined.FileImage_.assign(static_cast<std::size_t>(fileSize), '\0');
    // The image must be allocated first: WriteHeader writes through at() and records the image's
    // length as the file size at offset 2.
    defined.WriteHeader();
    // All entries start black, matching the zeroed table bytes in the image.
    defined.PaletteEntries_.assign(static_cast<std::size_t>(defined.Colors_), PaletteEntry{});
    defined.Loaded_ = true;
    *this = std::move(defined);
}

BitmapRGBClass BitmapClass::GetColor(std::int16_t ColorIndex) const {
    BitmapRGBClass color;
    // Colors can be set above the table's size; entries that do not exist read as black.
    if (Loaded_ && ColorIndex >= 0 && ColorIndex < Colors_ &&
        static_cast<std::size_t>(ColorIndex) < PaletteEntries_.size()) {
        const PaletteEntry& entry = PaletteEntries_[static_cast<std::size_t>(ColorIndex)];
        color.R(entry.R);
        color.G(entry.G);
        color.B(entry.B);
    }
    return color;
}

std::string BitmapClass::GetPalette() const {
    if (!Loaded_ || Colors_ <= 0) {
        return "";
    }
    const auto count = static_cast<std::size_t>(Colors_);
    std::string palette(3 * count, '\0');
    // The string always has 3 * Colors_ characters, 768 for 256 colours. If Colors_ was set above
    // the number of stored entries, the extra characters stay zero.
    const std::size_t stored = std::min(count, PaletteEntries_.size());
    for (std::size_t i = 0; i < stored; ++i) {
        palette[3 * i] = static_cast<char>(PaletteEntries_[i].R);
        palette[3 * i + 1] = static_cast<char>(PaletteEntries_[i].G);
        palette[3 * i + 2] = static_cast<char>(PaletteEntries_[i].B);
    }
    return palette;
}

std::int16_t BitmapClass::GetPixel(std::int16_t X, std::int16_t Y) const {
    if (!Loaded_) {
        return -1;
    }
    // The unsigned cast makes byte 200 return 200 rather than a negative value.
    return static_cast<std::uint8_t>(FileImage_[PixelAddress(X, Y, "GetPixel")]);
}

void BitmapClass::Load(const std::string& FileName) {
    std::string name = FileName.empty() ? FileName_ : FileName;
    // A missing file is not an error. Clear leaves FileName_ alone, so the name given here
    // survives the reset.
    if (!FileService::FileExists(Utf8Path::ToPath(name))) {
        FileName_ = std::move(name);
        Clear();
        return;
    }
    // Parsed aside and moved in only when the whole file was read and checked.
    BitmapClass loaded;
    loaded.FileName_ = std::move(name);
    loaded.FileImage_ = FileService::ReadBinaryFile(Utf8Path::ToPath(loaded.FileName_));
    // ParseHeader throws on a malformed file, and the partly parsed object is then discarded.
    loaded.ParseHeader();
    *this = std::move(loaded);
}

void BitmapClass::Save(const std::string& FileName) {
    std::string name = FileName.empty() ? FileName_ : FileName;
    if (name.empty()) {
        Fail("Save: no file name given");
    }
    FileService::WriteBinaryFile(Utf8Path::ToPath(name), FileImage_);
    // The name is recorded only after the write returns, so a failed write keeps the previous
    // name.
    FileName_ = std::move(name);
}

void BitmapClass::SetColor(std::int16_t ColorIndex, std::int16_t R, std::int16_t G,
                           std::int16_t B) {
    if (!Loaded_) {
        return;
    }
    // The bound is PaletteLast_, which only Define, Load and Clear set. Changing Colors through
    // its setter does not widen or narrow it.
    if (ColorIndex < 0 || ColorIndex > PaletteLast_) {
        Fail("SetColor: colour index " + to_string(ColorIndex) +
             " is outside the colour table 0.." + to_string(PaletteLast_));
    }
    // All three components are checked before StoreEntry runs, so a bad blue leaves the stored red
    // and green untouched.
    const std::uint8_t red = CheckedByte(R, "SetColor: red");
    const std::uint8_t green = CheckedByte(G, "SetColor: green");
    const std::uint8_t blue = CheckedByte(B, "SetColor: blue");
    StoreEntry(static_cast<std::size_t>(ColorIndex), red, green, blue);
}

void BitmapClass::SetPalette(const std::string& Palette, std::int16_t Base64) {
    if (!Loaded_) {
        return;
    }
    const int multiplier = Base64 != 0 ? 4 : 1;
    // The entries run to nearest(Len / 3 - 1): one character left over is ignored, two left
    // over make an incomplete last entry, which fails.
    const std::size_t complete = Palette.size() / 3;
    // A length of 7 gives 2 entries, and the seventh character is ignored. A length of 8 gives 3
    // entries, and entry 2 fails as incomplete after entries 0 and 1 are stored.
    const std::size_t entries = complete + (Palette.size() % 3 == 2 ? 1 : 0);
    for (std::size_t i = 0; i < entries; ++i) {
        // This is checked before completeness, so a string too long for the table fails at the
        // first entry past its end.
        if (i >= PaletteEntries_.size()) {
            Fail("SetPalette: entry " + to_string(i) + " (characters " + to_string(3 * i + 1) +
                 " to " + to_string(3 * i + 3) + ") lies beyond the colour table of " +
                 to_string(PaletteEntries_.size()) + " entries");
        }
        if (i == complete) {
            Fail("SetPalette: entry " + to_string(i) +
                 " is incomplete: the string ends at character " + to_string(Palette.size()) +
                 ", before its blue");
        }
        const std::uint8_t red = PaletteComponent(Palette, 3 * i, multiplier);
        const std::uint8_t green = PaletteComponent(Palette, 3 * i + 1, multiplier);
        const std::uint8_t blue = PaletteComponent(Palette, 3 * i + 2, multiplier);
        StoreEntry(i, red, green, blue);
    }
}

void BitmapClass::SetPixel(std::int16_t X, std::int16_t Y, std::int16_t ColorIndex) {
    if (!Loaded_) {
        return;
    }
    // The value only has to fit one byte. It is not compared with the colour-table size.
    const std::uint8_t value = CheckedByte(ColorIndex, "SetPixel: colour index");
    FileImage_[PixelAddress(X, Y, "SetPixel")] = static_cast<char>(value);
}

std::int32_t BitmapClass::ReadLong(std::int32_t Pos, std::string_view what) const {
    // The bound is computed in 64 bits so Pos + 4 cannot overflow.
    if (Pos < 0 || std::int64_t{Pos} + 4 > static_cast<std::int64_t>(FileImage_.size())) {
        Fail(InFile(FileName_, Pos) + std::string(what) + " needs 4 bytes; the file holds " +
             to_string(FileImage_.size()));
    }
    std::uint32_t value = 0;
    // The bytes are little-endian, so the loop starts at the highest one. Bytes 36 04 00 00 give
    // 0x436 = 1078.
    for (int i = 3; i >= 0; --i) {
        value =
            (value << 8) | static_cast<std::uint8_t>(FileImage_[static_cast<std::size_t>(Pos + i)]);
    }
    // A value with the top bit set is refused rather than turned negative.
    if (value > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail(InFile(FileName_, Pos) + std::string(what) + " reads as " + to_string(value) +
             " (top byte " + to_string(value >> 24) + "), above the 32-bit limit 2147483647");
    }
    return static_cast<std::int32_t>(value);
}

std::int16_t BitmapClass::ReadInteger(std::int32_t Pos, std::string_view what) const {
    if (Pos < 0 || std::int64_t{Pos} + 2 > static_cast<std::int64_t>(FileImage_.size())) {
        Fail(InFile(FileName_, Pos) + std::string(what) + " needs 2 bytes; the file holds " +
             to_string(FileImage_.size()));
    }
    const auto low = static_cast<std::uint8_t>(FileImage_[static_cast<std::size_t>(Pos)]);
    const auto high = static_cast<std::uint8_t>(FileImage_[static_cast<std::size_t>(Pos) + 1]);
    // Bytes 08 00 read as 8. Bytes 00 80 read as 32768 and are refused.
    const unsigned value = low | (unsigned{high} << 8);
    if (value > 32767) {
        Fail(InFile(FileName_, Pos) + std::string(what) + " reads as " + to_string(value) +
             " (top byte " + to_string(high) + "), above the 16-bit limit 32767");
    }
    return static_cast<std::int16_t>(value);
}

void BitmapClass::WriteLong(std::int32_t Pos, std::int32_t Value) {
    if (Value < 0) {
        Fail("Header value " + to_string(Value) + " for offset " + to_string(Pos) +
             " is negative; the header holds values from 0 upwards");
    }
    for (int i = 0; i < 4; ++i) {
        // at() throws if the field would run past the image. The char cast keeps only the low byte
        // of each shift.
        FileImage_.at(static_cast<std::size_t>(Pos + i)) = static_cast<char>(Value >> (8 * i));
    }
}

void BitmapClass::WriteInteger(std::int32_t Pos, std::int16_t Value) {
    if (Value < 0) {
        Fail("Header value " + to_string(Value) + " for offset " + to_string(Pos) +
             " is negative; the header holds values from 0 upwards");
    }
    FileImage_.at(static_cast<std::size_t>(Pos)) = static_cast<char>(Value);
    FileImage_.at(static_cast<std::size_t>(Pos) + 1) = static_cast<char>(Value >> 8);
}

void BitmapClass::WriteHeader() {
    // Fields go to their BMP offsets: file size at 2, pixel offset at 10, information-header size
    // at 14, width and height at 18 and 22, one plane at 26, bit count at 28, no compression at
    // 30, image size at 34, and colours used at 46.
    FileImage_.at(0) = 'B';
    FileImage_.at(1) = 'M';
    WriteLong(2, ToInt32(static_cast<std::int64_t>(FileImage_.size()), "file size"));
    WriteLong(6, 0);
    WriteLong(10, PixelOffset_);
    WriteLong(14, kInfoHeaderSize);
    WriteLong(18, Width_);
    WriteLong(22, Height_);
    WriteInteger(26, 1);
    WriteInteger(28, BitCount_);
    WriteLong(30, 0);
    WriteLong(34, ToInt32(std::int64_t{Width_} * Height_, "image size"));
    WriteLong(38, kPixelsPerMetre);
    WriteLong(42, kPixelsPerMetre);
    WriteLong(46, Colors_);
    WriteLong(50, 0);
}

void BitmapClass::ParseHeader() {
    const std::size_t size = FileImage_.size();
    if (size < static_cast<std::size_t>(kHeaderSize)) {
        Fail("Bitmap file \"" + FileName_ + "\" holds " + to_string(size) +
             " bytes, fewer than the " + to_string(kHeaderSize) + "-byte header");
    }
    // Only the pixel offset, width, height and bit count are read. The remaining header bytes are
    // kept as they are and not checked.
    PixelOffset_ = ReadLong(10, "pixel data offset");
    const auto readDimension = [&](std::int32_t pos, const char* what) {
        const std::int32_t value = ReadLong(pos, what);
        // Zero is refused here although Define accepts a zero width or height, and values above
        // 32767 cannot fit the 16-bit fields.
        if (value < 1 || value > std::numeric_limits<std::int16_t>::max()) {
            Fail(InFile(FileName_, pos) + what + " is " + to_string(value) + ", outside 1..32767");
        }
        return static_cast<std::int16_t>(value);
    };
    Width_ = readDimension(18, "width");
    Height_ = readDimension(22, "height");
    BitCount_ = ReadInteger(28, "bit count");
    Colors_ = ColorsFor(BitCount_, InFile(FileName_, 28));
    // The table is taken to start right after the 54-byte header, whatever the information-header
    // size field says.
    PaletteOffset_ = kHeaderSize;
    PaletteLast_ = Colors_ - 1;
    // The colour table is checked against the file's length before anything is allocated.
    const std::int64_t tableEnd = PaletteOffset_ + std::int64_t{kBytesPerTableEntry} * Colors_;
    // A 256-entry table needs 54 + 1024 = 1078 bytes of file.
    if (tableEnd > static_cast<std::int64_t>(size)) {
        Fail(InFile(FileName_, PaletteOffset_) + "the colour table of " + to_string(Colors_) +
             " entries needs " + to_string(tableEnd) + " bytes of file; the file holds " +
             to_string(size));
    }
    PaletteEntries_.resize(static_cast<std::size_t>(Colors_));
    for (std::size_t i = 0; i < PaletteEntries_.size(); ++i) {
        const std::size_t pos = static_cast<std::size_t>(PaletteOffset_) + kBytesPerTableEntry * i;
        // The table stores blue, green, red, so the bytes are read at +2, +1, +0 to get R, G, B.
        PaletteEntries_[i] = {static_cast<std::uint8_t>(FileImage_[pos + 2]),
                              static_cast<std::uint8_t>(FileImage_[pos + 1]),
                              static_cast<std::uint8_t>(FileImage_[pos])};
    }
    // This is set last, so the object only reads as loaded once every check has passed.
    Loaded_ = true;
}

void BitmapClass::StoreEntry(std::size_t Index, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // There is no bounds check here: SetColor and SetPalette both bound Index before calling.
    PaletteEntries_[Index] = {R, G, B};
    const std::size_t pos = static_cast<std::size_t>(PaletteOffset_) + kBytesPerTableEntry * Index;
    FileImage_[pos] = static_cast<char>(B);
    FileImage_[pos + 1] = static_cast<char>(G);
    FileImage_[pos + 2] = static_cast<char>(R);
}

// Pixel (X, Y) is byte PixelOffset + (Height - Y) * Width + X - 1: bottom row first, no padding.
// X = 0 or X > Width reaches into the neighbouring row; a position whose byte falls outside the
// pixel data (into the header or colour table, or past the end of the image) is refused.
std::size_t BitmapClass::PixelAddress(std::int16_t X, std::int16_t Y,
                                      std::string_view operation) const {
    const std::int64_t first = PixelOffset_;
    // The end is clamped to the file's length, so a pixel offset or size larger than the file
    // cannot address past it.
    const std::int64_t end = std::min(first + std::int64_t{Width_} * Height_,
                                      static_cast<std::int64_t>(FileImage_.size()));
    // With offset 1078, width 4 and height 3, pixel (1, 3) is byte 1078, the first one. Pixel (4,
    // 1) is 1078 + 2 * 4 + 3 = 1089, the last, and the end is 1090.
    const std::int64_t address = first + (std::int64_t{Height_} - Y) * std::int64_t{Width_} + X - 1;
    if (address < first || address >= end) {
        const std::string pixels =
            end > first ? "bytes " + to_string(first) + ".." + to_string(end - 1) : "none";
        Fail(std::string(operation) + ": pixel (" + to_string(X) + ", " + to_string(Y) +
             ") is byte " + to_string(address) + " of the " + to_string(FileImage_.size()) +
             "-byte image, outside its pixel data (" + pixels + ")");
    }
    return static_cast<std::size_t>(address);
}

}  // namespace tessarine
