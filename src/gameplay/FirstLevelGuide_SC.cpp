#include "gameplay/FirstLevelGuide_SC.h"

#include "level/StoredSolution.h"
#include "level/TriedLevel.h"
#include "gameplay/AttemptRecord.h"
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"
#include "progress/ItemPlayer_SC.h"
#include "ui/WorldAnchor_SC.h"
#include <algorithm>
#include <cmath>

using namespace engine;

void FirstLevelGuide_SC::Describe(Fields<FirstLevelGuide_SC>& f) {
    f.field("hand", &FirstLevelGuide_SC::hand)
     .field("tapHint", &FirstLevelGuide_SC::tapHint)
     .field("dragSeconds", &FirstLevelGuide_SC::dragSeconds)
     .field("aboveThePenguin", &FirstLevelGuide_SC::aboveThePenguin);
}

// Entry i stands for level i + 1, so the scan from 1 to 8 covers levels 2 to 9. With no progress
// holder, only the wins of this run count.
bool FirstLevelGuide_SC::Wanted(int world, int level) {
    if (world != 1 || level != 1 || AttemptRecord::FirstLevelWon()) return false;
    // A new record holds level 1 as collected from the start, so its own entry says nothing;
    // a later level of the world won says that the player has been past it.
    if (ItemPlayer_SC* progress = ItemPlayer_SC::Instance())
        for (size_t i = 1; i < 9 && i < progress->boolItemDifficultyNormal.size(); ++i)
            if (progress->boolItemDifficultyNormal[i]) return false;
    return true;
}

void FirstLevelGuide_SC::Start() {
    Show(hand.get(), false);
    Show(tapHint.get(), false);
    DataReader_SC* reader = DataReader_SC::Instance();
    if (!reader || TriedLevel::Active() || !Wanted(reader->getSelectedWorld(), reader->getSelectedLevel())) return;
    const auto s = StoredSolution::Of(1, 1, "FirstLevelGuide_SC");
    if (!s || s->blocks.empty()) return;
    to_ = {static_cast<float>(s->blocks.front().x), static_cast<float>(s->blocks.front().y), 0};
    step_ = Step::Drag;
}

void FirstLevelGuide_SC::Show(RectTransform* r, bool on) {
    if (r && r->object().activeSelf() != on) r->object().SetActive(on);
}

// The picture counts as up when the canvas's first child is active together with all its parents;
// a missing canvas or child counts as not up.
bool FirstLevelGuide_SC::StoryPictureUp() const {
    Object* canvas = FindWithTag("WordCanvas");
    Transform* pictures = canvas ? canvas->transform().child(0) : nullptr;
    return pictures && pictures->object().activeInHierarchy();
}

void FirstLevelGuide_SC::Update() {
    if (step_ == Step::Off || step_ == Step::Done) return;
    // Asked every frame while the guide shows.
    static TypeIndex<Player_SC> s_players;
    static TypeIndex<CubeMovement_SC> s_blocks;
    static TypeIndex<PlayerBlocksBuilder> s_panels;
    auto players = s_players.find();
    // Done still passes through the Show calls below in this frame, which hide both hints; from
    // the next frame on Update returns early.
    if (!players.empty() && players.front()->Started()) step_ = Step::Done;
    const auto blocks = s_blocks.find();
    if (step_ == Step::Drag && !blocks.empty()) step_ = Step::Landing;
    // Tested after the step above, so a block that is already at rest takes the guide from Drag to
    // Tap in one frame. While in Landing neither hint shows.
    if (step_ == Step::Landing && std::any_of(blocks.begin(), blocks.end(), [](auto* b) { return b->IsLanded(); }))
        step_ = Step::Tap;
    const bool clear = !StoryPictureUp();
    Show(hand.get(), clear && step_ == Step::Drag);
    Show(tapHint.get(), clear && step_ == Step::Tap);
    // Leaving here also halts time_, so the stroke goes on from where it was once the picture is
    // gone.
    if (!clear) return;
    if (step_ == Step::Drag && hand) {
        // The panel fills itself before its first frame; its first icon is where a stroke starts.
        auto panels = s_panels.find();
        Transform* icon = panels.empty() ? nullptr : panels.front()->transform().child(0);
        if (!icon) return;
        const Vec3 from = icon->position();
        // A stroke: rest on the icon, glide to the cell, rest there, start again.
        time_ = std::fmod(time_ + Time::unscaledDeltaTime(), dragSeconds);
        // The first 20% of the stroke rests on the icon, the next 55% glides and the last 25%
        // rests on the cell: with dragSeconds at 2, the glide runs from 0.4 to 1.5 seconds.
        // dragSeconds must be above zero, as it divides here.
        const float t = std::clamp((time_ / dragSeconds - 0.2f) / 0.55f, 0.0f, 1.0f);
        // Starts and ends the glide gently: a quarter of the time covers about 0.16 of the way,
        // half the time exactly half.
        const float eased = t * t * (3 - 2 * t);
        WorldAnchor_SC::Place(*hand, from + (to_ - from) * eased);
    }
    if (step_ == Step::Tap && tapHint && !players.empty())
        WorldAnchor_SC::Place(*tapHint, players.front()->transform().position() + aboveThePenguin);
}
