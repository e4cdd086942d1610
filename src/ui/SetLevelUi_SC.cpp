#include "ui/SetLevelUi_SC.h"
#include "core/MoveOnTap.h"

#include "level/DataReader_SC.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/LevelRecords.h"
#include "progress/SaveSystem_SC.h"
#include "ui/LevelButtonLook_SC.h"
#include "ui/LevelLabel_SC.h"

using namespace engine;

namespace {
const int kGameScene = 1;

Image* ImageOf(Button& b) { return b.object().GetComponent<Image>(); }

void SetAlpha(Button& b, float alpha) {
    if (Image* image = ImageOf(b)) {
        Color c = image->color();
        c.a = alpha;
        image->setColor(c);
    }
}

bool IsFirstOfAWorld(int i) { return i == 0 || i == 9 || i == 18 || i == 27 || i == 36; }
}  // namespace

void SetLevelUi_SC::Describe(Fields<SetLevelUi_SC>& f) {
    f.field("buttonLevel", &SetLevelUi_SC::buttonLevel)
     .field("right", &SetLevelUi_SC::right)
     .field("left", &SetLevelUi_SC::left)
     .field("center", &SetLevelUi_SC::center)
     .field("BlockTouchPanel", &SetLevelUi_SC::BlockTouchPanel)
     .field("backgroundLevel", &SetLevelUi_SC::backgroundLevel)
     .field("backgroundMenu", &SetLevelUi_SC::backgroundMenu)
     .field("ButtonCenterAnimation", &SetLevelUi_SC::ButtonCenterAnimation)
     .field("worldStars", &SetLevelUi_SC::worldStars)
     .field("worldTitle", &SetLevelUi_SC::worldTitle)
     .operation("SwapWord", &SetLevelUi_SC::SwapWord)
     .operation("SetWord", &SetLevelUi_SC::SetWord);
}

void SetLevelUi_SC::OnEnable() {
    Log::Info("Check");
    CheckWord();
    SwapImageButton();
}

void SetLevelUi_SC::CheckWord() {
    if (currentWord < 1 || currentWord > 5) return;
    // World 3 gives (3 - 1) * 9 = 18, so its button 4 reads entry 22 of the progress record.
    currentLevel = (currentWord - 1) * 9;
    SetUILevel();
}

void SetLevelUi_SC::SwapImageButton() {
    if (currentWord < 1 || currentWord > 5) return;
    const size_t w = static_cast<size_t>(currentWord - 1);
    if (Button* c = center.get(); c && w < backgroundLevel.size())
        if (Image* image = ImageOf(*c)) image->setSprite(backgroundLevel[w]);
    if (Image* own = object().GetComponent<Image>(); own && w < backgroundMenu.size()) own->setSprite(backgroundMenu[w]);
    if (WorldTitle_SC* title = worldTitle.get()) title->Show(currentWord);
}

void SetLevelUi_SC::SetUILevel() {
    // What the game holds goes in place of a file damaged while it runs, not a new record.
    std::optional<SaveItemn_SC> held;
    if (ItemPlayer_SC* holder = ItemPlayer_SC::Instance(); holder && !holder->boolItemDifficultyNormal.empty())
        held = SaveItemn_SC::From(holder->boolItemDifficultyNormal, holder->boolItemDifficultyHight);
    std::optional<SaveItemn_SC> record;
    if (Files::Exists(SaveSystem_SC::SavePath())) {
        record = SaveSystem_SC::LoadSave(held);
        // A file that vanished between the two looks.
        if (!record) record = held ? *held : SaveSystem_SC::NewRecord();
    }
    auto won = [&](int i) {
        const size_t entry = static_cast<size_t>(currentLevel + i);
        return record && i >= 0 && entry < record->boolItemDifficultyNormalSave.size() && record->boolItemDifficultyNormalSave[entry];
    };
    const int count = static_cast<int>(buttonLevel.size());
    // A new record marks every world's first level as collected before it is played, so a
    // first level counts as done only once a later level of its world is won.
    int next = 0;
    for (int i = count - 1; i > 0; --i)
        if (won(i)) {
            next = i + 1;
            break;
        }
    const LevelRecords records = LevelRecords::Load();
    auto starsOf = [&](int i) {
        if (std::optional<int> fewest = records.Fewest(currentWord, i + 1))
            return LevelRecords::Stars(*fewest, LevelLabel_SC::ParOf(currentWord, i + 1));
        // Won before the fewest blocks were kept: a win, of blocks unknown.
        return won(i) && (i > 0 || next > 0) ? 1 : 0;
    };
    int starsOfTheWorld = 0;
    for (int i = 0; i < count; ++i) {
        const int stars = starsOf(i);
        starsOfTheWorld += stars;
        Button* b = buttonLevel[static_cast<size_t>(i)].get();
        if (!b) continue;
        bool open = true;
        if (won(i)) {
            Log::Info("True");
            b->setInteractable(true);
            SetAlpha(*b, 1);
        } else if (IsFirstOfAWorld(i)) {
            b->setInteractable(true);
        } else if (won(i - 1)) {
            // The level after a won one is open too: the way on through a world.
            b->setInteractable(true);
            SetAlpha(*b, 1);
        } else {
            open = false;
            b->setInteractable(false);
            SetAlpha(*b, 0.5f);
        }
        if (auto* look = b->object().GetComponent<LevelButtonLook_SC>())
            look->Show(!open, open && i == next && (i == 0 || !won(i)), open ? stars : 0);
    }
    if (Text* t = worldStars.get()) t->setText(std::to_string(starsOfTheWorld) + " / " + std::to_string(3 * count));
}

void SetLevelUi_SC::SwapWord(bool Right) {
    if (Right) {
        currentWord += 1;
        // Stepping from 1 to 2 brings the left button back. Stepping from 4 to 5 finds it already
        // active, so the second branch hides the right one.
        if (currentWord >= 2) {
            if (left && !left->isActiveAndEnabled()) left->object().SetActive(true);
            else if (currentWord >= 5 && right) right->object().SetActive(false);
        }
    } else {
        currentWord -= 1;
        // The mirror case: 5 to 4 brings the right button back, and 2 to 1 hides the left one.
        if (currentWord <= 4) {
            if (right && !right->isActiveAndEnabled()) right->object().SetActive(true);
            else if (currentWord <= 1 && left) left->object().SetActive(false);
        }
    }
    CheckWord();
    SwapImageButton();
}

void SetLevelUi_SC::SetWord() {
    // The world must be stored before the game scene loads, since the selection is read there.
    if (DataReader_SC* reader = DataReader_SC::Instance()) reader->SetSelectedWorld(currentWord);
    AnimationSwapLevel();
}

void SetLevelUi_SC::AnimationSwapLevel() {
    ClipPlayer* anim = ButtonCenterAnimation.get();
    // A press while the clip is still playing is ignored, so it does not start a second load.
    if (anim && anim->isPlaying()) return;
    if (anim) anim->Play();
    if (Object* block = BlockTouchPanel.get()) block->SetActive(true);
    StartSequence(SwapLevel());
}

Sequence SetLevelUi_SC::SwapLevel() {
    // The centre button's animation is only a show: a tap on the touch-blocking panel
    // loads the level at once.
    co_await WaitRealOr(2, TappedToMoveOn);
    Scenes::Load(kGameScene);
}
