// tessarine_soak: a seeded random user against the main window on the in-memory platform,
// every invariant checked after every action.
//   tessarine_soak [--seconds N] [--seed S] [--actions N] [--shrink-seconds N]
//   tessarine_soak --replay FILE     plays the actions listed in FILE (one per line)

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>

#include "SoakRunner.h"

namespace {

using namespace tessarine::soak;

// Defaults: a ten-second run of seed 1, no cap on actions, a minute for shrinking, and no replay
// file.
struct Options {
    double Seconds = 10;
    std::uint64_t Seed = 1;
    // The largest size_t, so by default only the time ends a run.
    std::size_t Actions = std::numeric_limits<std::size_t>::max();
    double ShrinkSeconds = 60;
    std::string ReplayFile;
};

[[noreturn]] void Usage() {
    std::cerr << "usage: tessarine_soak [--seconds N] [--seed S] [--actions N] "
                 "[--shrink-seconds N] | --replay FILE\n";
    // Exit code 2 is shared with an unreadable replay file; 1 means a failure was found and 0 a
    // clean run.
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int a = 1; a < argc; ++a) {
        const std::string name = argv[a];
        // Every option takes a value, so a name in last place is a usage error.
        if (a + 1 >= argc) {
            Usage();
        }
        const std::string value = argv[++a];
        // A later occurrence of an option overrides an earlier one.
        try {
            if (name == "--seconds") {
                options.Seconds = std::stod(value);
            } else if (name == "--seed") {
                options.Seed = std::stoull(value);
            } else if (name == "--actions") {
                options.Actions = std::stoull(value);
            } else if (name == "--shrink-seconds") {
                options.ShrinkSeconds = std::stod(value);
            } else if (name == "--replay") {
                options.ReplayFile = value;
            } else {
                Usage();
            }
        } catch (const std::logic_error&) {
            Usage();
        }
    }
    return options;
}

// Prints the shortest replay of Failing that Budget finds, as lines --replay reads.
void PrintShortest(const SoakRunner& Runner, const SoakActions& Failing, const std::string& Failure,
                   double Budget) {
    const SoakActions shortest =
        Runner.Shrink(Failing, Failure, std::chrono::duration<double>(Budget));
    // The shortened list is replayed once more to print its own failure; the header starts with
    // '#' so the printed output can be saved and passed to --replay as it is.
    std::cout << "# replay of " << shortest.size() << " actions (tessarine_soak --replay FILE): "
              << Runner.Replay(shortest).value_or("passes now") << "\n";
    for (const SoakAction& action : shortest) {
        std::cout << action.Describe() << "\n";
    }
}

int ReplayFile(const SoakRunner& Runner, const std::string& Path, double ShrinkSeconds) {
    std::ifstream in(Path);
    if (!in) {
        std::cerr << "tessarine_soak: cannot read " << Path << "\n";
        return 2;
    }
    SoakActions actions;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with '#' are skipped, which lets the printed replay,
        // header included, be read back.
        if (!line.empty() && line.front() != '#') {
            actions.push_back(SoakAction::Parse(line));
        }
    }
    if (const auto failure = Runner.Replay(actions)) {
        std::cout << "FAILED after " << actions.size() << " actions: " << *failure << "\n";
        // A failing replay file is shrunk in turn, with --shrink-seconds as the budget.
        PrintShortest(Runner, actions, *failure, ShrinkSeconds);
        return 1;
    }
    std::cout << actions.size() << " actions replayed without a fault\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    // The default runner runs the deep check every 300 actions.
    const SoakRunner runner;
    // A replay file takes the place of the random run, so --seconds, --seed and --actions are then
    // ignored.
    if (!options.ReplayFile.empty()) {
        return ReplayFile(runner, options.ReplayFile, options.ShrinkSeconds);
    }
    const auto start = std::chrono::steady_clock::now();
    const SoakOutcome outcome = runner.Random(
        options.Seed, std::chrono::duration<double>(options.Seconds), options.Actions);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (outcome.Failure) {
        // outcome.Actions is the number of the failing action itself, since Random counts each
        // action before checking it.
        std::cout << "FAILED: seed " << options.Seed << ", action " << outcome.Actions << ": "
                  << *outcome.Failure << "\n";
        PrintShortest(runner, outcome.Played, *outcome.Failure, options.ShrinkSeconds);
        return 1;
    }
    // The rate divides the actions by the wall-clock seconds of the whole run, deep checks
    // included.
    std::cout << outcome.Actions << " actions in " << seconds << " s ("
              << static_cast<long long>(static_cast<double>(outcome.Actions) / seconds)
              << " actions/s)\n";
    return 0;
}
