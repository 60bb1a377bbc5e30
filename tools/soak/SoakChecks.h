#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "SoakAction.h"
#include "SoakWorld.h"

namespace tessarine::soak {

// An invariant the window broke, in words.
class SoakFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The checks after each action: no handler failed, a message only where the action may show
// one, the models within their limits, and the views in agreement with the models. Every few
// hundred actions the deep check: undoing everything gives the data as opened, redoing gives it
// back, and a save then an open reproduces the models.
class SoakChecks {
  public:
    explicit SoakChecks(SoakWorld& World);

    // Throws SoakFailure when the action just performed broke an invariant.
    void AfterAction(const SoakAction& Action);
    // Throws SoakFailure when undo, redo or a save and an open lose or change data.
    void Deep();

  private:
    void CheckMessages(const SoakAction& Action);
    void CheckModels();
    void CheckTileView();
    void CheckFrameView();
    void CheckSelection();
    // Undoes every step; how many there were.
    std::size_t UndoAll();
    void Redo(std::size_t Steps);
    void SaveAndOpen(const ModelSnapshot& Before);
    void Expect(bool Holds, const std::string& What) const;

    SoakWorld& World_;
    std::size_t MessagesSeen_ = 0;
    ModelSnapshot AsOpened_;
};

}  // namespace tessarine::soak
