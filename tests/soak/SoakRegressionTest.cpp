// Faults the random user found, each replayed from the shortest list of actions it printed.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SoakRunner.h"

namespace tessarine::soak {
namespace {

struct Replay {
    const char* Name;
    const char* Actions;  // lines as tessarine_soak prints them
};

SoakActions Parsed(const std::string& Lines) {
    SoakActions actions;
    std::istringstream in(Lines);
    for (std::string line; std::getline(in, line);) {
        actions.push_back(SoakAction::Parse(line));
    }
    return actions;
}

class SoakRegressionTest : public ::testing::TestWithParam<Replay> {};

TEST_P(SoakRegressionTest, ReplaysWithoutAFault) {
    EXPECT_EQ(SoakRunner().Replay(Parsed(GetParam().Actions)), std::nullopt);
}

// Open a folder, paint, open it again (which keeps a recovery copy), select a map of 5 frames,
// remove one, recover: the recovered map has 5 frames again, and the frame view's scroll bar
// kept the range of 4.
// Open a folder of 9 tiles, remove tile 1, select map 22 (which names tile 9), add a tile (now
// tile 9 again), resize: undoing the added tile left the edit view showing a cell of tile 9.
// Open an archive read as empty, add a tile, resize, drag the map list's scroll bar: the list
// was shown with a scroll range never set, and scrolling it overflowed its position.
INSTANTIATE_TEST_SUITE_P(FoundByTheRandomUser, SoakRegressionTest,
                         ::testing::Values(Replay{"UndoAddTileWhileAMapShowsIt",
                                                  "5 0 0 1 0 0 0 0 &Open ...\n"
                                                  "5 0 0 0 0 0 0 0 &Remove tile\n"
                                                  "1 5 1 0 69.5 1366.5 0 0\n"
                                                  "5 0 0 0 0 0 0 0 &Add new tile\n"
                                                  "6 0 0 0 877 342 0 0"},
                                           Replay{"RecoverAFrameRemovedWhileTheMapIsShown",
                                                  "5 0 0 384 0 0 0 0 &Open ...\n"
                                                  "0 0 2 0 718.25 397 0 0\n"
                                                  "5 0 0 0 0 0 0 0 &Open ...\n"
                                                  "1 5 1 0 112.75 1561.75 0 0\n"
                                                  "5 0 0 4295 0 0 0 0 &Remove frame\n"
                                                  "5 0 0 4485 0 0 0 0 Re&cover unsaved edits ..."},
                                           Replay{"FirstTileOfAnEmptySetThenScrollTheMapList",
                                                  "5 0 0 4 0 0 0 0 &Open ...\n"
                                                  "5 0 0 0 0 0 0 0 &Add new tile\n"
                                                  "6 0 0 0 82 39 0 0\n"
                                                  "3 2 0 16714 0 0 0 0"}),
                         [](const ::testing::TestParamInfo<Replay>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(SoakActionTest, ALineReadsBackIntoTheSameAction) {
    SoakAction action = SoakAction::Of(ActionKind::Menu, 3, 4095);
    action.Button = 2;
    action.X = -9.75F;
    action.Y = 1207.25F;
    action.X2 = 0.5F;
    action.Command = "Save &to ...";
    EXPECT_EQ(SoakAction::Parse(action.Describe()).Describe(),
              "5 3 2 4095 -9.75 1207.25 0.5 0 Save &to ...");
    EXPECT_THROW(SoakAction::Parse("99 0 0 0 0 0 0 0"), std::invalid_argument);
    EXPECT_THROW(SoakAction::Parse("1 2"), std::invalid_argument);
}

}  // namespace
}  // namespace tessarine::soak
