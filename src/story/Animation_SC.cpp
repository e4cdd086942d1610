#include "story/Animation_SC.h"
#include "core/MoveOnTap.h"
#include "level/DataReader_SC.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"
#include "progress/ItemPlayer_SC.h"

using namespace engine;

void Animation_SC::Describe(Fields<Animation_SC>& f) {
    f.field("Animation_One", &Animation_SC::Animation_One)
        .field("Animation_Two", &Animation_SC::Animation_Two)
        .field("Animation_Three", &Animation_SC::Animation_Three)
        .field("Animation_Four", &Animation_SC::Animation_Four)
        .field("Animation_Five", &Animation_SC::Animation_Five)
        .field("Animation_Six", &Animation_SC::Animation_Six)
        .field("Animation_Seven", &Animation_SC::Animation_Seven)
        .field("Animation_Eight", &Animation_SC::Animation_Eight)
        .field("rectTransform", &Animation_SC::rectTransform)
        .field("backgroundAnimationOne", &Animation_SC::backgroundAnimationOne)
        .field("backgroundAnimationTwo", &Animation_SC::backgroundAnimationTwo)
        .field("backgroundAnimationThree", &Animation_SC::backgroundAnimationThree)
        .field("backgroundAnimationFour", &Animation_SC::backgroundAnimationFour)
        .field("backgroundAnimationFive", &Animation_SC::backgroundAnimationFive)
        .field("backgroundAnimationSix", &Animation_SC::backgroundAnimationSix)
        .field("backgroundAnimationSeven", &Animation_SC::backgroundAnimationSeven)
        .field("backgroundAnimationEight", &Animation_SC::backgroundAnimationEight)
        .operation("AnimationSixCloseLevel", &Animation_SC::AnimationSixCloseLevel)
        .operation("SwapImageFinal", &Animation_SC::SwapImageFinal)
        // Named so that the start can schedule it as a delayed call.
        .operation("AnimationSeven", &Animation_SC::AnimationSeven);
}

namespace {

// Without a reader this gives 0, which SetImageForWorld and AnimationEight treat as no world
// selected.
int selectedWorld() {
    DataReader_SC* reader = DataReader_SC::Instance();
    return reader ? reader->getSelectedWorld() : 0;
}

int selectedLevel() {
    DataReader_SC* reader = DataReader_SC::Instance();
    return reader ? reader->getSelectedLevel() : 0;
}

void setActive(Object* o) {
    if (o) o->SetActive(true);
}

}  // namespace

void Animation_SC::Start() {
    SetImageForWorld();
    if (selectedLevel() > 9) {
        AnimationEight();
        return;
    }
    ItemPlayer_SC* progress = ItemPlayer_SC::Instance();
    if (progress && progress->openOnLevel) {
        // A restart: the player asked for the level again, not for a picture.
        progress->openOnLevel = false;
        if (Object* panel = picturePanel()) panel->SetActive(false);
        return;
    }
    if (progress && progress->startAnimation) {
        shownPicture = Random::Range(0, 5);
        StartSequence(SwitchAnimation(shownPicture));
        return;
    }
    shownPicture = 6;
    setActive(pictureGroup(6));
    Invoke("AnimationSeven", 0.7f);
    if (progress) progress->startAnimation = true;
}

void Animation_SC::Update() {
    if (shownPicture >= 0 && TappedToMoveOn()) HidePictureNow();
}

// --- The scene tree -----------------------------------------------------------

Object* Animation_SC::picturePanel() const {
    Transform* panel = transform().child(0);
    if (!panel) Log::Error(object().path() + ": Animation_SC has no picture panel (child 0)");
    return panel ? &panel->object() : nullptr;
}

// The index counts from 0 while the field names count from One, so the curtain, Animation_Six, is
// index 5 and the ending, Animation_Eight, is index 7.
Object* Animation_SC::pictureGroup(int childIndex) const {
    Object* panel = picturePanel();
    if (!panel) return nullptr;
    Transform* group = panel->transform().child(childIndex);
    if (!group) Log::Error(panel->path() + ": the picture panel has no child " + std::to_string(childIndex));
    return group ? &group->object() : nullptr;
}

// Without a rectangle the result is a zero size. The slides still run, but towards targets near
// the origin: AnimationThree would aim at y 25 and -25.
Vec2 Animation_SC::panelSize() const {
    if (RectTransform* rt = rectTransform.get()) return rt->sizeDelta();
    Log::Error(object().path() + ": Animation_SC has no rectTransform");
    return {};
}

// A list that is too short, an empty reference and an object without a rectangle all end in the
// same error line, which names the field and index to look up in the scene.
RectTransform* Animation_SC::rectOf(const std::vector<Ref<Object>>& images, size_t index, const char* field) const {
    Object* image = index < images.size() ? images[index].get() : nullptr;
    RectTransform* rt = image ? image->GetComponent<RectTransform>() : nullptr;
    if (!rt)
        Log::Error(object().path() + ": Animation_SC." + field + "[" + std::to_string(index) +
                   "] is not an object with a rectangle");
    return rt;
}

