/*
 * Paints the demo building and turret tiles as palette-index pictures on a DemoCanvas and cuts
 * them into tile strings. Building picks a painter for the map and has Base lay the shared
 * foundation, walls and roof, sized from the map's row in kTileMapTable. The painter then adds the
 * details that differ between the lit and unlit pictures. Turret draws a single tile whose barrel
 * or twin launcher is turned in eighths of a turn. The small helpers keep the painters short, and
 * all drawing goes through the canvas, which clips anything outside the picture.
 */
#include "demo/DemoBuildings.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "demo/DemoCanvas.h"
#include "tilemaps/TileMapTable.h"

namespace tessarine::DemoBuildings {
namespace {

// The 16 colours every building tile is drawn from.
constexpr std::uint8_t kSlabDark = 13;
constexpr std::uint8_t kSlab = 14;
constexpr std::uint8_t kYellow = 123;
constexpr std::uint8_t kWhite = 127;
constexpr std::uint8_t kSteelLight = 128;
constexpr std::uint8_t kSteelBright = 129;
constexpr std::uint8_t kSteel = 130;
constexpr std::uint8_t kSteelDim = 131;
constexpr std::uint8_t kSteelDark = 132;
constexpr std::uint8_t kIron = 133;
constexpr std::uint8_t kBlack = 134;
constexpr std::uint8_t kRed = 144;
constexpr std::uint8_t kRedDim = 145;
constexpr std::uint8_t kRedDark = 146;
constexpr std::uint8_t kGlass = 161;
constexpr std::uint8_t kGlassDark = 162;

constexpr double kPi = 3.14159265358979323846;

// Foundation, walls and roof, with the light from the upper left.
DemoCanvas Base(int Map) {
    // Map counts from 1, and the row's Width and Height are in tiles, so a map three tiles wide
    // gives a 48-pixel-wide canvas. Building rejects other maps before this lookup runs.
    const auto& row = kTileMapTable[static_cast<std::size_t>(Map - 1)];
    DemoCanvas canvas(row.Width, row.Height, kIron);
    const int right = canvas.Width() - 1;
    const int bottom = canvas.Height() - 1;
    // Nested layers: the one-pixel iron outline left by the fill, then a dim band, then the steel
    // body inset by three pixels with its own bevel.
    canvas.FillRect(1, 1, right - 1, bottom - 1, kSteelDim);
    canvas.FillRect(3, 3, right - 3, bottom - 3, kSteel);
    canvas.Bevel(3, 3, right - 3, bottom - 3, kSteelLight, kSteelDark);
    return canvas;
}

// A 2 x 2 block from (X, Y) to (X + 1, Y + 1), so the corner passed is its top left.
void Light(DemoCanvas& Canvas, int X, int Y, bool Lit) {
    Canvas.FillRect(X, Y, X + 1, Y + 1, Lit ? kYellow : kRedDark);
}

// A dark rim one pixel wider than the body, then a smaller highlight pulled up and left. For
// Radius 13 the highlight has radius 5.2 and sits about 4.3 pixels up and left of the centre.
void Dome(DemoCanvas& Canvas, double X, double Y, double Radius, std::uint8_t Body,
          std::uint8_t Shine) {
    Canvas.FillDisc(X, Y, Radius + 1, kSteelDark);
    Canvas.FillDisc(X, Y, Radius, Body);
    Canvas.FillDisc(X - Radius / 3, Y - Radius / 3, Radius / 2.5, Shine);
}

// Iron slats run every third row, starting one below the top. The surrounding bevel lies one pixel
// outside the opening with dark and light swapped compared with Base, the reverse of a raised
// edge.
void Door(DemoCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.FillRect(X1, Y1, X2, Y2, kBlack);
    for (int y = Y1 + 1; y < Y2; y += 3) {
        Canvas.Line(X1, y, X2, y, kIron);
    }
    Canvas.Bevel(X1 - 1, Y1 - 1, X2 + 1, Y2 + 1, kSteelDark, kSteelLight);
}

// A two-pixel band that stops four pixels short of each side, inside Base's bevel; on a 48-pixel
// canvas it spans x 4 to 43.
void Stripe(DemoCanvas& Canvas, int Y) {
    Canvas.FillRect(4, Y, Canvas.Width() - 5, Y + 1, kRedDim);
}

// Each pane is 3 x 3 (x to x + 2) and is placed only where it fits at or before X2 and Y2. For
// Quarters (6, 6, 26, 20, step 5) panes start at x 6, 11, 16, 21 and y 6, 11, 16, giving twelve
// panes.
void Windows(DemoCanvas& Canvas, int X1, int Y1, int X2, int Y2, int Step) {
    for (int y = Y1; y + 2 <= Y2; y += Step) {
        for (int x = X1; x + 2 <= X2; x += Step) {
            Canvas.FillRect(x, y, x + 2, y + 2, kGlass);
            Canvas.Set(x, y, kWhite);
        }
    }
}

// The start is truncated and the end rounded. Angles are in radians, and y grows downward, so a
// positive angle turns clockwise on screen.
void Spoke(DemoCanvas& Canvas, double X, double Y, double Length, double Angle,
           std::uint8_t Color) {
    Canvas.Line(static_cast<int>(X), static_cast<int>(Y),
                static_cast<int>(std::lround(X + Length * std::cos(Angle))),
                static_cast<int>(std::lround(Y + Length * std::sin(Angle))), Color);
}

void DomedHall(DemoCanvas& c, bool Lit) {
    c.FillDisc(24, 23, 16, kRedDim);
    Dome(c, 24, 23, 13, kSteelBright, kWhite);
    for (const int x : {5, 41}) {
        for (const int y : {5, 41}) {
            c.FillRect(x - 2, y - 2, x + 2, y + 2, kSteelDim);
            Light(c, x - 1, y - 1, Lit);
        }
    }
}

void SmallFactory(DemoCanvas& c, bool Lit) {
    Stripe(c, 5);
    c.FillRect(7, 9, 12, 13, kSteelDim);
    c.FillRect(19, 9, 24, 13, kSteelDim);
    Door(c, 8, 18, 23, 27);
    Light(c, 26, 5, Lit);
}

void LargeFactory(DemoCanvas& c, bool Lit) {
    Stripe(c, 5);
    Door(c, 6, 15, 20, 27);
    Door(c, 26, 15, 40, 27);
    c.FillDisc(41, 9, 4, kSteelDark);
    c.FillDisc(41, 9, 2, Lit ? kSlab : kBlack);
    Light(c, 6, 8, Lit);
}

void GlassFactory(DemoCanvas& c, bool Lit) {
    c.FillRect(6, 5, 41, 20, kGlassDark);
    for (int x = 6; x <= 41; x += 6) {
        c.Line(x, 5, x, 20, kGlass);
    }
    c.Line(7, 6, 40, 6, kWhite);
    Door(c, 16, 23, 31, 28);
    Light(c, 4, 23, Lit);
    // The two lamps take opposite states, so in each picture exactly one of them is lit.
    Light(c, 42, 23, !Lit);
}

void DomeLab(DemoCanvas& c, bool Lit) {
    Dome(c, 15, 16, 9, kGlassDark, kGlass);
    c.Line(15, 16, 27, 4, kSlab);
    Light(c, 26, 3, Lit);
}

void HipRoofHall(DemoCanvas& c, bool Lit) {
    for (int y = 4; y < 28; ++y) {
        for (int x = 4; x < 28; ++x) {
            // The diagonals split the square into four triangles. Where both tests agree, the top
            // and bottom triangles, the roof is bright. For example (16, 5) is on top and bright,
            // while (5, 16) is on the left and dim.
            const bool upperLeft = x + y < 32;
            const bool upperRight = x - y > 0;
            c.Set(x, y, upperLeft == upperRight ? kSteelBright : kSteelDim);
        }
    }
    c.Line(4, 4, 27, 27, kSteelDark);
    c.Line(27, 4, 4, 27, kSteelDark);
    c.FillRect(13, 24, 18, 28, kRedDim);
    Light(c, 15, 14, Lit);
}

void CraneYard(DemoCanvas& c, bool Lit) {
    c.FillRect(6, 18, 13, 25, kSteelBright);
    c.Bevel(6, 18, 13, 25, kWhite, kSteelDark);
    c.FillRect(17, 20, 22, 25, kRedDim);
    // The jib's tip rises from y 9 to y 5 in the lit picture, and the hanging line follows it.
    const int tip = Lit ? 5 : 9;
    c.Line(5, 27, 26, tip, kYellow);
    c.Line(6, 27, 27, tip, kYellow);
    c.Line(26, tip, 26, tip + 6, kBlack);
}

void Quarters(DemoCanvas& c, bool Lit) {
    Windows(c, 6, 6, 26, 20, 5);
    c.FillRect(13, 23, 18, 28, kRedDim);
    Light(c, 24, 24, Lit);
}

void FanTower(DemoCanvas& c, bool Lit) {
    for (int x = 5; x <= 26; x += 3) {
        c.Line(x, 4, x, 27, kSteelLight);
        c.Line(x + 1, 4, x + 1, 27, kSteelDim);
    }
    c.FillDisc(16, 16, 8, kIron);
    c.FillDisc(16, 16, 6, kSteelDark);
    for (int blade = 0; blade < 3; ++blade) {
        // Three blades a third of a turn apart. The unlit picture adds a sixth of a turn, which
        // puts each blade halfway between two lit positions.
        Spoke(c, 16, 16, 6, (Lit ? 0.0 : kPi / 3) + blade * 2 * kPi / 3, kSlab);
    }
}

void LandingPad(DemoCanvas& c, bool Lit) {
    c.FillDisc(24, 24, 19, kSteelDark);
    c.FillDisc(24, 24, 16, kSlab);
    c.FillDisc(24, 24, 14, kSteelDark);
    c.Line(24, 12, 24, 36, kYellow);
    c.Line(12, 24, 36, 24, kYellow);
    for (const int x : {5, 41}) {
        for (const int y : {5, 41}) {
            Light(c, x, y, Lit);
        }
    }
}

void TankFarm(DemoCanvas& c, bool Lit) {
    Dome(c, 11, 12, 6, kSteelBright, kWhite);
    Dome(c, 26, 12, 6, kSteelBright, kWhite);
    c.Line(17, 12, 20, 12, kRedDim);
    c.Line(11, 19, 11, 23, kRedDim);
    Door(c, 30, 20, 42, 27);
    Light(c, 40, 5, Lit);
}

void Workshop(DemoCanvas& c, bool Lit) {
    for (int y = 6; y <= 26; ++y) {
        for (int x = 6; x <= 41; ++x) {
            const bool edge = x < 9 || x > 38 || y < 9 || y > 23;
            // A three-pixel border in diagonal bands three pixels wide. For example (6, 6) gives
            // 12 / 3 = 4, which is even, so black; (6, 9) gives 5, which is odd, so yellow.
            c.Set(x, y, edge ? (((x + y) / 3) % 2 ? kYellow : kBlack) : kSteelDim);
        }
    }
    c.Line(12, 16, 35, 16, kSteelLight);
    c.FillRect(Lit ? 14 : 28, 13, Lit ? 19 : 33, 19, kRed);
}

void Tanks(DemoCanvas& c, bool Lit) {
    for (const int x : {9, 22}) {
        for (const int y : {9, 22}) {
            // The half-pixel offset centres each dome on pixel (x, y), because FillDisc tests
            // pixel centres.
            Dome(c, x + 0.5, y + 0.5, 5, kSteelBright, kWhite);
        }
    }
    Light(c, 15, 15, Lit);
}

void DishStation(DemoCanvas& c, bool Lit) {
    c.FillDisc(16, 16, 10, kSteelDark);
    c.FillDisc(16, 16, 9, kSlab);
    c.FillDisc(16, 16, 6, kWhite);
    // With y downward, -π/4 points up and right and 3π/4 points down and left, so the arm flips
    // across the dish between the two pictures.
    Spoke(c, 16, 16, 9, Lit ? -kPi / 4 : 3 * kPi / 4, kIron);
    c.FillDisc(16, 16, 1.5, kRed);
    Light(c, 26, 26, Lit);
}

}  // namespace

// Maps 11 to 22 index the table by Map − 11, so map 14 draws GlassFactory. Maps 25 and 26 have
// their own painters. Any other map throws before Base reads kTileMapTable.
std::vector<std::string> Building(int Map, bool Lit) {
    using Painter = void (*)(DemoCanvas&, bool);
    // Maps 11 to 22, in order.
    static constexpr Painter kPainters[] = {DomedHall, SmallFactory, LargeFactory, GlassFactory,
                                            DomeLab,   HipRoofHall,  CraneYard,    Quarters,
                                            FanTower,  LandingPad,   TankFarm,     Workshop};
    Painter painter = nullptr;
    if (Map >= 11 && Map <= 22) {
        painter = kPainters[Map - 11];
    } else if (Map == 25) {
        painter = Tanks;
    } else if (Map == 26) {
        painter = DishStation;
    } else {
        throw std::invalid_argument("tile map " + std::to_string(Map) + " is not a building");
    }
    DemoCanvas canvas = Base(Map);
    painter(canvas, Lit);
    return canvas.Tiles();
}

// One tile only: the bevel from 0 to 15 covers its whole edge. Direction × π/4 puts 0 east and 2
// south, since y grows downward.
std::string Turret(int Direction, bool Rockets) {
    DemoCanvas canvas(1, 1, kSlab);
    canvas.Bevel(0, 0, 15, 15, kWhite, kSlabDark);
    canvas.FillDisc(8, 8, 6.5, kIron);
    canvas.FillDisc(8, 8, 5.5, kSteelDim);
    canvas.FillDisc(7, 7, 2.5, kSteelBright);
    const double angle = Direction * kPi / 4;
    if (Rockets) {
        // The two tubes lie 1.5 pixels to either side of the barrel's line, offset along its
        // perpendicular. A red pixel marks each rounded tip.
        const double across = angle + kPi / 2;
        for (const double side : {-1.5, 1.5}) {
            const double x = 8 + side * std::cos(across);
            const double y = 8 + side * std::sin(across);
            Spoke(canvas, x, y, 7, angle, kBlack);
            canvas.Set(static_cast<int>(std::lround(x + 7 * std::cos(angle))),
                       static_cast<int>(std::lround(y + 7 * std::sin(angle))), kRed);
        }
    } else {
        Spoke(canvas, 8, 8, 8, angle, kBlack);
        // This start truncates to the same pixel as the first spoke's, but its end can round one
        // pixel aside. At angle 0 the first spoke ends at (16, 8) and this one at (16, 9), which
        // thickens the barrel.
        Spoke(canvas, 8.6, 8.6, 7, angle, kBlack);
    }
    return canvas.TileAt(0, 0);
}

}  // namespace tessarine::DemoBuildings
