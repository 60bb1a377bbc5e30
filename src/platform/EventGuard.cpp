#include "platform/EventGuard.h"

#include <exception>
#include <string>

#include "platform/Dialogs.h"

namespace tessarine {

void EventGuard::Run(const std::function<void()>& Handler) noexcept {
    try {
        Handler();
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("An unknown error stopped the last command.");
    }
}

void EventGuard::Report(const char* Text) noexcept {
    if (Reporting_) {
        return;
    }
    Reporting_ = true;
    try {
        Messages_.ShowMessage(MessageIcon::Stop, "Tessarine", Text);
    } catch (...) {
        // Nothing may leave the event boundary; a message box that fails stays unreported.
    }
    Reporting_ = false;
}

}  // namespace tessarine
