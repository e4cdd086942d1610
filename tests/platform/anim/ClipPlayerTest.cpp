// The simple clip player: plays from the start, ends after a clip that does not loop,
// keeps going with one that does.
#include "AnimTestScene.h"
#include "platform/anim/AnimationStep.h"
#include "platform/anim/ClipPlayer.h"

namespace animtest {
namespace {

class ClipPlayerTest : public AnimTest {
protected:
    engine::ClipPlayer* player(bool loop) {
        write("anim/press.json", std::string(R"({"length": 0.5, "loop": )") + (loop ? "true" : "false") + R"(, "curves": [
            {"path": "", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.25, [2, 2, 2]], [0.5, [1.5, 1.5, 1.5]]]}]})");
        engine::Assets::Clear();
        auto* p = scenes.CreateObject("Button")->AddComponent<engine::ClipPlayer>();
        p->setClip(engine::Assets::Get<engine::AnimationClip>("anim/press.json"));
        return p;
    }
};

TEST_F(ClipPlayerTest, IsPlayingUntilANonLoopingClipEnds) {
    struct Case { bool loop; float after; bool playing; float scale; };
    // Between the keys the scale is linear: 0.45 s is 0.2 of the 0.25 s way from 2 to 1.5, so 2 -
    // 0.8 * 0.5 = 1.6. Past the end the last key holds; looping, 0.75 s wraps to 0.25 s, the peak
    // of 2.
    for (const Case& c : std::vector<Case>{
             {false, 0.25f, true, 2}, {false, 0.45f, true, 1.6f}, {false, 0.55f, false, 1.5f}, {false, 3, false, 1.5f},
             {true, 0.45f, true, 1.6f}, {true, 0.75f, true, 2}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " after " << c.after);
        engine::ClipPlayer* p = player(c.loop);
        EXPECT_FALSE(p->isPlaying());
        p->Play();
        EXPECT_TRUE(p->isPlaying());
        seconds(c.after);
        EXPECT_EQ(p->isPlaying(), c.playing);
        EXPECT_NEAR(p->transform().localScale().x, c.scale, 1e-3);
        scenes.Destroy(&p->object());
        scenes.FlushDestroyed();
    }
}

TEST_F(ClipPlayerTest, PlayRestartsStopEndsAndInactiveObjectsDoNotPlay) {
    engine::ClipPlayer* p = player(false);
    p->Play();
    seconds(0.4f);
    p->Play();
    // Without the restart this would be 0.65 s, past the end of the clip; started over it is 0.25
    // s, the peak.
    seconds(0.25f);
    EXPECT_TRUE(p->isPlaying()) << "Play starts over";
    EXPECT_NEAR(p->transform().localScale().x, 2, 1e-3);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    // Had the clip run on to 0.35 s, the scale would have dropped to 1.8.
    seconds(0.1f);
    EXPECT_NEAR(p->transform().localScale().x, 2, 1e-3) << "a stopped clip leaves the pose alone";

    p->object().SetActive(false);
    p->Play();
    EXPECT_FALSE(p->isPlaying());
    p->object().SetActive(true);
    p->Play();
    p->object().SetActive(false);
    EXPECT_FALSE(p->isPlaying()) << "deactivating stops it";

    engine::ClipPlayer* none = scenes.CreateObject("Empty")->AddComponent<engine::ClipPlayer>();
    // Cleared so that the count below holds only what Play reports for a player without a clip.
    errors.clear();
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_EQ(errors.size(), 1u);
}

// Scaled time stands still at time scale 0 unless the player runs on real time.
TEST_F(ClipPlayerTest, RunsOnGameTimeOrRealTime) {
    for (bool unscaled : {false, true}) {
        engine::ClipPlayer* p = player(false);
        p->setUnscaledTime(unscaled);
        p->Play();
        for (int i = 0; i < 15; ++i) engine::AnimationStep::Advance(0, kFrame);
        EXPECT_NEAR(p->time(), unscaled ? 15 * kFrame : 0, 1e-5) << "unscaled " << unscaled;
        scenes.Destroy(&p->object());
        scenes.FlushDestroyed();
    }
}

}  // namespace
}  // namespace animtest
