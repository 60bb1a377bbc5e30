/*
 * Runs the demo folder through open, a one-pixel edit, save and reopen, then compares each archive
 * member before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFolderTestSupport.h"

namespace tessarine::testing {
namespace {

using VariableModule::Tiles;

class DemoRoundTripTest : public GameFolderTest {};

// The whole road: open the demo folder, paint one pixel, save, open again.
TEST_F(DemoRoundTripTest, APaintedPixelSurvivesSavingAndOpeningWithEveryOtherMemberUnchanged) {
    const fs::path archive = DemoGameFolder().Write(root / "demo");
    const std::vector<DemoMember> before = MembersOf(archive);
    Open(root / "demo");
    ASSERT_EQ(Tiles->Count(), DemoGameFolder::kDefaultTileCount);
    // A colour sure to differ from the stored pixel (9, or 10 if it is already 9), so the final
    // check cannot pass by chance.
    const std::int16_t color = Tiles->GetPixel(200, 16, 16) == 9 ? 10 : 9;
    Tiles->SetPixel(200, 16, 16, color);

    Save();
    // Clearing the pixel in memory means only the reopen can bring the saved colour back.
    Tiles->SetPixel(200, 16, 16, 0);
    Open(root / "demo");

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Tiles->GetPixel(200, 16, 16), color);
    const std::vector<DemoMember> after = MembersOf(archive);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(before[i].Name);
        EXPECT_EQ(after[i].Name, before[i].Name);
        // Only ICON.ICN, which holds the edited tile, goes unchecked.
        if (before[i].Name == "ICON.MAP") {
            EXPECT_EQ(after[i].Data, before[i].Data);  // the maps were not edited
        } else if (before[i].Name != "ICON.ICN") {
            EXPECT_EQ(after[i].Data, before[i].Data);
        }
    }
}

}  // namespace
}  // namespace tessarine::testing
