// The pace of frames drawn whole decides the world's share of the pixels: down a step
// after three quarters of a second behind 45 a second, up a step after two seconds ahead
// of 57, nothing for a pace in between or for stalls; a step that makes the frames no
// quicker is taken back and not tried again for a while.
#include "platform/render/SteadyFrames.h"
#include <gtest/gtest.h>
#include <vector>

using engine::SteadyFrames;

TEST(SteadyFrames, StepsDownWhenBehindAndUpWhenAhead) {
    struct Run {
        double frameSeconds;
        double forSeconds;
    };
    struct Case {
        const char* name;
        std::vector<Run> runs;
        float scale;
    };
    const Case cases[] = {
        {"60 a second holds the whole size", {{1 / 60.0, 5}}, 1.0f},
        {"40 a second for half a second: not yet", {{1 / 40.0, 0.5}}, 1.0f},
        {"40 a second for 0.8 s: a step down", {{1 / 40.0, 0.8}}, 0.75f},
        {"20 a second for 4 s, no step paying: back to the whole size", {{1 / 20.0, 4}}, 1.0f},
        {"each step paying, 20 then 25 then 30 a second: two steps, and no further",
         {{1 / 20.0, 0.8}, {1 / 25.0, 0.8}, {1 / 30.0, 3}}, 0.5f},
        {"50 a second, between the two: stays down", {{1 / 20.0, 0.8}, {1 / 50.0, 5}}, 0.75f},
        {"behind, then 60 a second for 2.5 s: back up", {{1 / 20.0, 0.8}, {1 / 60.0, 2.5}}, 1.0f},
        {"a step that does not pay is taken back", {{1 / 20.0, 0.8}, {1 / 20.0, 0.8}}, 1.0f},
        {"and not tried again within ten seconds", {{1 / 20.0, 0.8}, {1 / 20.0, 8}}, 1.0f},
        {"after them it is", {{1 / 20.0, 0.8}, {1 / 20.0, 11.0}}, 0.75f},
        {"a second step not paying holds off twice as long", {{1 / 20.0, 0.8}, {1 / 20.0, 11.6}, {1 / 20.0, 10.2}}, 1.0f},
        {"slow frames among quick ones: the mean decides", {{1 / 30.0, 0.05}, {1 / 60.0, 0.05}, {1 / 30.0, 0.05}, {1 / 60.0, 0.05},
                                                            {1 / 30.0, 0.05}, {1 / 60.0, 0.05}, {1 / 30.0, 0.05}, {1 / 60.0, 0.05},
                                                            {1 / 30.0, 0.05}, {1 / 60.0, 0.05}, {1 / 30.0, 0.05}, {1 / 60.0, 0.05},
                                                            {1 / 30.0, 0.05}, {1 / 60.0, 0.05}, {1 / 30.0, 0.05}, {1 / 60.0, 0.05}},
         0.75f},
        {"stalls of a second (a hidden tab) count for nothing", {{1.5, 10}}, 1.0f},
    };
    for (const Case& c : cases) {
        SteadyFrames steady;
        for (const Run& r : c.runs)
            for (double t = 0; t < r.forSeconds - 1e-9; t += r.frameSeconds) steady.WholeFrame(r.frameSeconds);
        EXPECT_FLOAT_EQ(steady.scale(), c.scale) << c.name;
    }
}
