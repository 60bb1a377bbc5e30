#pragma once

#include <ostream>

#include "cli/ScriptRequest.h"

namespace tessarine {

class ImageFiles;

// Runs one command of the command line without a window: finds it in the command table,
// runs it, and turns a refusal into the window's message on the error stream.
class ScriptRunner {
  public:
    static constexpr int kSuccess = 0;
    static constexpr int kRefused = 1;
    static constexpr int kUsageError = 2;

    ScriptRunner(ImageFiles& Images, std::ostream& Out, std::ostream& Err)
        : Images_(Images), Out_(Out), Err_(Err) {}

    // The exit status: kSuccess, or kRefused after the message. The request has the command's
    // number of arguments (the parser checks it).
    int Run(const ScriptRequest& Request);

  private:
    ImageFiles& Images_;
    std::ostream& Out_;
    std::ostream& Err_;
};

}  // namespace tessarine
