#pragma once

#include <string>

#include "platform/Dialogs.h"

namespace tessarine {

// A refusal or report for the user: the window shows it in a message box, the command line
// prints its title and text on standard error.
struct UserMessage {
    MessageIcon Icon = MessageIcon::Stop;
    std::string Title;
    std::string Text;
};

}  // namespace tessarine
