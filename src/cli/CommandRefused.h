#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "app/UserMessage.h"

namespace tessarine {

// A command of the command line that was refused: the message the window would show for the
// same refusal, which the command line prints on standard error.
class CommandRefused : public std::runtime_error {
  public:
    explicit CommandRefused(UserMessage Refusal)
        : std::runtime_error(Refusal.Text), Refusal_(std::move(Refusal)) {}
    CommandRefused(const std::string& Title, const std::string& Text)
        : CommandRefused(UserMessage{MessageIcon::Stop, Title, Text}) {}

    const UserMessage& Refusal() const { return Refusal_; }

  private:
    UserMessage Refusal_;
};

}  // namespace tessarine
