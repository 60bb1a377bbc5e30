#include "platform/EventGuard.h"

#include <exception>
#include <string>

#include "platform/Dialogs.h"

namespace tessarine {

void EventGuard::Run(const std::function<void()>& Handler) noexcept {
    try {
        try {
            Handler();
        } catch (const std::exception& error) {
            Messages_.ShowMessage(MessageIcon::Stop, "Tessarine", error.what());
        } catch (...) {
            Messages_.ShowMessage(MessageIcon::Stop, "Tessarine",
                                  "An unknown error stopped the last command.");
        }
    } catch (...) {
        // Nothing may leave the event boundary; a message box that fails stays unreported.
    }
}

}  // namespace tessarine
