#include "gameplay/LevelCompleteBanner_SC.h"
#include "gameplay/ItemObject_SC.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"
#include <algorithm>
#include <cmath>

using namespace engine;

void LevelCompleteBanner_SC::Describe(Fields<LevelCompleteBanner_SC>& f) {
    f.field("banner", &LevelCompleteBanner_SC::banner)
     .field("stars", &LevelCompleteBanner_SC::stars)
     .field("starEarned", &LevelCompleteBanner_SC::starEarned)
     .field("starMissed", &LevelCompleteBanner_SC::starMissed)
     .field("newBest", &LevelCompleteBanner_SC::newBest)
     .field("popSeconds", &LevelCompleteBanner_SC::popSeconds);
}

void LevelCompleteBanner_SC::Start() {
    if (Object* b = banner.get()) b->SetActive(false);
}

void LevelCompleteBanner_SC::ShowReward(int earned, bool beaten) {
    starsShown_ = earned;
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].get()) star->setSprite(static_cast<int>(i) < earned ? starEarned : starMissed);
    if (Object* o = newBest.get()) o->SetActive(beaten);
}

void LevelCompleteBanner_SC::Update() {
    Object* b = banner.get();
    if (!b) return;
    if (!shown()) {
        const ItemObject_SC* won = nullptr;
        static TypeIndex<ItemObject_SC> s_items;  // asked every frame until the goal is reached
        for (ItemObject_SC* item : s_items.find())
            if (item->reward()) won = item;
        if (!won) return;
        shownFor = 0;
        ShowReward(won->reward()->stars, won->reward()->newBest);
        b->SetActive(true);
    } else {
        shownFor += Time::unscaledDeltaTime();
    }
    // A pop: a little past full size, then settling on it.
    float t = std::min(shownFor / std::max(popSeconds, 1e-3f), 1.0f);
    float s = t < 1 ? 0.5f + 0.6f * std::sin(t * 2.1f) : 1.0f;
    b->transform().setLocalScale({s, s, 1});
}
