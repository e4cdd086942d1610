/*
 * Exercises the text notation for scores and rhythm patterns, comparing parsed beats, lengths and
 * pitches with hand-worked values and expecting std::invalid_argument for bad text. The last test
 * checks that a tune refuses a part of another length.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Score.h"
#include "Tune.h"

using namespace synth;

TEST(Score, ReadsChordsRestsAndCarriedLengths) {
    // The first bar adds up to 2 + 1 + 1 beats, the E4 taking its length from the rest before it.
    const Score score = parseScore("A3+C4/2 r/1 E4 | G4/4 |", 4);
    EXPECT_EQ(score.bars, 2);
    ASSERT_EQ(score.events.size(), 3u);
    EXPECT_EQ(score.events[0].beat, 0.0);
    EXPECT_EQ(score.events[0].length, 2.0);
    EXPECT_EQ(score.events[0].pitches, (std::vector<int>{57, 60}));
    EXPECT_EQ(score.events[1].beat, 3.0);  // after the rest, with the rest's length
    EXPECT_EQ(score.events[1].length, 1.0);
    EXPECT_EQ(score.events[1].pitches, (std::vector<int>{64}));
    EXPECT_EQ(score.events[2].beat, 4.0);
    EXPECT_EQ(score.events[2].pitches, (std::vector<int>{67}));
}

TEST(Score, RejectsSlips) {
    // "A4/0 A4/4" still holds a full bar, so only the zero length can be at fault; "A4/3" is a
    // beat short.
    const char* slips[] = {"A4/3", "A4/4 | A4/2", "H4/4", "A4/0 A4/4", "A4/x A4/4", "Bb/4", "C#10/4"};
    for (const char* text : slips) EXPECT_THROW(parseScore(text, 4), std::invalid_argument) << text;
}

TEST(Score, ReadsRhythmPatterns) {
    const auto bars = parsePattern("x.X-|X...", 4);
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_EQ(bars[0].size(), 3u);
    EXPECT_EQ(bars[0][1].beat, 2.0);
    EXPECT_FLOAT_EQ(bars[0][1].accent, 1.0f);
    EXPECT_LT(bars[0][2].accent, bars[0][0].accent);  // ghost is softer than normal
    EXPECT_THROW(parsePattern("x.o.", 4), std::invalid_argument);
}

TEST(Tune, RejectsAPartOfTheWrongLength) {
    // The tune has two bars and the part only one.
    Tune tune(120.0, 4, 2, 1);
    EXPECT_THROW(tune.addPart(Voice::Reed, "A4/4", 0.5f, 0.0f), std::invalid_argument);
}
