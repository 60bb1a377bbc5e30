#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessarine {

// Keeps one value per screen colour, for a picture that asks about each of its colours once or
// many times. Open addressing in one flat array: a picture with a colour of its own in nearly
// every pixel asks about more than 100000 colours, and a node per colour (std::unordered_map)
// cost about a sixth of its whole import.
template <typename Value>
class ScreenColorTable {
  public:
    // The value kept for Color, or nullptr when there is none.
    const Value* Find(std::int32_t Color) const {
        if (Slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = Home(Color);; i = (i + 1) & Mask()) {
            const Slot& slot = Slots_[i];
            if (!slot.Used) {
                return nullptr;
            }
            if (slot.Color == Color) {
                return &slot.Kept;
            }
        }
    }

    // Keeps Kept for Color, which must not be kept yet.
    void Add(std::int32_t Color, const Value& Kept) {
        // At most half full, so a search for an unknown colour soon meets an empty slot.
        if ((Count_ + 1) * 2 > Slots_.size()) {
            Grow();
        }
        Place(Color, Kept);
        ++Count_;
    }

  private:
    struct Slot {
        std::int32_t Color = 0;
        bool Used = false;
        Value Kept{};
    };

    static constexpr int kFirstBits = 10;

    std::size_t Mask() const { return Slots_.size() - 1; }

    // Multiplicative hashing spreads the neighbouring colours of a smooth picture apart.
    std::size_t Home(std::int32_t Color) const {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(Color) * 2654435769u) >>
                                        (32 - Bits_));
    }

    void Place(std::int32_t Color, const Value& Kept) {
        std::size_t i = Home(Color);
        while (Slots_[i].Used) {
            i = (i + 1) & Mask();
        }
        Slots_[i] = {Color, true, Kept};
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(Slots_, {});
        Bits_ = std::max(Bits_ + 1, kFirstBits);
        Slots_.resize(std::size_t{1} << Bits_);
        for (const Slot& slot : old) {
            if (slot.Used) {
                Place(slot.Color, slot.Kept);
            }
        }
    }

    std::vector<Slot> Slots_;
    int Bits_ = 0;
    std::size_t Count_ = 0;
};

}  // namespace tessarine
