#include "palette/PalettePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "palette/PaletteClass.h"
#include "platform/Label.h"
#include "platform/MemorySurface.h"
#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

constexpr std::int32_t kWhite = ScreenColor(255, 255, 255);
constexpr std::int32_t kBlack = ScreenColor(0, 0, 0);
constexpr std::int16_t kLeftColor = 4;   // green, 54FC54
constexpr std::int16_t kRightColor = 1;  // purple, A800A8

// A memory surface that counts the primitives drawn on it, to tell "nothing was drawn" from
// "the same pixels were drawn again".
class CountingSurface : public MemorySurface {
  public:
    using MemorySurface::MemorySurface;

    int Primitives = 0;

    void SetPixel(double X, double Y, std::int32_t Color) override {
        ++Primitives;
        MemorySurface::SetPixel(X, Y, Color);
    }
    void Line(double X1, double Y1, double X2, double Y2, std::int32_t Color) override {
        ++Primitives;
        MemorySurface::Line(X1, Y1, X2, Y2, Color);
    }
    void FilledRectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) override {
        ++Primitives;
        MemorySurface::FilledRectangle(X1, Y1, X2, Y2, Color);
    }
};

// The grey of step k of the hover ramp: 0, 51, 102, 153, 204, 255, 0, ...
std::int32_t Ramp(int k) {
    const int v = 51 * (k % 6);
    return ScreenColor(v, v, v);
}

// The program's panel, 105 x 300, set up as the main window does, away from the surface's
// corner so that every position shows its offset. Coordinates in the tests are the panel's.
class PalettePanelTest : public ::testing::Test {
  protected:
    static constexpr int kLeft = 40;
    static constexpr int kTop = 10;

    PalettePanelTest() {
        palette.DrawObject(&surface);
        palette.ColorPickContainer(&picker);
        palette.PendingEvents([this] { ++pumps; });
        palette.MouseColor1(kLeftColor);
        palette.MouseColor2(kRightColor);
        palette.SetSize(105, 300);
        palette.SetPosition(kLeft, kTop);
        palette.Show();
    }

    const PalettePanel& Panel() const { return palette.Panel(); }
    std::int32_t At(int X, int Y) const { return surface.Image().Pixel(kLeft + X, kTop + Y); }
    void Move(double X, double Y) { palette.MouseMove(0, 0, kLeft + X, kTop + Y); }
    void Release(std::int16_t Button, double X, double Y) {
        palette.MouseUp(Button, 0, kLeft + X, kTop + Y);
    }
    void ScrollTo(int Column) {
        while (Panel().FirstColumn() < Column) {
            Release(1, 60, 295);
        }
        while (Panel().FirstColumn() > Column) {
            Release(1, 10, 295);
        }
    }
    // The black pixels on the grid lines (x a multiple of 13, or y = 32 + 16 k), where only a
    // ring can be black; the pixel one right of the grid belongs to a ring of column 8.
    std::vector<std::pair<int, int>> BlackOnGridLines() const {
        std::vector<std::pair<int, int>> black;
        for (int y = 32; y <= 288; ++y) {
            for (int x = 0; x <= 105; ++x) {
                const bool line = x % 13 == 0 || (y - 32) % 16 == 0;
                if (line && At(x, y) == kBlack) {
                    black.emplace_back(x, y);
                }
            }
        }
        return black;
    }
    // The ring around visible swatch (c, r): the grid lines around it plus the one pixel that
    // its bottom line starts with, right of its bottom-right corner.
    static std::vector<std::pair<int, int>> RingAround(int Column, int Row) {
        const int x0 = 13 * (Column - 1);
        const int y0 = 32 + 16 * (Row - 1);
        std::vector<std::pair<int, int>> ring;
        for (int y = y0; y <= y0 + 16; ++y) {
            for (int x = x0; x <= x0 + 14; ++x) {
                const bool edge = x == x0 || x == x0 + 13 || y == y0 || y == y0 + 16;
                if ((edge && x <= x0 + 13) || (x == x0 + 14 && y == y0 + 16)) {
                    ring.emplace_back(x, y);
                }
            }
        }
        return ring;
    }

    PaletteClass palette;
    CountingSurface surface{200, 330};
    Label picker{std::make_shared<CursorImage>(CursorImage::FromRows({"#."}, 0, 0))};
    int pumps = 0;
};

