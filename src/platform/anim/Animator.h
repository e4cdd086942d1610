#pragma once
// Runs an AnimatorController on a scene object: boolean parameters, the current state
// and its clip sampled onto the object's child transforms. The engine's animation step
// advances every enabled animator once per frame, after the frame's behaviours and timed
// sequences: the transitions are checked, the state's time moves on by the frame time
// times the state's speed, and its clip is sampled. So whatever is read between two
// steps (currentStateName, currentStateLength) is the state before the next step, also
// right after a SetBool.
#include "platform/anim/AnimatorController.h"
#include <memory>
#include "platform/anim/ClipBinding.h"
#include "platform/anim/RestPose.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include <string>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    ~Animator() override;
    static void Describe(Fields<Animator>& f);

    const AnimatorController* controller() const { return controller_; }
    // Starts over in the default state with the default parameter values.
    void setController(const AnimatorController* controller);
    // Game time (default) or real time, which goes on at time scale 0.
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // An unknown name logs an error line and changes nothing (GetBool: false).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // The state the machine is in now: its seconds per pass of its clip (the clip's length
    // over the state's speed) and its name. Only layer 0 exists; others read 0 and "".
    float currentStateLength(int layer = 0) const;
    const std::string& currentStateName(int layer = 0) const;
    // Clip seconds played in the current state, not wrapped.
    double currentStateTime() const { return stateTime_; }

    // One step of deltaSeconds (the caller picks scaled or real time); nothing at 0.
    void Advance(float deltaSeconds);
    // Every enabled animator of a live object, in the order they were enabled.
    static void AdvanceAll(float scaledDelta, float unscaledDelta);
    static size_t liveCount();

    void OnFieldsLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void reset();
    void bind();
    void enter(int state);
    void unregister();
    static std::vector<Animator*>& live();
    static std::shared_ptr<std::vector<Animator*>> liveList();

    const AnimatorController* controller_ = nullptr;
    bool unscaledTime_ = false;
    std::vector<char> values_;
    int state_ = -1;
    double stateTime_ = 0;
    // Made on the first step: the state's clips bound to this object's transforms.
    bool bound_ = false;
    std::vector<ClipBinding> bindings_;
    RestPose rest_;
    std::shared_ptr<std::vector<Animator*>> registry_;  // the live list joined, while in it
};

}  // namespace engine
