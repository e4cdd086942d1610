// The small widgets: the loading indicators' turn, and the two mute icons.
#include "MenuScreen.h"
#include "audio/Sc_SoundManager.h"
#include "platform/base/Time.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Image.h"
#include "ui/ChangeSprite_SC.h"
#include "ui/LoadingCircle.h"
#include "ui/LoadingCircle_SC.h"
#include "ui/MuteChangeImage_SC.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The angle of the rectangle's x axis on screen, in degrees, counter-clockwise positive.
float ScreenAngle(const Object& o) {
    // The rotated unit x axis gives the angle through atan2, so the result lies between -180 and
    // 180 and jumps by a full turn when the axis crosses the negative x side.
    Vec3 x = o.transform().rotation() * Vec3{1, 0, 0};
    return std::atan2(x.y, x.x) * kRad2Deg;
}

}  // namespace

TEST(LoadingIndicator, TurnsCounterClockwiseAtTwoHundredDegreesAGameSecond) {
    struct Case {
        const char* path;
        float timeScale;
        float wantDegrees;  // over 4 real seconds
    };
    const Case cases[] = {
        {"Canvas/LoadingPanel/Spinner", 1, 800},
        {"Canvas/BlockTouchPanel/Spinner", 1, 800},
        {"Canvas/LoadingPanel/Spinner", 0.5f, 400},
        {"Canvas/BlockTouchPanel/Spinner", 0, 0},
    };
    for (const Case& c : cases) {
        TestWorld w;
        ASSERT_TRUE(w.started());
        Object* spinner = menu::At(c.path);
        ASSERT_TRUE(spinner) << c.path;
        spinner->transform().parent()->object().SetActive(true);
        w.frames(1);  // its start
        Time::setTimeScale(c.timeScale);
        float turned = 0, last = ScreenAngle(*spinner);
        for (int frame = 0; frame < 240; ++frame) {
            w.frames(1);
            float now = ScreenAngle(*spinner), step = now - last;
            if (step > 180) step -= 360;
            if (step < -180) step += 360;
            turned += step;
            last = now;
        }
        Time::setTimeScale(1);
        EXPECT_NEAR(turned, c.wantDegrees, 0.5f) << c.path << " at time scale " << c.timeScale;
    }
    EXPECT_TRUE(LoadingCircle_SC().rotateSpeed == LoadingCircle().rotateSpeed);
}

TEST(MuteIcon, ShowsTheMuteStateAsEachVersionShould) {
    struct Case {
        const char* name;
        bool changeSpriteVersion;
        bool mutedBefore;             // when the icon's scene starts
        int presses;                  // mute presses, each followed by ChangeImage
        std::vector<std::string> want;  // the sprite after its first frame, then after each press
    };
    const Case cases[] = {
        {"shows the state from its first frame", true, true, 0, {"sound_off"}},
        {"unmuted at start", true, false, 0, {"sound_on"}},
        {"the other keeps its scene picture until told", false, true, 1, {"scene", "sound_on"}},
        {"two presses give muted then unmuted", true, false, 2, {"sound_on", "sound_off", "sound_on"}},
    };
    for (const Case& c : cases) {
        TestWorld w;
        ASSERT_TRUE(w.started());
        w.frames(1);
        Sc_SoundManager* sound = Sc_SoundManager::Instance();
        if (c.mutedBefore) sound->Mute();
        Object* o = w.scenes().CreateObject("Icon");
        o->AddComponent<RectTransform>();
        Image* image = o->AddComponent<Image>();
        Sprite* scene = Assets::Get<Sprite>("sprites/ui/btn_info.png");
        image->setSprite(scene);
        MuteChangeImage_SC* icon = c.changeSpriteVersion ? o->AddComponent<ChangeSprite_SC>() : o->AddComponent<MuteChangeImage_SC>();
        icon->unMuteImage = Assets::Get<Sprite>("sprites/ui/sound_on.png");
        icon->muteImage = Assets::Get<Sprite>("sprites/ui/sound_off.png");
        w.frames(1);
        auto shown = [&] { return image->sprite() == scene ? std::string("scene") : image->sprite()->name(); };
        std::vector<std::string> got = {shown()};
        for (int i = 0; i < c.presses; ++i) {
            sound->Mute();
            icon->ChangeImage();
            got.push_back(shown());
        }
        EXPECT_EQ(got, c.want) << c.name;
    }
}
