#include "platform/anim/ClipPlayer.h"
#include "platform/base/Context.h"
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

// The bound context's: each simulation advances its own. A player keeps the list it
// joined, so it can leave it whenever it goes, even after its context.
std::shared_ptr<std::vector<ClipPlayer*>> ClipPlayer::liveList() {
    struct Live {
        std::shared_ptr<std::vector<ClipPlayer*>> list = std::make_shared<std::vector<ClipPlayer*>>();
    };
    return Context::current().slot<Live>().list;
}
std::vector<ClipPlayer*>& ClipPlayer::live() { return *liveList(); }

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
    if (!registry_) {
        registry_ = liveList();
        registry_->push_back(this);
    }
}

void ClipPlayer::OnDisable() {
    // OnEnable does not set this again, so a re-enabled player stays still until Play.
    playing_ = false;
    unregister();
}

void ClipPlayer::OnDestroy() { unregister(); }

void ClipPlayer::unregister() {
    if (!registry_) return;
    std::shared_ptr<std::vector<ClipPlayer*>> joined = std::move(registry_);
    auto& l = *joined;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

}  // namespace engine
