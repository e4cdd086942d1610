#pragma once
// The story pictures of the game scene: dresses the eight picture groups for the selected
// world, opens each load with the intro, a random transition or the world's ending, and
// closes the curtain when an attempt ends. A tap while the intro or a transition shows
// hides it at once; a load asked to open on the level (a restart) shows none. The ending
// slides in over the curtain, shut from the first frame, so the empty level never shows.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include <string>
#include <vector>

class Animation_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Animation_SC>& f);

    // Shows the picture panel and the curtain group and closes the two halves.
    void AnimationSixCloseLevel();
    // The same in `seconds`, from wherever the halves are (a hurried close overtakes a
    // slow one).
    void CloseCurtainIn(float seconds);
    // Shows the closing card of the ending (child 2 of group 8).
    void SwapImageFinal();

protected:
    void Start() override;
    void Update() override;

private:
    void SetImageForWorld();
    engine::Sequence SwitchAnimation(int randomNumber);
    engine::Sequence DisableGameobject(int disableAnimation);
    // Hides the intro or transition now, and what was due to move or hide it later.
    void HidePictureNow();
    void AnimationOne();
    void AnimationTwo();
    void AnimationThree();
    void AnimationFour();
    void AnimationFive();
    void AnimationSeven();
    void AnimationEight();

    // Child 0 of this object; group g is its child g - 1.
    engine::Object* picturePanel() const;
    engine::Object* pictureGroup(int childIndex) const;
    engine::Vec2 panelSize() const;
    // The image of `images` at `index` that has a rectangle, or null after one error line.
    engine::RectTransform* rectOf(const std::vector<engine::Ref<engine::Object>>& images, size_t index, const char* field) const;
    void dress(const std::vector<engine::Ref<engine::Object>>& images, const std::vector<engine::Sprite*>& sprites,
               size_t first, size_t count, const char* imagesField, const char* spritesField) const;
    void dressOne(engine::Object* image, const std::vector<engine::Sprite*>& sprites, size_t index,
                  const char* imageField, const char* spritesField) const;

    std::vector<engine::Ref<engine::Object>> Animation_One;
    std::vector<engine::Ref<engine::Object>> Animation_Two;
    std::vector<engine::Ref<engine::Object>> Animation_Three;
    std::vector<engine::Ref<engine::Object>> Animation_Four;
    std::vector<engine::Ref<engine::Object>> Animation_Five;
    std::vector<engine::Ref<engine::Object>> Animation_Six;
    engine::Ref<engine::Object> Animation_Seven;
    engine::Ref<engine::Object> Animation_Eight;
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Sprite*> backgroundAnimationOne;
    std::vector<engine::Sprite*> backgroundAnimationTwo;
    std::vector<engine::Sprite*> backgroundAnimationThree;
    std::vector<engine::Sprite*> backgroundAnimationFour;
    std::vector<engine::Sprite*> backgroundAnimationFive;
    std::vector<engine::Sprite*> backgroundAnimationSix;
    std::vector<engine::Sprite*> backgroundAnimationSeven;
    std::vector<engine::Sprite*> backgroundAnimationEight;

    int shownPicture = -1;  // panel child of the intro or transition on screen, else -1
    engine::TweenId curtainTweens[2] = {0, 0};
};
