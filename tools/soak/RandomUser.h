#pragma once

#include <cstdint>
#include <random>

#include "SoakAction.h"
#include "SoakWorld.h"

namespace tessarine::soak {

// A user who does anything the window lets them: moves, strokes and clicks over every surface,
// drags of tiles, scroll bars, timer ticks, any enabled menu command with good and bad answers
// in the pickers, and resizes down to tiny and minimized. The same seed gives the same user.
class RandomUser {
  public:
    explicit RandomUser(std::uint64_t Seed) : Random_(Seed) {}

    // The next action, chosen for the window as it is now.
    SoakAction Next(SoakWorld& World);

  private:
    SoakAction PointerAction(SoakWorld& World, ActionKind Kind);
    SoakAction DragAction(SoakWorld& World);
    SoakAction ScrollAction(SoakWorld& World);
    SoakAction MenuAction(SoakWorld& World);
    SoakAction ResizeAction();
    SoakAction KeyAction();
    // A position on a surface of that extent, a little past its edges now and then, in
    // quarter pixels (which the action lines write exactly).
    float Coordinate(int Extent);
    int Below(int Limit);

    std::mt19937_64 Random_;
    std::int16_t HeldButton_ = 0;
};

}  // namespace tessarine::soak
