#pragma once
// The world and level selection screen: one world at a time, its picture on the centre
// button, its own background, left and right steps between worlds 1 to 5, and nine level
// buttons opened by the progress file, each won one with the stars of its fewest blocks,
// and the world's stars in all. Choosing the world starts the game scene after the
// centre button's animation, or at once on a tap.
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/WorldTitle_SC.h"
#include <vector>

class SetLevelUi_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SetLevelUi_SC>& f);

    std::vector<engine::Ref<engine::Button>> buttonLevel;  // button i is level i + 1
    engine::Ref<engine::Button> right;
    engine::Ref<engine::Button> left;
    engine::Ref<engine::Button> center;
    engine::Ref<engine::Object> BlockTouchPanel;
    std::vector<engine::Sprite*> backgroundLevel;  // the centre picture of each world
    std::vector<engine::Sprite*> backgroundMenu;   // the screen's background of each world
    engine::Ref<engine::ClipPlayer> ButtonCenterAnimation;
    engine::Ref<engine::Text> worldStars;  // the shown world's stars out of three a level
    engine::Ref<WorldTitle_SC> worldTitle;  // the shown world's name on its picture
    int currentLevel = 0;  // entry index of the shown world's first level
    int currentWord = 1;

    void SwapWord(bool Right);
    void SetWord();

protected:
    void OnEnable() override;

private:
    void CheckWord();
    void SwapImageButton();
    void SetUILevel();
    void AnimationSwapLevel();
    engine::Sequence SwapLevel();
};
