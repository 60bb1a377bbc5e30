#pragma once

#include "color/LabColor.h"

namespace tessarine {

// How different two colours look: the CIEDE2000 colour difference (weights kL = kC = kH = 1),
// on which every choice of a nearest colour in the program rests.
class ColorDifference {
  public:
    // The CIEDE2000 difference of two CIELAB colours; 0 for equal colours, symmetric.
    static double Ciede2000(const LabColor& First, const LabColor& Second);

    // The largest factor S_L that divides a lightness difference in Ciede2000 for lightnesses
    // within 0 to 100: so |L1 - L2| / kMaxLightnessWeight never exceeds the difference.
    static constexpr double kMaxLightnessWeight = 1.7472;
    // The lightness term alone, |L1 - L2| / S_L: never more than Ciede2000 of the two colours,
    // because the other terms together are never negative.
    static double LightnessTerm(double L1, double L2);
    // A quick lower bound of the square of Ciede2000, from the colours and their chromas
    // (hypot(A, B)): the lightness term, plus the a-b distance weighted down as far as the
    // chroma weight and the rotation term can ever take it.
    static double LowerBoundSquared(const LabColor& First, double FirstChroma,
                                    const LabColor& Second, double SecondChroma);
};

}  // namespace tessarine