// --- Dressing -----------------------------------------------------------------

void Animation_SC::dressOne(Object* image, const std::vector<Sprite*>& sprites, size_t index, const char* imageField,
                            const char* spritesField) const {
    Image* img = image ? image->GetComponent<Image>() : nullptr;
    if (!img) {
        Log::Error(object().path() + ": Animation_SC." + imageField + " is not an object with an image");
        return;
    }
    if (index >= sprites.size()) {
        Log::Error(object().path() + ": Animation_SC." + spritesField + " has no element " + std::to_string(index));
        return;
    }
    // A sprite whose file is missing was reported when the scene was read; the image
    // then shows without a picture.
    img->setSprite(sprites[index]);
}

// The sprites of all worlds lie in one flat list, `count` in a row for each world, and `first` is
// where the selected world's run begins. Image j takes sprite first + j; a missing image or sprite
// is reported for that j and the loop goes on.
void Animation_SC::dress(const std::vector<Ref<Object>>& images, const std::vector<Sprite*>& sprites, size_t first,
                         size_t count, const char* imagesField, const char* spritesField) const {
    for (size_t j = 0; j < count; ++j) {
        std::string field = std::string(imagesField) + "[" + std::to_string(j) + "]";
        dressOne(j < images.size() ? images[j].get() : nullptr, sprites, first + j, field.c_str(), spritesField);
    }
}

void Animation_SC::SetImageForWorld() {
    int w = selectedWorld();
    if (w < 1 || w > 5) return;  // the images keep what the scene gave them
    // World 3 gives k = 2: the lists with two images start at sprite 4, those with five at sprite
    // 10, and Animation_Seven takes sprite 2. Animation_Eight is left out here because
    // AnimationEight dresses it.
    size_t k = static_cast<size_t>(w - 1);
    dress(Animation_One, backgroundAnimationOne, 2 * k, 2, "Animation_One", "backgroundAnimationOne");
    dress(Animation_Two, backgroundAnimationTwo, 2 * k, 2, "Animation_Two", "backgroundAnimationTwo");
    dress(Animation_Three, backgroundAnimationThree, 5 * k, 5, "Animation_Three", "backgroundAnimationThree");
    dress(Animation_Four, backgroundAnimationFour, 2 * k, 2, "Animation_Four", "backgroundAnimationFour");
    dress(Animation_Five, backgroundAnimationFive, 5 * k, 5, "Animation_Five", "backgroundAnimationFive");
    dress(Animation_Six, backgroundAnimationSix, 2 * k, 2, "Animation_Six", "backgroundAnimationSix");
    dressOne(Animation_Seven.get(), backgroundAnimationSeven, k, "Animation_Seven", "backgroundAnimationSeven");
}

// --- Opening and hiding ---------------------------------------------------------

Sequence Animation_SC::SwitchAnimation(int randomNumber) {
    // The group is shown before the wait, so the player sees the still picture for half a second
    // before it moves.
    setActive(pictureGroup(randomNumber));
    co_await WaitReal(0.5);
    switch (randomNumber) {
        case 0: AnimationOne(); break;
        case 1: AnimationTwo(); break;
        case 2: AnimationThree(); break;
        case 3: AnimationFour(); break;
        case 4: AnimationFive(); break;
        default: break;
    }
}

Sequence Animation_SC::DisableGameobject(int disableAnimation) {
    co_await WaitReal(2.0);
    if (Object* group = pictureGroup(disableAnimation)) group->SetActive(false);
    if (disableAnimation == shownPicture) shownPicture = -1;
    // A curtain closed meanwhile stays up until the scene loads again.
    Object* curtain = pictureGroup(5);
    if (curtain && curtain->activeSelf()) co_return;
    if (Object* panel = picturePanel()) panel->SetActive(false);
}

void Animation_SC::HidePictureNow() {
    // Its slide and its hiding were due later; the intro's delayed slide checks for itself.
    StopAllSequences();
    if (Object* group = pictureGroup(shownPicture)) group->SetActive(false);
    shownPicture = -1;
    Object* curtain = pictureGroup(5);
    if (curtain && curtain->activeSelf()) return;
    if (Object* panel = picturePanel()) panel->SetActive(false);
}

// --- The moving operations ------------------------------------------------------

namespace {

// Slides each listed image to a target made from its own position at this moment.
template <class TargetOf>
void slide(RectTransform* rt, float seconds, TargetOf targetOf) {
    // A null rectangle was already reported by rectOf; skipping it lets the remaining images move.
    if (rt) Tween::AnchoredPosition(rt, targetOf(rt->anchoredPosition()), seconds);
}

}  // namespace

