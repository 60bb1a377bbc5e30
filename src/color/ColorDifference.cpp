#include "color/ColorDifference.h"

#include <algorithm>
#include <array>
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

// sqrt(C^7 / (C^7 + 25^7)): how far a mean chroma C is from grey in the formula's own measure,
// in both G (from the mean C) and R_C (from the mean C').
double ChromaShare(double MeanChroma) {
    const double c7 = Pow7(MeanChroma);
    return std::sqrt(c7 / (c7 + kPow25To7));
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double HueDegrees(double B, double A) {
    if (A == 0 && B == 0) {
        return 0;
    }
    const double h = std::atan2(B, A) / kDegree;
    return h < 0 ? h + 360.0 : h;
}

// Lab components stay far from overflow, so the plain square root serves (std::hypot is
// several times slower).
double Length(double X, double Y) {
    return std::sqrt(X * X + Y * Y);
}

// T = 1 - 0.17 cos(h - 30) + 0.24 cos(2h) + 0.32 cos(3h + 6) - 0.20 cos(4h - 63), with the
// multiple angles from one cosine and sine.
double HueWeight(double HueDegrees) {
    const double c = std::cos(HueDegrees * kDegree);
    const double s = std::sin(HueDegrees * kDegree);
    const double c2 = 2.0 * c * c - 1.0;
    const double s2 = 2.0 * s * c;
    const double c3 = c * (4.0 * c * c - 3.0);
    const double s3 = s * (3.0 - 4.0 * s * s);
    const double c4 = 2.0 * c2 * c2 - 1.0;
    const double s4 = 2.0 * s2 * c2;
    const double cos30 = std::sqrt(3.0) / 2.0;
    const double cos6 = std::cos(6.0 * kDegree);
    const double sin6 = std::sin(6.0 * kDegree);
    const double cos63 = std::cos(63.0 * kDegree);
    const double sin63 = std::sin(63.0 * kDegree);
    return 1.0 - 0.17 * (c * cos30 + s * 0.5) + 0.24 * c2 + 0.32 * (c3 * cos6 - s3 * sin6) -
           0.20 * (c4 * cos63 + s4 * sin63);
}

// The least and the most the hue weight T takes over all hues. Sampled every tenth of a degree:
// T changes by at most 0.17 + 0.48 + 0.96 + 0.80 = 2.41 per radian, so between samples it
// strays from them by less than 0.0022, and the margin covers that.
struct HueWeightRange {
    double Least;
    double Most;
};

const HueWeightRange& HueWeightLimits() {
    static const HueWeightRange range = [] {
        constexpr int kSamples = 3600;
        constexpr double kMargin = 0.005;
        HueWeightRange sampled{HueWeight(0), HueWeight(0)};
        for (int i = 1; i < kSamples; ++i) {
            const double t = HueWeight(360.0 * i / kSamples);
            sampled.Least = std::min(sampled.Least, t);
            sampled.Most = std::max(sampled.Most, t);
        }
        return HueWeightRange{sampled.Least - kMargin, sampled.Most + kMargin};
    }();
    return range;
}

// The most |sin(2 rotation)| can be for two colours: next to nothing when both have b >= 0
// (their mean hue lies within 0 to 180 degrees, far from 275), else sin 60 degrees.
constexpr double kYellowishRotationSine = 1e-6;
constexpr double kMostRotationSine = 0.8661;

double MostRotationSine(const LabColor& First, const LabColor& Second) {
    return First.B >= 0 && Second.B >= 0 ? kYellowishRotationSine : kMostRotationSine;
}

// What LowerBoundSquared weights the a-b distance with, from the mean chroma: the square of
// 1 + G for da, and least / S_C^2 for the whole, with the rotation of two colours with b >= 0
// and of any others.
struct ChromaWeights {
    double AScale;
    double BothYellowish;
    double Other;
};

ChromaWeights ChromaWeightsAt(double MeanC) {
    const double g = 0.5 * (1.0 - ChromaShare(MeanC));
    const double mostMeanCp = (1.0 + g) * MeanC;
    const double rc = 2.0 * ChromaShare(mostMeanCp);
    const double sc = 1.0 + 0.045 * mostMeanCp;
    const auto weight = [&](double RotationSine) {
        return (1.0 - RotationSine * rc / 2.0) / (sc * sc);
    };
    return {(1.0 + g) * (1.0 + g), weight(kYellowishRotationSine), weight(kMostRotationSine)};
}

// ChromaWeightsAt in steps of the mean chroma, each step's weights taken at its upper end. Every
// weight only falls as the mean chroma grows (G falls; (1 + G) C grows, its slope
// 1 + G - 1.75 u^0.5 (1 - u) with u = C^7 / (C^7 + 25^7) never below 0.32, and with it R_C and
// S_C), so they hold for the whole step. Beyond the table the weights are worked out.
constexpr double kChromaStep = 0.5;
constexpr std::size_t kChromaSteps = 400;

const std::array<ChromaWeights, kChromaSteps>& ChromaWeightTable() {
    static const std::array<ChromaWeights, kChromaSteps> table = [] {
        std::array<ChromaWeights, kChromaSteps> weights{};
        for (std::size_t i = 0; i < kChromaSteps; ++i) {
            weights[i] = ChromaWeightsAt(static_cast<double>(i + 1) * kChromaStep);
        }
        return weights;
    }();
    return table;
}

double LightnessWeight(double MeanL) {
    const double d = (MeanL - 50.0) * (MeanL - 50.0);
    return 1.0 + 0.015 * d / std::sqrt(20.0 + d);
}

}  // namespace

