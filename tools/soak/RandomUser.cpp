/*
 * Produces one random user action at a time for a soak run. Next draws an action kind by weight,
 * then a builder fills its fields from the window's present state through SoakWorld: its surfaces,
 * scroll bars, usable menu commands and the picker answer lists. All draws go through Below on one
 * seeded generator, so a run repeats only while the world answers alike at each step. HeldButton_
 * is the only state kept between calls: presses and some moves set it, releases clear it.
 */
#include "RandomUser.h"

#include <array>
#include <cmath>

#include "platform/KeyCode.h"
#include "platform/MemoryScrollBar.h"

namespace tessarine::soak {
namespace {

// How often each kind of action comes, out of the sum.
struct Weight {
    ActionKind Kind;
    int Share;
};
// The shares sum to 110, so Move comes about 50 times in 110.
constexpr std::array kWeights{
    Weight{ActionKind::Move, 50},      Weight{ActionKind::Press, 8},
    Weight{ActionKind::Release, 10},   Weight{ActionKind::DragTile, 4},
    Weight{ActionKind::ScrollDrag, 4}, Weight{ActionKind::Tick, 10},
    Weight{ActionKind::Menu, 10},      Weight{ActionKind::Resize, 2},
    Weight{ActionKind::Wheel, 4},      Weight{ActionKind::Leave, 2},
    Weight{ActionKind::Key, 6},
};

// The keys a user presses: the navigation keys, the tool keys and the colour swap, and a letter
// the window does nothing with.
constexpr std::array kKeys{KeyCode::PageUp, KeyCode::PageDown, KeyCode::End,   KeyCode::Home,
                           KeyCode::Left,   KeyCode::Up,       KeyCode::Right, KeyCode::Down,
                           KeyCode::B,      KeyCode::R,        KeyCode::I,     KeyCode::X,
                           KeyCode::Q};

}  // namespace

int RandomUser::Below(int Limit) {
    // Limits of 0 or 1 return 0 without drawing a number.
    return Limit <= 1 ? 0 : static_cast<int>(Random_() % static_cast<std::uint64_t>(Limit));
}

float RandomUser::Coordinate(int Extent) {
    // Up to 10 pixels past each side in quarter steps: Extent 100 gives 480 choices, mapped to -10
    // through 109.75.
    const int quarters = 4 * (Extent + 20);
    return static_cast<float>(Below(quarters)) / 4.0F - 10.0F;
}

SoakAction RandomUser::Next(SoakWorld& World) {
    int total = 0;
    for (const Weight& weight : kWeights) {
        total += weight.Share;
    }
    // Pick 55 passes Move (55 - 50 = 5) and lands in Press, since 5 < 8; the list's order fixes
    // each kind's range.
    int pick = Below(total);
    for (const Weight& weight : kWeights) {
        if (pick < weight.Share) {
            switch (weight.Kind) {
                case ActionKind::Move:
                case ActionKind::Release:
                case ActionKind::Press:
                case ActionKind::Wheel:
                case ActionKind::Leave:
                    return PointerAction(World, weight.Kind);
                case ActionKind::Key:
                    return KeyAction();
                case ActionKind::DragTile:
                    return DragAction(World);
                case ActionKind::ScrollDrag:
                    return ScrollAction(World);
                case ActionKind::Tick:
                    return SoakAction::Of(ActionKind::Tick, static_cast<std::uint8_t>(Below(8)));
                case ActionKind::Menu:
                    return MenuAction(World);
                case ActionKind::Resize:
                    return ResizeAction();
            }
        }
        pick -= weight.Share;
    }
    return {};
}

// Most pointer work happens over the window surface (the edit view, the palette, the strip);
// a held button stays held over several moves, as in a stroke, until a release.
SoakAction RandomUser::PointerAction(SoakWorld& World, ActionKind Kind) {
    const auto targets = World.Targets();
    // Two thirds of the time the first target, otherwise any target.
    const int target = Below(3) == 0 ? Below(static_cast<int>(targets.size())) : 0;
    const MemorySurface& surface = *targets[static_cast<std::size_t>(target)];
    SoakAction action = SoakAction::Of(Kind, static_cast<std::uint8_t>(target));
    action.X = Coordinate(surface.Width());
    action.Y = Coordinate(surface.Height());
    switch (Kind) {
        case ActionKind::Move:
            // One move in 12 sets the held button to 0..3, so buttons appear or vanish with no
            // press or release.
            if (Below(12) == 0) {
                HeldButton_ = static_cast<std::int16_t>(Below(4));  // a press the window missed
            }
            action.Button = HeldButton_;
            break;
        case ActionKind::Press:
            HeldButton_ = static_cast<std::int16_t>(1 + Below(2));
            action.Button = HeldButton_;
            break;
        // One event in four turns 1..60 units, the rest 120, 240 or 360, with a random sign.
        case ActionKind::Wheel:
            // Whole notches mostly, now and then a touchpad's small steps, either way.
            action.A =
                (Below(4) == 0 ? 1 + Below(60) : 120 * (1 + Below(3))) * (Below(2) == 0 ? 1 : -1);
            break;
        case ActionKind::Leave:
            break;
        default:
            // Release reports the held button, or 1 or 2 if none, and clears it.
            action.Button =
                HeldButton_ != 0 ? HeldButton_ : static_cast<std::int16_t>(1 + Below(2));
            HeldButton_ = 0;
            break;
    }
    return action;
}

SoakAction RandomUser::DragAction(SoakWorld& World) {
    const MemorySurface& viewer = dynamic_cast<MemorySurface&>(World.Form().TileViewer());
    const MemorySurface& client = World.Platform().Form().ClientSurface();
    // Button is 0 in one drag in five; the start lies over the tile viewer within 300 rows, the
    // end anywhere on the client surface.
    SoakAction action = SoakAction::Of(ActionKind::DragTile, static_cast<std::uint8_t>(Below(2)));
    action.Button = static_cast<std::int16_t>(Below(5) == 0 ? 0 : 1);
    action.X = Coordinate(viewer.Width());
    action.Y = Coordinate(std::min<int>(viewer.Height(), 300));
    action.X2 = Coordinate(client.Width());
    action.Y2 = Coordinate(client.Height());
    return action;
}

SoakAction RandomUser::ScrollAction(SoakWorld& World) {
    const auto& bars = World.Platform().ScrollBars();
    const int target = Below(static_cast<int>(bars.size()));
    const MemoryScrollBar& bar = *bars[static_cast<std::size_t>(target)];
    // Min 0 and Max 10 give Below(11), positions 0..10 inclusive.
    return SoakAction::Of(ActionKind::ScrollDrag, static_cast<std::uint8_t>(target),
                          bar.Min() + Below(bar.Max() - bar.Min() + 1));
}

// Any command the user can reach now, the pickers answering with any of the prepared answers.
SoakAction RandomUser::MenuAction(SoakWorld& World) {
    const auto& commands = World.Platform().Commands();
    std::vector<int> usable;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        // Quit is never chosen, so a run keeps its window.
        if (commands[c]->Usable() && commands[c]->Caption() != "&Quit") {
            usable.push_back(static_cast<int>(c));
        }
    }
    if (usable.empty()) {
        return SoakAction::Of(ActionKind::Tick);
    }
    const MemoryMenuItem& command = *commands[static_cast<std::size_t>(
        usable[static_cast<std::size_t>(Below(static_cast<int>(usable.size())))])];
    // A packs answers in base 64: folder 3, file 2 and yes give 3 + 128 + 4096 = 4227, read back
    // as 3, 2 and true while each list stays under 64 entries.
    SoakAction action = SoakAction::Of(
        ActionKind::Menu, 0,
        Below(static_cast<int>(World.FolderAnswers().size())) +
            SoakAction::kAnswerBase * Below(static_cast<int>(World.FileAnswers().size())) +
            SoakAction::kQuestionBase * Below(2));
    action.Command = World.Portable(command.Caption());
    return action;
}

// A key, held with Shift or Ctrl now and then.
SoakAction RandomUser::KeyAction() {
    SoakAction action = SoakAction::Of(
        ActionKind::Key, 0,
        static_cast<std::int32_t>(kKeys[static_cast<std::size_t>(Below(kKeys.size()))]));
    // One key in eight carries shift state 1 or 2.
    action.Button = static_cast<std::int16_t>(Below(8) == 0 ? 1 + Below(2) : 0);
    return action;
}

// Mostly ordinary sizes, now and then tiny ones, minimized or maximized.
SoakAction RandomUser::ResizeAction() {
    SoakAction action = SoakAction::Of(ActionKind::Resize, 0, Below(8) == 0 ? 1 + Below(2) : 0);
    const bool tiny = Below(4) == 0;
    // One size in four is tiny, 0..119 per axis; the rest span 200..1599 by 150..999.
    action.X = static_cast<float>(tiny ? Below(120) : 200 + Below(1400));
    action.Y = static_cast<float>(tiny ? Below(120) : 150 + Below(850));
    return action;
}

}  // namespace tessarine::soak
