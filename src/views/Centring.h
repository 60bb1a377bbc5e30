#pragma once

namespace tessarine {

// Where something of Size starts so that it sits centred in Room: floor((Room - Size) / 2), so
// an odd spare pixel goes after it, and a Size larger than Room starts before the room.
constexpr int CentredStart(int Room, int Size) {
    const int spare = Room - Size;
    return spare >= 0 ? spare / 2 : -((1 - spare) / 2);
}

static_assert(CentredStart(137, 18) == 59 && CentredStart(16, 13) == 1 &&
              CentredStart(10, 13) == -2 && CentredStart(10, 14) == -2);

}  // namespace tessarine
