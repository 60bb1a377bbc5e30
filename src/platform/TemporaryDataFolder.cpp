#include "platform/TemporaryDataFolder.h"

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace tessarine {
namespace {

long ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

}  // namespace

// The process, a counter and the clock make the name unique among tests run side by side.
TemporaryDataFolder::TemporaryDataFolder() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    Path_ = std::filesystem::temp_directory_path() /
            ("tessarine-data-" + std::to_string(ProcessId()) + "-" + std::to_string(++counter) +
             "-" + std::to_string(now));
    std::filesystem::create_directories(Path_);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
}

}  // namespace tessarine