double ColorDifference::LightnessTerm(double L1, double L2) {
    return std::abs(L2 - L1) / LightnessWeight((L1 + L2) / 2.0);
}

// The chroma and hue terms x = dC'/S_C, y = dH'/S_H enter as x^2 + y^2 + R_T x y with
// |R_T| = R_C sin(2 rotation), so they are at least (1 - R_C sin(2 rotation) / 2)(x^2 + y^2).
// The rotation is at most 30 degrees, and next to nothing (under 2e-5 degrees) when both
// colours have b >= 0, whose hues and so their mean lie within 0 to 180 degrees, far from 275.
// S_H <= S_C because T < 3, so x^2 + y^2 >= (dC'^2 + dH'^2) / S_C^2, and dC'^2 + dH'^2 is the
// squared a'-b distance, exactly (1 + G)^2 da^2 + db^2. R_C and S_C grow with the mean C',
// which is at most (1 + G) times the mean C because C' <= (1 + G) C.
double ColorDifference::LowerBoundSquared(const LabColor& First, double FirstChroma,
                                          const LabColor& Second, double SecondChroma,
                                          double Lightness) {
    const double meanC = (FirstChroma + SecondChroma) / 2.0;
    const double step = meanC / kChromaStep;
    const ChromaWeights weights = step < static_cast<double>(kChromaSteps)
                                      ? ChromaWeightTable()[static_cast<std::size_t>(step)]
                                      : ChromaWeightsAt(meanC);
    const double da = First.A - Second.A;
    const double db = First.B - Second.B;
    const double weight = First.B >= 0 && Second.B >= 0 ? weights.BothYellowish : weights.Other;
    return Lightness * Lightness + weight * (weights.AScale * da * da + db * db);
}

// With x = |dC'| / S_C and y = |dH'| / S_H, the chroma and hue terms are at least
// x^2 + y^2 - k x y, k the most |R_T| can be. dH'^2 needs no angle: it is the squared a'-b
// distance less dC'^2. y lies between |dH'| over S_H at the most and at the least hue weight,
// and over that range x^2 + y^2 - k x y is least at y = k x / 2, or at the nearer end.
double ColorDifference::AngleFreeLowerBoundSquared(const LabColor& First, double FirstChroma,
                                                   const LabColor& Second, double SecondChroma,
                                                   double Lightness) {
    const double g = 0.5 * (1.0 - ChromaShare((FirstChroma + SecondChroma) / 2.0));
    const double a1 = (1.0 + g) * First.A;
    const double a2 = (1.0 + g) * Second.A;
    const double c1p = Length(a1, First.B);
    const double c2p = Length(a2, Second.B);
    const double da = a1 - a2;
    const double db = First.B - Second.B;
    const double deltaC = c2p - c1p;
    const double deltaH = std::sqrt(std::max(0.0, da * da + db * db - deltaC * deltaC));
    const double meanCp = (c1p + c2p) / 2.0;
    const double rc = 2.0 * ChromaShare(meanCp);
    const HueWeightRange& hueWeight = HueWeightLimits();
    const double x = std::abs(deltaC) / (1.0 + 0.045 * meanCp);
    const double leastY = deltaH / (1.0 + 0.015 * meanCp * hueWeight.Most);
    const double mostY = deltaH / (1.0 + 0.015 * meanCp * hueWeight.Least);
    const double k = rc * MostRotationSine(First, Second);
    const double y = std::clamp(k * x / 2.0, leastY, mostY);
    return Lightness * Lightness + x * x + y * y - k * x * y;
}

double ColorDifference::Ciede2000(const LabColor& First, const LabColor& Second) {
    const double c1 = Length(First.A, First.B);
    const double c2 = Length(Second.A, Second.B);
    const double g = 0.5 * (1.0 - ChromaShare((c1 + c2) / 2.0));
    const double a1 = (1.0 + g) * First.A;
    const double a2 = (1.0 + g) * Second.A;
    const double c1p = Length(a1, First.B);
    const double c2p = Length(a2, Second.B);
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
    const double t = HueWeight(meanHue);
    const double away = (meanHue - 275.0) / 25.0;
    const double rotation = 30.0 * std::exp(-away * away);
    const double rc = 2.0 * ChromaShare(meanCp);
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
