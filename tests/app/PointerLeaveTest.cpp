#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "InputFixture.h"
#include "platform/MemoryTimer.h"

namespace tessarine::testing {
namespace {

class PointerLeaveTest : public InputFixture {
  protected:
    PointerLeaveTest() { UseData(PatternTiles(8)); }
};

// What the window shows with the pointer nowhere near, and after a move over Point and the
// pointer leaving: the same pixels.
TEST_F(PointerLeaveTest, LeavingErasesThePenPreviewAndTheHoverRingAsAMoveToAnEmptySpotDoes) {
    const std::vector<std::pair<float, float>> points = {EditPixel(1, 6, 9), Swatch(40)};
    for (const auto& point : points) {
        const std::vector<std::uint32_t> untouched = PixelsOf(form.FormSurface());
        MoveOverWindow(point);
        form.PaletteHoverTimer().Interval(100);
        dynamic_cast<MemoryTimer&>(form.PaletteHoverTimer()).Tick();
        ASSERT_NE(PixelsOf(form.FormSurface()), untouched);  // a preview or a ring is drawn

        At(form.FormSurface()).MouseLeave();
        EXPECT_EQ(PixelsOf(form.FormSurface()), untouched);
        EXPECT_EQ(form.PreviewCell, 0);
        EXPECT_EQ(Panel().LastHoverIndex(), -1);
        EXPECT_EQ(form.FormSurface().MousePointer(), PointerShape::Default);
    }
    ExpectNoMessages();
}

}  // namespace
}  // namespace tessarine::testing
