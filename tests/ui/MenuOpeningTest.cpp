// The main menu's first launch: its music, the opening layout held for ten seconds, then
// the two pictures moving into place once the greeting penguin has walked off, while the
// play button stays where it is; and a return to the menu, where everything is in place
// from the first frame.
#include "MenuScreen.h"
#include "audio/Sc_SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/BackToHome_CS.h"
#include <gtest/gtest.h>

using namespace engine;
using menu::Get;

namespace {

struct Layout {
    Vec2 play, pivotOne, pivotTwo;
};

Layout Read() {
    return {Get<RectTransform>("Canvas/PanelHome/ButtonPlay")->anchoredPosition(),
            Get<RectTransform>("Canvas/PanelHome/ImageOne")->pivot(), Get<RectTransform>("Canvas/PanelHome/ImageTwo")->pivot()};
}

void ExpectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

bool Playing(const std::string& name) {
    for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
        if (s.Name == name) return s.Source && s.Source->isPlaying();
    return false;
}

// The play button never moves: where the scene puts it.
const Layout kFinal{{0, -10}, {0, 0.5f}, {1.001f, 0.5f}};

}  // namespace

TEST(MenuOpening, FirstLaunchHoldsTenSecondsThenSlidesThePicturesIn) {
    TestWorld w({.extraArgs = {"--screenshot", "/dev/null"}});
    ASSERT_TRUE(w.started());
    w.frames(1);  // the menu's first frame: its start
    EXPECT_TRUE(Playing("StartMenu"));
    const Layout start = Read();
    ExpectNear(start.play, kFinal.play, "the play button from the first frame");
    EXPECT_FALSE(start.pivotOne == kFinal.pivotOne);

    menu::StepTo(w, 5);
    menu::Shot before = menu::TakeShot(w, "before");
    menu::StepTo(w, 1.0 / 60 + 9.95);
    Layout held = Read();
    ExpectNear(held.play, start.play, "the play button during the first ten seconds");
    ExpectNear(held.pivotOne, start.pivotOne, "the first picture during the first ten seconds");
    ExpectNear(held.pivotTwo, start.pivotTwo, "the second picture during the first ten seconds");

    // A finger on its way to the play button never finds it moving, in any frame.
    // One penguin at a time: the pictures, which bring the story's penguin, wait while the
    // greeting penguin walks off (its left edge still on screen) and come in after it.
    Object* greeter = menu::At("MenuPenguin");
    ASSERT_TRUE(greeter);
    auto inView = [&] {
        return greeter->activeInHierarchy() &&
               Camera::main()->WorldToScreenPoint(greeter->transform().position() - Vec3{1.2f, 0, 0}).x < Camera::screenSize().x;
    };
    float highest = start.play.y, lowest = start.play.y;
    while (w.running() && Time::time() < 1.0 / 60 + 14.1) {
        w.frames(1);
        highest = std::max(highest, Read().play.y);
        lowest = std::min(lowest, Read().play.y);
    }
    EXPECT_EQ(highest, start.play.y);
    EXPECT_EQ(lowest, start.play.y);
    ASSERT_TRUE(inView()) << "the greeting penguin still walks off";
    while (w.running() && inView() && Time::time() < 30) {
        w.frames(1);
        ExpectNear(Read().pivotOne, start.pivotOne, "the first picture while the greeting penguin shows");
        ExpectNear(Read().pivotTwo, start.pivotTwo, "the second picture while the greeting penguin shows");
    }
    ASSERT_FALSE(inView()) << "the greeting penguin walked off";
    menu::StepTo(w, Time::time() + 4.1);
    Layout done = Read();
    ExpectNear(done.pivotOne, kFinal.pivotOne, "the first picture after the opening");
    ExpectNear(done.pivotTwo, kFinal.pivotTwo, "the second picture after the opening");

    // On screen: the button shows where it was, and the pictures have come in from the
    // sides over what was the backdrop.
    menu::Shot after = menu::TakeShot(w, "after");
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_LT(menu::Distance(after.at(menu::kPlayAtStart), before.at(menu::kPlayAtStart)), 0.08f) << "the button's face";
    EXPECT_GT(menu::Distance(after.at({60, 120}), before.at({60, 120})), 0.15f) << "the first picture came in at the left";
    // (the sea at its foot: its fish jump, and where they are depends on the moment)
    EXPECT_GT(menu::Distance(after.at({1230, 30}), before.at({1230, 30})), 0.15f) << "the second picture came in at the right";
    EXPECT_LT(menu::Distance(after.at({640, 700}), before.at({640, 700})), 0.05f) << "the title above stays";
}

TEST(MenuOpening, ReturningFromTheGameFindsTheLayoutInPlace) {
    TestWorld w({.world = 1, .level = 1});
    ASSERT_TRUE(w.started());
    w.seconds(1.5);  // past the progress holder's first second
    ASSERT_EQ(w.scenes().activeSceneIndex(), 1);
    w.get<BackToHome_CS>()->Back();
    w.frames(2);  // the load, then the menu's first frame
    ASSERT_EQ(Scenes::ActiveName(), "MainMenu");
    Layout now = Read();
    ExpectNear(now.play, kFinal.play, "the play button");
    ExpectNear(now.pivotOne, kFinal.pivotOne, "the first picture");
    ExpectNear(now.pivotTwo, kFinal.pivotTwo, "the second picture");
    EXPECT_TRUE(Playing("StartMenu"));
}