// The two images part diagonally. With a panel of 800 by 600 the targets are (800, -600) and
// (-800, 600).
void Animation_SC::AnimationOne() {
    Vec2 s = panelSize();
    slide(rectOf(Animation_One, 0, "Animation_One"), 2, [&](Vec2) { return Vec2{s.x, -s.y}; });
    slide(rectOf(Animation_One, 1, "Animation_One"), 2, [&](Vec2) { return Vec2{-s.x, s.y}; });
    StartSequence(DisableGameobject(0));
}

void Animation_SC::AnimationTwo() {
    Vec2 s = panelSize();
    // Two seconds like the others, so that the halves are off the screen when the group
    // goes (a slower slide left a strip of each half that vanished at once).
    slide(rectOf(Animation_Two, 0, "Animation_Two"), 2, [&](Vec2 p) { return Vec2{-s.x, p.y}; });
    slide(rectOf(Animation_Two, 1, "Animation_Two"), 2, [&](Vec2 p) { return Vec2{s.x, p.y}; });
    StartSequence(DisableGameobject(1));
}

void Animation_SC::AnimationThree() {
    Vec2 s = panelSize();
    for (size_t i = 0; i < 5; ++i) {
        // Images 0, 2 and 4 go one way, 1 and 3 the other. With a panel height of 600 the targets
        // are y 625 and -625, 25 units more than the height, and x stays as it was.
        bool up = i % 2 == 0;
        slide(rectOf(Animation_Three, i, "Animation_Three"), 2,
              [&](Vec2 p) { return Vec2{p.x, up ? s.y + 25 : -25 - s.y}; });
    }
    StartSequence(DisableGameobject(2));
}

void Animation_SC::AnimationFour() {
    Vec2 s = panelSize();
    slide(rectOf(Animation_Four, 0, "Animation_Four"), 2, [&](Vec2 p) { return Vec2{p.x, s.y + 25}; });
    slide(rectOf(Animation_Four, 1, "Animation_Four"), 2, [&](Vec2 p) { return Vec2{p.x, -25 - s.y}; });
    StartSequence(DisableGameobject(3));
}

void Animation_SC::AnimationFive() {
    Vec2 s = panelSize();
    for (size_t i = 0; i < 5; ++i) {
        // The same alternation sideways: images 0, 2 and 4 aim at x = s.x, images 1 and 3 at -s.x.
        bool right = i % 2 == 0;
        slide(rectOf(Animation_Five, i, "Animation_Five"), 2, [&](Vec2 p) { return Vec2{right ? s.x : -s.x, p.y}; });
    }
    StartSequence(DisableGameobject(4));
}

void Animation_SC::AnimationSeven() {
    if (shownPicture != 6) return;  // a tap hid the intro before its slide
    Vec2 s = panelSize();
    slide(rectOf({Animation_Seven}, 0, "Animation_Seven"), 2, [&](Vec2 p) { return Vec2{p.x, s.y}; });
    StartSequence(DisableGameobject(6));
}

// --- The curtain ----------------------------------------------------------------

void Animation_SC::AnimationSixCloseLevel() { CloseCurtainIn(2); }

void Animation_SC::CloseCurtainIn(float seconds) {
    setActive(picturePanel());
    setActive(pictureGroup(5));
    const Vec2 shut[2] = {{0, 0.5f}, {1, 0.5f}};
    for (size_t i = 0; i < 2; ++i) {
        // Two tweens on one half would both write it every frame, the slow one last.
        Tween::Cancel(curtainTweens[i]);
        curtainTweens[i] = 0;
        if (RectTransform* half = rectOf(Animation_Six, i, "Animation_Six"))
            curtainTweens[i] = Tween::Pivot(half, shut[i], seconds);
    }
}

// --- The ending -----------------------------------------------------------------

void Animation_SC::AnimationEight() {
    // The level behind is empty (no tenth level is built): the ending slides in over the
    // shut curtain, as the win that led here left it.
    CloseCurtainIn(0);
    Object* group = pictureGroup(7);
    setActive(group);
    int w = selectedWorld();
    if (w >= 1 && w <= 4) {
        dressOne(Animation_Eight.get(), backgroundAnimationEight, static_cast<size_t>(w - 1), "Animation_Eight",
                 "backgroundAnimationEight");
    } else if (w == 5) {
        dressOne(Animation_Eight.get(), backgroundAnimationEight, 4, "Animation_Eight", "backgroundAnimationEight");
        if (group) {
            Transform* first = group->transform().child(0);
            Transform* second = group->transform().child(1);
            if (first) first->object().SetActive(false);
            if (second) second->object().SetActive(true);
            if (!first || !second) Log::Error(group->path() + ": the ending group lacks child 0 or 1");
        }
    }
    slide(rectOf({Animation_Eight}, 0, "Animation_Eight"), 2, [](Vec2) { return Vec2{0, 0}; });
}

// Switches on the card alone; showing the group around it is the work of AnimationEight.
void Animation_SC::SwapImageFinal() {
    Object* group = pictureGroup(7);
    if (!group) return;
    if (Transform* card = group->transform().child(2)) card->object().SetActive(true);
    else Log::Error(group->path() + ": the ending group has no child 2");
}
