// The numeric helpers the draggable blocks lean on: half-to-even rounding, the angle
// between two rotations and the critically damped step.
#include "platform/base/Math.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>

using namespace engine;

TEST(Math, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
    struct Case { float in, want; };
    // These halves are exact in float, so they are true ties, while 2.49 and -0.51 lie just off
    // one. A result of -0 for -0.5 would still equal 0.
    const Case cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2},
        {7.5f, 8}, {6.5f, 6}, {-5.5f, -6}, {-4.5f, -4}, {3.4f, 3}, {-2.6f, -3}, {2.49f, 2}, {-0.51f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.want) << c.in;
}

TEST(Math, AngleBetweenRotations) {
    // The wanted angle is in degrees and has no sign: a turn of -25 gives 25.
    struct Case { const char* name; Quat a, b; float want; };
    const Case cases[] = {
        {"same", Quat::euler(0, 0, 30), Quat::euler(0, 0, 30), 0},
        {"15 about z", Quat{}, Quat::euler(0, 0, 15), 15},
        {"25 about z, negative", Quat{}, Quat::euler(0, 0, -25), 25},
        {"from a turned start", Quat::euler(0, 0, 40), Quat::euler(0, 0, 60), 20},
        {"about x", Quat{}, Quat::euler(90, 0, 0), 90},
        {"half a turn", Quat{}, Quat::euler(0, 180, 0), 180},
        {"the same rotation with the other sign", Quat{}, Quat{0, 0, 0, -1}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Angle(c.a, c.b), c.want, 0.05f) << c.name;
}

namespace {

// The step written out in doubles from its definition, to hold the float one against.
struct Reference {
    // Position and velocity, carried from one step to the next.
    double p[3], v[3];
    void step(const double t[3], double T, double d) {
        // e approximates exp(-x): for x = 0.4 it is 1 / 1.49184 = 0.6703. T must not be zero.
        double w = 2 / T, x = w * d, e = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
        double np[3], nv[3], passed = 0;
        for (int i = 0; i < 3; ++i) {
            double g = p[i] - t[i], h = (v[i] + w * g) * d;
            nv[i] = (v[i] - w * h) * e;
            np[i] = t[i] + (g + h) * e;
            // Sums the dot product of the way to the target and the way from the target to the new
            // position; above zero, the step went past it.
            passed += (t[i] - p[i]) * (np[i] - t[i]);
        }
        // A separate loop, because the decision needs the sum over all three axes: passing the
        // target puts every axis on it at rest, not just the one that overshot.
        for (int i = 0; i < 3; ++i) {
            p[i] = passed > 0 ? t[i] : np[i];
            v[i] = passed > 0 ? 0 : nv[i];
        }
    }
};

}  // namespace

TEST(Math, SmoothDampFollowsTheCriticallyDampedFormula) {
    struct Case { const char* name; Vec3 start, target, velocity; float smoothTime, step; int steps; };
    const Case cases[] = {
        {"a block going home from the grid", {3, -3, -1}, {9, -1, -1}, {}, 0.1f, 0.02f, 40},
        {"starting with speed away from the target", {0, 0, 0}, {1, 2, 0}, {-4, 0, 3}, 0.1f, 0.02f, 40},
        {"slow smoothing, long steps", {-2, 5, 1}, {0, 0, 0}, {1, 1, 1}, 0.5f, 0.1f, 30},
        {"already there", {1, 1, 1}, {1, 1, 1}, {}, 0.1f, 0.02f, 5},
    };
    for (const Case& c : cases) {
        Reference ref{{c.start.x, c.start.y, c.start.z}, {c.velocity.x, c.velocity.y, c.velocity.z}};
        double t[3] = {c.target.x, c.target.y, c.target.z};
        Vec3 p = c.start, v = c.velocity;
        for (int i = 0; i < c.steps; ++i) {
            // Updates v in place as well as returning the position, so both must be carried into
            // the next step.
            p = SmoothDamp(p, c.target, v, c.smoothTime, c.step);
            ref.step(t, c.smoothTime, c.step);
            std::string at = std::string(c.name) + ", step " + std::to_string(i);
            // Stops at the first step that differs, since later ones build on it. Velocity gets
            // the wider tolerance: the formula multiplies offsets by w, which is 20 for a
            // smoothing time of 0.1.
            ASSERT_NEAR(p.x, ref.p[0], 1e-4) << at;
            ASSERT_NEAR(p.y, ref.p[1], 1e-4) << at;
            ASSERT_NEAR(p.z, ref.p[2], 1e-4) << at;
            ASSERT_NEAR(v.x, ref.v[0], 1e-3) << at;
            ASSERT_NEAR(v.y, ref.v[1], 1e-3) << at;
            ASSERT_NEAR(v.z, ref.v[2], 1e-3) << at;
        }
    }
}

TEST(Math, SmoothDampFirstStepByHand) {
    // T = 0.1, d = 0.02: w = 20, x = 0.4, e = 1 / 1.49184; from 0 to 1 at rest:
    // g = -1, h = -0.4, velocity 8 e, position 1 - 1.4 e.
    Vec3 v{};
    // In numbers, x comes to about 0.0616 and the velocity to about 5.3625.
    Vec3 p = SmoothDamp({0, 0, 0}, {1, 0, 0}, v, 0.1f, 0.02f);
    const double e = 1 / 1.49184;
    EXPECT_NEAR(p.x, 1 - 1.4 * e, 1e-6);
    EXPECT_NEAR(v.x, 8 * e, 1e-5);
}

TEST(Math, SmoothDampNeverOvershoots) {
    // A large speed towards the target would carry past it: it stops on it instead.
    Vec3 v{100, 0, 0};
    // Unclamped, h = (100 - 20) * 0.02 = 1.6 and the position would be 1 + 0.6 * 0.6703, about
    // 1.40, beyond the target at 1.
    Vec3 p = SmoothDamp({0, 0, 0}, {1, 0, 0}, v, 0.1f, 0.02f);
    EXPECT_EQ(p, (Vec3{1, 0, 0}));
    EXPECT_EQ(v, (Vec3{}));
}
