#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarine::soak {

// What a random user does in one step. Every field is concrete, so a recorded list of actions
// plays back the same way on a fresh window.
enum class ActionKind : std::uint8_t {
    Move,        // pointer move over Target at (X, Y) with Button held
    Release,     // button release over Target at (X, Y)
    DragTile,    // a move with the left button over the tile view, then drag-overs and a drop
    ScrollDrag,  // the thumb of scroll bar Target dragged to position A
    Tick,        // timer Target ticks
    Menu,        // the menu command captioned Command, the pickers answering as A says
    Resize,      // the window placed at size (X, Y), or minimized (A = 1) or maximized (A = 2)
    Press,       // button press over Target at (X, Y)
    Wheel,       // the wheel turned by A units over Target at (X, Y)
    Leave,       // the pointer leaves Target
    Key,         // key A pressed with Button as the shift state
};

// The surfaces an action can point at.
enum class SurfaceId : std::uint8_t { Form, TileViewer, TileMapViewer, FrameView, Count };

struct SoakAction {
    ActionKind Kind = ActionKind::Move;
    std::uint8_t Target = 0;
    std::int16_t Button = 0;
    std::int32_t A = 0;
    float X = 0;
    float Y = 0;
    float X2 = 0;  // where a drag ends
    float Y2 = 0;
    std::string Command;  // the menu command's caption, for Menu

    // Where the pickers' answers sit in the soak's lists of folders and files, and whether a
    // question is answered yes, for Menu.
    static constexpr std::int32_t kAnswerBase = 64;
    static constexpr std::int32_t kQuestionBase = kAnswerBase * kAnswerBase;
    std::size_t FolderAnswer() const { return static_cast<std::size_t>(A % kAnswerBase); }
    std::size_t FileAnswer() const {
        return static_cast<std::size_t>(A % kQuestionBase / kAnswerBase);
    }
    bool QuestionAnswer() const { return A / kQuestionBase != 0; }

    static SoakAction Of(ActionKind Kind, std::uint8_t Target = 0, std::int32_t A = 0) {
        SoakAction action;
        action.Kind = Kind;
        action.Target = Target;
        action.A = A;
        return action;
    }

    // One line that reads back into the same action (see Parse).
    std::string Describe() const;
    // The action Describe wrote; throws std::invalid_argument for any other line.
    static SoakAction Parse(const std::string& Line);
};

using SoakActions = std::vector<SoakAction>;

}  // namespace tessarine::soak
