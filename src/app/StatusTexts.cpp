/*
 * Formats the status line's sentences after the file commands, each ending with the local time of
 * day, and names the tools of the strip.
 */
#include "app/StatusTexts.h"

#include <chrono>
#include <ctime>

namespace tessarine::StatusTexts {
namespace {

std::string Counted(std::int16_t Count, const std::string& Noun) {
    return std::to_string(Count) + " " + Noun + (Count == 1 ? "" : "s");
}

// " at 14:02", by the local clock.
std::string AtNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The platform's reentrant local-time calls differ: localtime_s takes the result first, and
    // localtime_r takes the time first.
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Eight bytes hold "HH:MM" (five characters) and its terminating null.
    char text[8] = {};
    std::strftime(text, sizeof text, "%H:%M", &local);
    return std::string(" at ") + text;
}

}  // namespace

std::string OpenHint() {
    return "Open a game folder: File > Open ... (Ctrl+O)";
}

std::string Opened(std::int16_t Tiles, std::int16_t TileMaps, const std::string& Archive) {
    return "Opened " + Counted(Tiles, "tile") + " and " + Counted(TileMaps, "tile map") + " from " +
           Archive + AtNow();
}

std::string Saved(std::int16_t Tiles, std::int16_t TileMaps, const std::string& Archive) {
    return "Saved " + Counted(Tiles, "tile") + " and " + Counted(TileMaps, "tile map") + " into " +
           Archive + AtNow();
}

std::string Exported(std::int16_t Tiles, const std::string& Sheet) {
    return "Exported " + Counted(Tiles, "tile") + " to " + Sheet + AtNow();
}

std::string Imported(std::int16_t Tiles, const std::string& Sheet) {
    return "Imported " + Counted(Tiles, "tile") + " from " + Sheet + AtNow();
}

std::string ToolName(std::int16_t Tool) {
    // Any number other than 1 to 3, 0 included, gives "".
    switch (Tool) {
        case 1:
            return "Pen (B)";
        case 2:
            return "Color replacer (R)";
        case 3:
            return "Color pick (I)";
        default:
            return "";
    }
}

}  // namespace tessarine::StatusTexts
