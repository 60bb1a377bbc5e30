#include "color/ColorDifference.h"

#include <cmath>
#include <numbers>

namespace tessarine {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kPow25To7 = 6103515625.0;  // 25^7

double Pow7(double Value) {
    const double cube = Value * Value * Value;
    return cube * cube * Value;
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double HueDegrees(double B, double A) {
    if (A == 0 && B == 0) {
        return 0;
    }
    const double h = std::atan2(B, A) / kDegree;
    return h < 0 ? h + 360.0 : h;
}

double LightnessWeight(double MeanL) {
    const double d = (MeanL - 50.0) * (MeanL - 50.0);
    return 1.0 + 0.015 * d / std::sqrt(20.0 + d);
}

}  // namespace

double ColorDifference::LightnessTerm(double L1, double L2) {
    return std::abs(L2 - L1) / LightnessWeight((L1 + L2) / 2.0);
}

double ColorDifference::Ciede2000(const LabColor& First, const LabColor& Second) {
    const double c1 = std::hypot(First.A, First.B);
    const double c2 = std::hypot(Second.A, Second.B);
    const double meanC7 = Pow7((c1 + c2) / 2.0);
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + kPow25To7)));
    const double a1 = (1.0 + g) * First.A;
    const double a2 = (1.0 + g) * Second.A;
    const double c1p = std::hypot(a1, First.B);
    const double c2p = std::hypot(a2, Second.B);
    const double h1p = HueDegrees(First.B, a1);
    const double h2p = HueDegrees(Second.B, a2);

    const double deltaL = Second.L - First.L;
    const double deltaC = c2p - c1p;
    const bool grey = c1p * c2p == 0;
    double deltaHue = grey ? 0 : h2p - h1p;
    if (deltaHue > 180.0) {
        deltaHue -= 360.0;
    } else if (deltaHue < -180.0) {
        deltaHue += 360.0;
    }
    const double deltaH = 2.0 * std::sqrt(c1p * c2p) * std::sin(deltaHue * kDegree / 2.0);

    const double meanL = (First.L + Second.L) / 2.0;
    const double meanCp = (c1p + c2p) / 2.0;
    double meanHue = h1p + h2p;
    if (!grey) {
        if (std::abs(h1p - h2p) <= 180.0) {
            meanHue /= 2.0;
        } else {
            meanHue = meanHue < 360.0 ? (meanHue + 360.0) / 2.0 : (meanHue - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos((meanHue - 30.0) * kDegree) +
                     0.24 * std::cos(2.0 * meanHue * kDegree) +
                     0.32 * std::cos((3.0 * meanHue + 6.0) * kDegree) -
                     0.20 * std::cos((4.0 * meanHue - 63.0) * kDegree);
    const double rotation = 30.0 * std::exp(-std::pow((meanHue - 275.0) / 25.0, 2.0));
    const double meanCp7 = Pow7(meanCp);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + kPow25To7));
    const double sl = LightnessWeight(meanL);
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(2.0 * rotation * kDegree) * rc;

    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace tessarine
