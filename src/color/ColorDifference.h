#pragma once

#include "color/LabColor.h"

namespace tessarine {

// How different two colours look: the CIEDE2000 colour difference (weights kL = kC = kH = 1),
// on which every choice of a nearest colour in the program rests.
class ColorDifference {
  public:
    // The CIEDE2000 difference of two CIELAB colours; 0 for equal colours, symmetric.
    static double Ciede2000(const LabColor& First, const LabColor& Second);

    // The lightness term alone, |L1 - L2| / S_L: never more than Ciede2000 of the two colours,
    // because the other terms together are never negative. For lightnesses within 0 to 100 it
    // grows as L2 moves away from L1 either way (S_L grows by less than 0.0165 per unit of the
    // mean lightness), so a search outward in lightness can stop where it passes a bound.
    static double LightnessTerm(double L1, double L2);
    // A quick lower bound of the square of Ciede2000, from the colours, their chromas
    // (hypot(A, B)) and their LightnessTerm: that term, plus the a-b distance weighted down as
    // far as the chroma weight and the rotation term can ever take it.
    static double LowerBoundSquared(const LabColor& First, double FirstChroma,
                                    const LabColor& Second, double SecondChroma, double Lightness);
    // A tighter lower bound of the square of Ciede2000, still without any angle: the lightness
    // and chroma terms exact, the hue difference exact in size, and only the hue weight and the
    // rotation term taken at their least favourable. Dearer than LowerBoundSquared, far cheaper
    // than Ciede2000.
    static double AngleFreeLowerBoundSquared(const LabColor& First, double FirstChroma,
                                             const LabColor& Second, double SecondChroma,
                                             double Lightness);
};

}  // namespace tessarine
