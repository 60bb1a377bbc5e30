#pragma once

#include <cstdint>

namespace tessarine {

class MainForm;

// Plays the frames of the selected tile map in turn, wrapping round, in the frame view and the
// edit view while "Pla&y frames" carries its check mark. Playing changes no data.
class FramePlayer {
  public:
    // Five frames a second.
    static constexpr std::int32_t kInterval = 200;

    explicit FramePlayer(MainForm& Form) : Form_(Form) {}

    // Starts playing in tile-map mode, or stops when playing.
    void TileMapPlayFrames_Click();
    // Ends playing, if it plays; the frame shown stays.
    void Stop();
    bool Playing() const;
    // Shows the next frame: one step of playing.
    void PlayTimer_Timer();

  private:
    MainForm& Form_;
};

}  // namespace tessarine
