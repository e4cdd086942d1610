/*
 * Runs a clock for one clip and poses the object's children from it. Enabling puts a player in a
 * shared list, AdvanceAll walks that list with scaled or unscaled time, and Advance moves the
 * clock and applies the binding. Play only resets the clock, so its first pose appears at the next
 * advance with a positive delta.
 */
#include "platform/anim/ClipPlayer.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include <algorithm>

namespace engine {

ClipPlayer::~ClipPlayer() { unregister(); }

void ClipPlayer::Describe(Fields<ClipPlayer>& f) {
    f.field("clip", &ClipPlayer::clip_)
        .field("playOnAwake", &ClipPlayer::playOnAwake_)
        .field("unscaledTime", &ClipPlayer::unscaledTime_)
        .operation("Play", &ClipPlayer::Play)
        .operation("Stop", &ClipPlayer::Stop);
}

std::vector<ClipPlayer*>& ClipPlayer::live() {
    // Never freed: a player destroyed during program exit may still unregister itself.
    static auto* players = new std::vector<ClipPlayer*>();
    return *players;
}

size_t ClipPlayer::liveCount() { return live().size(); }

void ClipPlayer::setClip(const AnimationClip* clip) {
    // Stopping comes first because Advance uses clip_ unchecked while playing_ is set, and the new
    // clip may be null.
    Stop();
    clip_ = clip;
}

void ClipPlayer::Play() {
    if (!clip_) {
        Log::Error("ClipPlayer on \"" + object().path() + "\": no clip to play");
        return;
    }
    // An inactive object plays nothing, as it is advanced by nobody.
    if (!isActiveAndEnabled()) return;
    if (binding_.clip() != clip_) binding_ = ClipBinding(clip_, transform());
    playing_ = true;
    time_ = 0;
}

void ClipPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void ClipPlayer::Advance(float deltaSeconds) {
    if (!playing_ || !(deltaSeconds > 0)) return;
    time_ += deltaSeconds;
    binding_.Apply(clip_->WrapTime(time_));
    // Tested after the pose is applied: with a length of 1 s, a step from 0.9 to 1.1 still poses
    // the children before playing ends.
    if (!clip_->loop() && time_ >= clip_->length()) playing_ = false;
}

void ClipPlayer::AdvanceAll(float scaledDelta, float unscaledDelta) {
    auto& l = live();
    for (size_t i = 0; i < l.size(); ++i) {
        ClipPlayer* p = l[i];
        if (!p->alive() || !p->isActiveAndEnabled()) continue;
        p->Advance(p->unscaledTime_ ? unscaledDelta : scaledDelta);
    }
}

void ClipPlayer::Awake() {
    if (playOnAwake_ && clip_) Play();
}

void ClipPlayer::OnEnable() {
    if (!registered_) live().push_back(this);
    registered_ = true;
}

void ClipPlayer::OnDisable() {
    // OnEnable does not set this again, so a re-enabled player stays still until Play.
    playing_ = false;
    unregister();
}

void ClipPlayer::OnDestroy() { unregister(); }

void ClipPlayer::unregister() {
    // Disabling, destroying and the destructor all come here; the flag turns repeats into no-ops.
    if (!registered_) return;
    registered_ = false;
    auto& l = live();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

}  // namespace engine
