/*
 * Keeps the 256-entry palette table, converts it to and from its 768-byte text form, and stamps
 * every change. Entries start from the packed default colours. The private Component pair reaches
 * R, G or B through a pointer to member and ignores indices outside 0..255. Each accepted store,
 * and each Decompress of the right length, takes a fresh stamp from NextRevision, so a reader
 * comparing Revision values can tell that the table changed.
 */
#include "palette/PaletteClass.h"

#include <algorithm>
#include <atomic>

#include "palette/DefaultPalette.h"

namespace tessarine {
namespace {

// The text form holds each component's quarter as one byte.
constexpr std::size_t kTextLength = 3 * PaletteClass::kEntryCount;
// 1023 is the largest value whose quarter still fits one byte: 1023 / 4 = 255.
constexpr std::int16_t kMaxTextComponent = 4 * 256 - 1;

std::array<PaletteEntry, PaletteClass::kEntryCount> DefaultEntries() {
    std::array<PaletteEntry, PaletteClass::kEntryCount> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t rgb = kDefaultPalette[i];
        // Each default colour is packed with red in bits 16 to 23, green in bits 8 to 15 and blue
        // in bits 0 to 7.
        entries[i] = PaletteEntry{static_cast<std::int16_t>((rgb >> 16) & 0xFF),
                                  static_cast<std::int16_t>((rgb >> 8) & 0xFF),
                                  static_cast<std::int16_t>(rgb & 0xFF)};
    }
    return entries;
}

std::int32_t ScreenComponent(std::int16_t Value) {
    return std::clamp<std::int32_t>(Value, 0, 255);
}

void AppendTextComponent(std::string& Out, std::size_t Index, const char* Name,
                         std::int16_t Value) {
    if (Value < 0 || Value > kMaxTextComponent) {
        throw PaletteError("palette entry " + std::to_string(Index) + " " + Name +
                           " component is " + std::to_string(Value) + ", outside 0.." +
                           std::to_string(kMaxTextComponent));
    }
    // Integer division drops the low two bits, so 255 is written as 63 and reads back as 252.
    Out.push_back(static_cast<char>(Value / 4));
}

// Stamps come from one counter, so no two tables, nor two states of one, share a stamp.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    // Pre-increment makes the first stamp 1, and the atomic keeps stamps distinct even across
    // threads.
    return ++last;
}

}  // namespace

PaletteClass::PaletteClass() : Entries_(DefaultEntries()), Revision_(NextRevision()) {}

std::int16_t PaletteClass::Component(std::int16_t Index, ComponentField Field) const {
    return IsEntry(Index) ? Entries_[Index].*Field : std::int16_t{0};
}

void PaletteClass::Component(std::int16_t Index, ComponentField Field, std::int16_t vData) {
    if (IsEntry(Index)) {
        Entries_[Index].*Field = vData;
        // A store takes a new stamp even when it writes the value already held.
        Revision_ = NextRevision();
    }
}

std::int32_t PaletteClass::GetRGB(std::int16_t Index) const {
    if (!IsEntry(Index)) {
        return 0;
    }
    const PaletteEntry& entry = Entries_[Index];
    // Example: entry (300, -5, 16) gives 255 + 0 + 16 × 65536 = 1048831.
    return ScreenComponent(entry.R) + 256 * ScreenComponent(entry.G) +
           65536 * ScreenComponent(entry.B);
}

void PaletteClass::Decompress(const std::string& Data) {
    if (Data.size() != kTextLength) {
        // The length is checked before anything is written, so wrong-sized data never leaves the
        // table partly replaced.
        return;
    }
    const auto component = [&](std::size_t position) {
        return static_cast<std::int16_t>(4 * static_cast<unsigned char>(Data[position]));
    };
    for (std::size_t i = 0; i < Entries_.size(); ++i) {
        Entries_[i] = PaletteEntry{component(3 * i), component(3 * i + 1), component(3 * i + 2)};
    }
    Revision_ = NextRevision();
}

std::string PaletteClass::Compress() const {
    std::string out;
    out.reserve(kTextLength);
    for (std::size_t i = 0; i < Entries_.size(); ++i) {
        AppendTextComponent(out, i, "red", Entries_[i].R);
        AppendTextComponent(out, i, "green", Entries_[i].G);
        AppendTextComponent(out, i, "blue", Entries_[i].B);
    }
    return out;
}

}  // namespace tessarine
