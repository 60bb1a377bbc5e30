#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "SoakAction.h"

namespace tessarine::soak {

// How a run ended: how many actions were played and, for a failure, after which action and
// what broke.
struct SoakOutcome {
    std::size_t Actions = 0;
    std::optional<std::string> Failure;
    SoakActions Played;  // every action performed, the failing one last
};

// Plays a random user against a fresh window, or a recorded list of actions, with every check
// after every action and the deep check every DeepEvery actions; shrinks a failing list.
class SoakRunner {
  public:
    explicit SoakRunner(std::size_t DeepEvery = 300) : DeepEvery_(DeepEvery) {}

    // The random user of Seed, until Duration has passed or MostActions were played.
    SoakOutcome Random(std::uint64_t Seed, std::chrono::duration<double> Duration,
                       std::size_t MostActions) const;
    // The actions in order, then the deep check; what failed, if anything.
    std::optional<std::string> Replay(const SoakActions& Actions) const;
    // A shorter list that still fails the same way, as short as Budget allows finding.
    SoakActions Shrink(const SoakActions& Failing, const std::string& Failure,
                       std::chrono::duration<double> Budget) const;

  private:
    std::size_t DeepEvery_;
};

}  // namespace tessarine::soak
