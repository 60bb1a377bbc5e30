/*
 * Runs the soak: Random plays a seeded random user within a time and action budget, Replay plays a
 * recorded list, and Shrink cuts a failing list down by replaying candidates. Each run builds a
 * fresh SoakWorld and SoakChecks, performs actions through Step, runs the deep check every
 * DeepEvery_ actions and once more at the end, and reports the first failure as text.
 */
#include "SoakRunner.h"

#include <exception>

#include "RandomUser.h"
#include "SoakChecks.h"
#include "SoakWorld.h"

namespace tessarine::soak {
namespace {

using Clock = std::chrono::steady_clock;

// What kind of failure a text names: its words up to the first number or quotation.
std::string KindOf(const std::string& Failure) {
    // "tile count 15417" gives "tile count ", and a text with a quoted caption stops before the
    // quotation mark, so one kind matches whatever numbers or names a shorter replay reports.
    return Failure.substr(0, Failure.find_first_of("0123456789\""));
}

// Performs and checks one action; the failure, if any, in words.
std::optional<std::string> Step(SoakWorld& World, SoakChecks& Checks, const SoakAction& Action,
                                bool Deep) {
    // Any std::exception becomes the failure text: a SoakFailure from the checks as much as a
    // std::bad_cast or an error thrown inside the window.
    try {
        World.Perform(Action);
        Checks.AfterAction(Action);
        if (Deep) {
            Checks.Deep();
        }
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace

SoakOutcome SoakRunner::Random(std::uint64_t Seed, std::chrono::duration<double> Duration,
                               std::size_t MostActions) const {
    SoakWorld world;
    SoakChecks checks(world);
    RandomUser user(Seed);
    SoakOutcome outcome;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Duration);
    // The clock is read only when the count is a multiple of 64, so the time limit ends a run only
    // at such a count, while the action limit is checked before every action.
    while (outcome.Actions < MostActions && (outcome.Actions % 64 != 0 || Clock::now() < end)) {
        outcome.Played.push_back(user.Next(world));
        ++outcome.Actions;
        // Actions is counted before the step, so it names the failing action; with the default
        // runner the deep check runs on actions 300, 600 and so on.
        outcome.Failure =
            Step(world, checks, outcome.Played.back(), outcome.Actions % DeepEvery_ == 0);
        if (outcome.Failure) {
            return outcome;
        }
    }
    // Reached only when no action failed; the final deep check runs whichever limit ended the
    // loop.
    try {
        checks.Deep();
    } catch (const std::exception& error) {
        outcome.Failure = std::string(error.what());
    }
    return outcome;
}

std::optional<std::string> SoakRunner::Replay(const SoakActions& Actions) const {
    SoakWorld world;
    SoakChecks checks(world);
    for (std::size_t a = 0; a < Actions.size(); ++a) {
        // The deep check falls on the same action numbers as in Random, so replaying a recorded
        // run repeats its checks.
        if (auto failure = Step(world, checks, Actions[a], (a + 1) % DeepEvery_ == 0)) {
            return *failure + " (action " + std::to_string(a + 1) + ")";
        }
    }
    try {
        checks.Deep();
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// Delta debugging: first the shortest tail that still fails, then chunks of ever smaller size
// taken out wherever the rest still fails.
SoakActions SoakRunner::Shrink(const SoakActions& Failing, const std::string& Failure,
                               std::chrono::duration<double> Budget) const {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Budget);
    const std::string kind = KindOf(Failure);
    const auto stillFails = [&](const SoakActions& Actions) {
        const auto failure = Replay(Actions);
        return failure && KindOf(*failure) == kind;
    };
    SoakActions best = Failing;
    // Tails of 8, 32, 128 and so on actions are tried, keeping the first, and so shortest, that
    // fails the same way.
    for (std::size_t tail = 8; tail < best.size() && Clock::now() < end; tail *= 4) {
        SoakActions shorter(best.end() - static_cast<std::ptrdiff_t>(tail), best.end());
        if (stillFails(shorter)) {
            best = std::move(shorter);
            break;
        }
    }
    for (std::size_t chunk = best.size() / 2; chunk >= 1 && Clock::now() < end; chunk /= 2) {
        for (std::size_t start = 0; start < best.size() && Clock::now() < end;) {
            SoakActions without = best;
            const auto from = without.begin() + static_cast<std::ptrdiff_t>(start);
            without.erase(from,
                          from + static_cast<std::ptrdiff_t>(std::min(chunk, best.size() - start)));
            // After a removal start stays put, since the following actions have moved into the
            // removed place; a candidate that would leave no actions is never tried.
            if (!without.empty() && stillFails(without)) {
                best = std::move(without);
            } else {
                start += chunk;
            }
        }
    }
    return best;
}

}  // namespace tessarine::soak
