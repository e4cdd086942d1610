#pragma once
// How different two colours look: CIE L*a*b* and the CIEDE2000 difference, for tests that
// read colours from screenshots.
#include <array>
#include <cmath>

// CIE L*a*b* of an sRGB colour (D65 white).
inline std::array<double, 3> Lab(std::array<int, 3> c) {
    auto linear = [](int v) {
        double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    double r = linear(c[0]), g = linear(c[1]), b = linear(c[2]);
    double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                     (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
    for (double& t : xyz) t = t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    return {116 * xyz[1] - 16, 500 * (xyz[0] - xyz[1]), 200 * (xyz[1] - xyz[2])};
}

// The CIEDE2000 difference of two colours: about 1 is the least a viewer tells apart, 25
// and more reads as another colour at a glance.
inline double DeltaE2000(std::array<int, 3> x, std::array<int, 3> y) {
    auto [L1, a1, b1] = Lab(x);
    auto [L2, a2, b2] = Lab(y);
    const double deg = M_PI / 180;
    double C = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2, C7 = std::pow(C, 7);
    double G = 0.5 * (1 - std::sqrt(C7 / (C7 + std::pow(25.0, 7))));
    double A1 = a1 * (1 + G), A2 = a2 * (1 + G);
    double C1 = std::hypot(A1, b1), C2 = std::hypot(A2, b2);
    auto hue = [&](double b, double a) {
        double h = std::atan2(b, a) / deg;
        return h < 0 ? h + 360 : h;
    };
    double h1 = hue(b1, A1), h2 = hue(b2, A2);
    double dL = L2 - L1, dC = C2 - C1, dh = h2 - h1;
    if (C1 * C2 == 0) dh = 0;
    else if (dh > 180) dh -= 360;
    else if (dh < -180) dh += 360;
    double dH = 2 * std::sqrt(C1 * C2) * std::sin(dh / 2 * deg);
    double L = (L1 + L2) / 2, Cm = (C1 + C2) / 2, h = h1 + h2;
    if (C1 * C2 != 0) h = std::fabs(h1 - h2) <= 180 ? h / 2 : (h < 360 ? (h + 360) / 2 : (h - 360) / 2);
    double T = 1 - 0.17 * std::cos((h - 30) * deg) + 0.24 * std::cos(2 * h * deg) + 0.32 * std::cos((3 * h + 6) * deg) -
               0.2 * std::cos((4 * h - 63) * deg);
    double Cm7 = std::pow(Cm, 7);
    double RT = -2 * std::sqrt(Cm7 / (Cm7 + std::pow(25.0, 7))) * std::sin(60 * std::exp(-std::pow((h - 275) / 25, 2)) * deg);
    double SL = 1 + 0.015 * (L - 50) * (L - 50) / std::sqrt(20 + (L - 50) * (L - 50));
    double SC = 1 + 0.045 * Cm, SH = 1 + 0.015 * Cm * T;
    return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}