TEST_F(PalettePanelTest, LaysOutTheProgramsSize) {
    EXPECT_EQ(Panel().CellWidth(), 12);
    EXPECT_EQ(Panel().CellHeight(), 15);
    EXPECT_EQ(Panel().GridWidth(), 105);
    EXPECT_EQ(Panel().GridHeight(), 257);
    EXPECT_EQ(Panel().GridTop(), 31);
    EXPECT_EQ(Panel().BarHeight(), 11);
    EXPECT_EQ(pumps, 1);  // the full redraw let pending events through once
}

TEST_F(PalettePanelTest, IndicatorShowsTheLeftColourInsideTheRightOne) {
    const std::int32_t left = palette.GetRGB(kLeftColor);
    const std::int32_t right = palette.GetRGB(kRightColor);
    struct Case {
        int x, y;
        std::int32_t colour;
    };
    // The inner box runs from (26, 8) to (78, 23.5), which rounds to row 24.
    for (const Case& c :
         {Case{0, 0, right}, Case{104, 31, right}, Case{26, 8, left}, Case{78, 24, left},
          Case{25, 8, right}, Case{79, 8, right}, Case{26, 7, right}, Case{26, 25, right},
          Case{105, 0, kWhite}, Case{0, -1, kWhite}}) {
        EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << ", " << c.y;
    }
}

