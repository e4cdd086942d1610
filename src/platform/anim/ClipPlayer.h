#pragma once
// Plays one clip on a scene object's child transforms: Play from the beginning, Stop, and
// whether it is playing. A clip that does not loop plays once, ends on its last pose and
// stops being "playing" once its length has passed; a looping one plays until Stop.
// Advanced in the engine's animation step, with the animators.
#include "platform/anim/AnimationClip.h"
#include <memory>
#include "platform/anim/ClipBinding.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include <vector>

namespace engine {

class ClipPlayer : public Component {
public:
    ~ClipPlayer() override;
    // Fields "clip", "playOnAwake" (default true), "unscaledTime"; operations "Play", "Stop".
    static void Describe(Fields<ClipPlayer>& f);

    const AnimationClip* clip() const { return clip_; }
    void setClip(const AnimationClip* clip);  // stops
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // From the start, also while playing. Without a clip: an error line, nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }  // seconds since Play, not wrapped

    void Advance(float deltaSeconds);
    static void AdvanceAll(float scaledDelta, float unscaledDelta);
    static size_t liveCount();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void unregister();
    static std::vector<ClipPlayer*>& live();
    static std::shared_ptr<std::vector<ClipPlayer*>> liveList();

    const AnimationClip* clip_ = nullptr;
    bool playOnAwake_ = true;
    bool unscaledTime_ = false;
    bool playing_ = false;
    double time_ = 0;
    ClipBinding binding_;
    std::shared_ptr<std::vector<ClipPlayer*>> registry_;  // the live list joined, while in it
};

}  // namespace engine