// Every pixel of the grid: swatch colours starting at x 1, 14, 27, ... and y 33, 49, 65, ...,
// white grid lines between them, and the black ring of the left colour when it is in view.
TEST_F(PalettePanelTest, ShowsEightPaletteColumnsFromTheFirstColumn) {
    for (int first : {1, 9, 2}) {
        SCOPED_TRACE(first);
        ScrollTo(first);
        const std::vector<std::pair<int, int>> ring =
            first == 1 ? RingAround(1, 5) : std::vector<std::pair<int, int>>{};
        int wrong = 0;
        for (int y = 32; y <= 288; ++y) {
            for (int x = 0; x <= 104; ++x) {
                std::int32_t expected = kWhite;
                if (std::find(ring.begin(), ring.end(), std::pair{x, y}) != ring.end()) {
                    expected = kBlack;
                } else if (x % 13 != 0 && (y - 32) % 16 != 0) {
                    const int index = 16 * (first - 1) + 16 * (x / 13) + (y - 32) / 16;
                    expected = palette.GetRGB(static_cast<std::int16_t>(index));
                }
                if (At(x, y) != expected && ++wrong <= 3) {
                    ADD_FAILURE() << "pixel " << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(PalettePanelTest, ArrowBarRowsArePixelExact) {
    // Black runs (first and last pixel) on each row of the bar, rows 289 to 299.
    struct Row {
        int y;
        std::vector<std::pair<int, int>> runs;
    };
    const std::vector<std::pair<int, int>> frame = {{0, 0}, {52, 52}, {104, 104}};
    const auto with = [&](std::vector<std::pair<int, int>> runs) {
        runs.insert(runs.end(), frame.begin(), frame.end());
        return runs;
    };
    const Row rows[] = {
        {289, {{0, 104}}},
        {290, frame},
        {291, with({{19, 19}, {83, 83}})},
        {292, with({{17, 20}, {83, 86}})},
        {293, with({{15, 20}, {83, 88}})},
        {294, with({{13, 38}, {65, 90}})},
        {295, with({{15, 20}, {83, 88}})},
        {296, with({{17, 20}, {83, 86}})},
        {297, with({{19, 19}, {83, 83}})},
        {298, frame},
        {299, {{0, 104}}},
    };
    for (const Row& row : rows) {
        std::string expected(106, '.');
        for (const auto& [from, to] : row.runs) {
            expected.replace(from, to - from + 1, to - from + 1, '#');
        }
        std::string actual;
        for (int x = 0; x <= 105; ++x) {
            actual += At(x, row.y) == kBlack ? '#' : At(x, row.y) == kWhite ? '.' : '?';
        }
        EXPECT_EQ(actual, expected) << "row " << row.y;
    }
    EXPECT_EQ(At(50, 300), kWhite);  // below the panel
}

TEST_F(PalettePanelTest, HitTestFindsSwatchesAndArrowHalves) {
    enum Part { kNone, kSwatch, kPrevious, kNext };
    struct Case {
        double x, y;
        int first;
        Part part;
        std::int16_t index = -1, column = 0, row = 0;
    };
    const Case cases[] = {
        {1, 33, 1, kSwatch, 0, 1, 1},
        {104, 40, 1, kNone},  // the right border line
        {14, 33, 1, kSwatch, 16, 2, 1},
        {1, 287, 1, kSwatch, 15, 1, 16},
        {10, 295, 1, kPrevious},
        {60, 295, 1, kNext},
        {52, 295, 1, kPrevious},
        {53, 295, 1, kNext},
        {104, 299, 1, kNext},
        {1, 288, 1, kPrevious},  // the grid's bottom line
        {50, 20, 1, kNone},
        {1, 30, 1, kNone},
        {1, 31, 1, kSwatch, 0, 1, 1},  // the grid's top line counts as row 1
        {12.5, 33, 1, kSwatch, 0, 1, 1},
        {13.5, 33, 1, kSwatch, 16, 2, 1},  // halves to even
        {0.5, 32.5, 1, kSwatch, 0, 1, 1},
        {-0.5, 40, 1, kNone},
        {104.5, 40, 1, kNone},
        {105, 295, 1, kNone},
        {50, 300, 1, kNone},
        {50, -1, 1, kNone},
        {1, 33, 9, kSwatch, 128, 1, 1},
        {103, 287, 9, kSwatch, 255, 8, 16},
        {27, 49, 5, kSwatch, 97, 3, 2},
    };
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{kLeft, kTop}}) {
        palette.SetPosition(static_cast<std::int16_t>(left), static_cast<std::int16_t>(top));
        palette.Show();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "origin " << left << " point " << c.x << ", " << c.y
                                            << " first column " << c.first);
            while (Panel().FirstColumn() != c.first) {
                palette.MouseUp(1, 0, left + (Panel().FirstColumn() < c.first ? 60 : 10),
                                top + 295);
            }
            palette.MouseMove(0, 0, static_cast<float>(left + c.x), static_cast<float>(top + c.y));
            EXPECT_EQ(Panel().HoverIndex(), c.part == kSwatch ? c.index : -1);
            EXPECT_EQ(Panel().HoverColumn(), c.part == kSwatch ? c.column : 0);
            EXPECT_EQ(Panel().HoverRow(), c.part == kSwatch ? c.row : 0);
            EXPECT_EQ(Panel().HoverPrevious(), c.part == kPrevious);
            EXPECT_EQ(Panel().HoverNext(), c.part == kNext);
        }
    }
}

TEST_F(PalettePanelTest, PickerPointerOnlyOverSwatches) {
    struct Case {
        double x, y;
        PointerShape pointer;
    };
    for (const Case& c : {Case{30, 120, PointerShape::Custom}, Case{10, 295, PointerShape::Default},
                          Case{50, 20, PointerShape::Default}, Case{30, 121, PointerShape::Custom},
                          Case{-20, 120, PointerShape::Default}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        surface.MouseIcon(nullptr);
        Move(c.x, c.y);
        EXPECT_EQ(surface.MousePointer(), c.pointer);
        if (c.pointer == PointerShape::Custom) {
            EXPECT_EQ(surface.MouseIcon(), picker.MouseIcon());
        }
        Release(4, c.x, c.y);  // a release sets the pointer the same way
        EXPECT_EQ(surface.MousePointer(), c.pointer);
    }
}

TEST_F(PalettePanelTest, ReleaseOnASwatchTakesItsColourForThatButton) {
    constexpr std::int16_t kPicked = 37;  // column 3, row 6
    struct Case {
        std::int16_t button;
        std::int16_t left, right;
        int ringColumn, ringRow;
    };
    for (const Case& c : {Case{1, kPicked, kRightColor, 3, 6}, Case{2, kLeftColor, kPicked, 1, 5},
                          Case{4, kLeftColor, kRightColor, 1, 5}}) {
        SCOPED_TRACE(c.button);
        palette.MouseColor1(kLeftColor);
        palette.MouseColor2(kRightColor);
        palette.Show();
        Release(c.button, 30, 120);
        EXPECT_EQ(palette.MouseColor1(), c.left);
        EXPECT_EQ(palette.MouseColor2(), c.right);
        EXPECT_EQ(At(50, 16), palette.GetRGB(c.left));  // inside the inner box
        EXPECT_EQ(At(5, 3), palette.GetRGB(c.right));
        EXPECT_EQ(BlackOnGridLines(), RingAround(c.ringColumn, c.ringRow));
    }
}

// A pick in the edit view takes a colour for one button: the ring follows the left colour at
// once and the indicator shows both, whichever button picked last.
TEST_F(PalettePanelTest, APickedColourMovesTheRingAndTheIndicatorShowsBothColours) {
    struct Pick {
        std::int16_t button;
        std::int16_t index;
        std::int16_t left, right;  // the colours after it
        int ringColumn, ringRow;
    };
    palette.MouseColor1(kLeftColor);
    palette.MouseColor2(kRightColor);
    palette.Show();
    for (const Pick& p :
         {Pick{1, 37, 37, kRightColor, 3, 6}, Pick{2, 50, 37, 50, 3, 6}, Pick{1, 2, 2, 50, 1, 3},
          Pick{2, 37, 2, 37, 1, 3}, Pick{4, 9, 2, 37, 1, 3}}) {
        SCOPED_TRACE(p.index);
        palette.TakeColor(p.button, p.index);
        EXPECT_EQ(palette.MouseColor1(), p.left);
        EXPECT_EQ(palette.MouseColor2(), p.right);
        EXPECT_EQ(At(50, 16), palette.GetRGB(p.left));  // inside the inner box
        EXPECT_EQ(At(5, 3), palette.GetRGB(p.right));
        EXPECT_EQ(BlackOnGridLines(), RingAround(p.ringColumn, p.ringRow));
    }
}

TEST_F(PalettePanelTest, ColourSettersRedrawTheIndicatorAtOnce) {
    palette.MouseColor1(37);
    EXPECT_EQ(At(50, 16), palette.GetRGB(37));
    palette.MouseColor2(2);
    EXPECT_EQ(At(5, 3), palette.GetRGB(2));
    EXPECT_EQ(At(50, 16), palette.GetRGB(37));
    EXPECT_EQ(BlackOnGridLines(), RingAround(1, 5));  // the ring waits for a release or a Show
}

TEST_F(PalettePanelTest, ArrowsScrollOneColumnAndStopAtTheEnds) {
    Release(1, 60, 295);
    EXPECT_EQ(Panel().FirstColumn(), 2);
    EXPECT_EQ(At(1, 33), palette.GetRGB(16));
    EXPECT_EQ(pumps, 2);
    EXPECT_TRUE(BlackOnGridLines().empty());  // the left colour's column is out of view
    Release(2, 60, 295);                      // only the left button scrolls
    EXPECT_EQ(Panel().FirstColumn(), 2);

    struct Case {
        int first;
        double x;
    };
    for (const Case& c : {Case{9, 60}, Case{1, 10}}) {
        SCOPED_TRACE(c.first);
        ScrollTo(c.first);
        const int pumpsBefore = pumps;
        const int primitivesBefore = surface.Primitives;
        Release(1, c.x, 295);
        EXPECT_EQ(Panel().FirstColumn(), c.first);
        EXPECT_EQ(pumps, pumpsBefore);
        EXPECT_EQ(surface.Primitives, primitivesBefore);
    }
    EXPECT_EQ(BlackOnGridLines(), RingAround(1, 5));  // back in view, ringed again
}

TEST_F(PalettePanelTest, FirstHoverRingGrowsTheGreyRampAndTicksRotateIt) {
    Move(30, 120);  // index 37: ring from (26, 112) to (39, 128)
    ASSERT_EQ(Panel().HoverColorsLast(), 58);
    ASSERT_EQ(Panel().HoverColors().size(), 59u);
    for (int k = 0; k < 59; ++k) {
        ASSERT_EQ(Panel().HoverColors()[k], Ramp(k)) << k;
    }
    struct Pixel {
        int x, y, k;  // k: its place in drawing order
    };
    // Clockwise from the top-left; the bottom-right corner takes the bottom run's first colour.
    const Pixel ring[] = {{26, 112, 0},  {27, 112, 1},  {39, 112, 13}, {39, 113, 14}, {39, 127, 28},
                          {39, 128, 30}, {26, 128, 43}, {26, 127, 44}, {26, 113, 58}};
    for (int tick = 0; tick <= 2; ++tick) {
        SCOPED_TRACE(tick);
        for (const Pixel& p : ring) {
            EXPECT_EQ(At(p.x, p.y), Ramp((p.k - tick + 59) % 59)) << p.x << ", " << p.y;
        }
        palette.RefreshHover();
    }

    Move(60, 200);  // another swatch: its ring reuses the list
    EXPECT_EQ(Panel().HoverColorsLast(), 58);
    EXPECT_EQ(At(26, 112), kWhite);  // the old ring is gone
}

TEST_F(PalettePanelTest, RefreshHoverBeforeAnyHoverDoesNothing) {
    const int before = surface.Primitives;
    palette.RefreshHover();
    EXPECT_EQ(surface.Primitives, before);
    EXPECT_EQ(Panel().HoverColorsLast(), -1);
}

TEST_F(PalettePanelTest, RefreshHoverOffTheSwatchesRotatesButDrawsNothing) {
    Move(30, 120);
    const std::int32_t first = Panel().HoverColors().front();
    Move(50, 20);
    const int before = surface.Primitives;
    palette.RefreshHover();
    EXPECT_EQ(surface.Primitives, before);
    EXPECT_EQ(Panel().HoverColors()[1], first);
}

// Leaving the selected swatch erases its hover ring with the background; the black ring of the
// left colour must survive that.
TEST_F(PalettePanelTest, SelectionRingSurvivesTheHoverLeavingIt) {
    for (const auto& [x, y] : {std::pair{5, 100}, std::pair{18, 100}}) {  // on it, next to it
        SCOPED_TRACE(x);
        Move(x, y);
        palette.RefreshHover();
        Move(50, 20);
        EXPECT_EQ(BlackOnGridLines(), RingAround(1, 5));
    }
}

TEST(PalettePanelSizeTest, SizesTooSmallForSwatchesShowOnlyTheBackground) {
    struct Case {
        std::int16_t width, height;
    };
    for (const Case& c : {Case{16, 300}, Case{105, 61}, Case{1, 1}, Case{0, 0}, Case{-5, -40},
                          Case{-32768, -32768}, Case{8, 32767}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        PaletteClass palette;
        MemorySurface surface(120, 320);
        surface.Clear();
        surface.FilledRectangle(0, 0, 119, 319, kBlack);
        palette.DrawObject(&surface);
        palette.SetSize(c.width, c.height);
        palette.SetPosition(5, 5);
        palette.Show();
        palette.MouseColor1(3);
        for (float x : {5.0f, 6.0f, 10.0f}) {
            palette.MouseMove(1, 0, x, 10);
            palette.MouseUp(1, 0, x, 10);
            palette.MouseUp(2, 0, x, 10);
            palette.RefreshHover();
        }
        EXPECT_EQ(palette.Panel().HoverIndex(), -1);
        EXPECT_EQ(palette.Panel().FirstColumn(), 1);
        EXPECT_EQ(palette.MouseColor2(), 0);
        EXPECT_EQ(surface.Image().Pixel(6, 6), c.width >= 2 && c.height >= 2 ? kWhite : kBlack);
        EXPECT_EQ(surface.Image().Pixel(4, 4), kBlack);  // nothing outside the panel
    }
}

// With swatches shorter than the bar, every row below the grid is still the bar.
TEST(PalettePanelSizeTest, SmallestPanelHasOnePixelSwatchesAndAWholeBar) {
    PaletteClass palette;
    MemorySurface surface(17, 62);
    palette.DrawObject(&surface);
    palette.SetSize(17, 62);
    palette.Show();
    const PalettePanel& panel = palette.Panel();
    ASSERT_EQ(panel.CellWidth(), 1);
    ASSERT_EQ(panel.CellHeight(), 1);
    ASSERT_EQ(panel.GridTop(), 17);
    EXPECT_EQ(surface.Image().Pixel(1, 19), palette.GetRGB(0));
    EXPECT_EQ(surface.Image().Pixel(15, 49), palette.GetRGB(127));
    struct Case {
        float x, y;
        bool previous, next;
    };
    for (const Case& c : {Case{2, 51, true, false}, Case{2, 61, true, false},
                          Case{9, 61, false, true}, Case{16, 55, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        palette.MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(panel.HoverIndex(), -1);
        EXPECT_EQ(panel.HoverPrevious(), c.previous);
        EXPECT_EQ(panel.HoverNext(), c.next);
    }
}

TEST(PalettePanelSizeTest, WorksWithoutASurface) {
    PaletteClass palette;
    palette.SetSize(105, 300);
    palette.MouseColor1(9);
    palette.Show();
    palette.MouseMove(0, 0, 30, 120);
    palette.MouseUp(1, 0, 30, 120);
    palette.RefreshHover();
    EXPECT_EQ(palette.MouseColor1(), 37);
    EXPECT_EQ(palette.Panel().HoverColorsLast(), 58);
}

}  // namespace
}  // namespace tessarine
