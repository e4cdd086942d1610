#pragma once
// A state machine as data, read from JSON:
//   {
//     "parameters":   {"Move": false, "Fail": false},          boolean parameters and their defaults
//     "defaultState": "Idle",
//     "states": [ {"name": "Idle", "clip": "animations/idle.json", "speed": 1}, ... ],
//     "transitions": [
//       {"from": "Any", "to": "Walk", "conditions": [{"param": "Move", "value": true}]},
//       {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1}
//     ]
//   }
// A state's "clip" (an asset path) and "speed" (>= 0, default 1) are optional. A transition
// needs conditions or an exit time; "exitTime" is in clip lengths (default 1).
// Each frame at most one transition fires: first the "Any" ones, then those from the
// current state, each in file order. An "Any" transition never fires into the current
// state; switches are instant.
#include "platform/anim/CheckedAssetReader.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        bool defaultValue = false;
    };
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;  // none: the state lasts 0 s and drives nothing
        float speed = 1;
        float clipLength() const;
        // Seconds that one pass of the clip takes at the state's speed.
        float length() const;
    };
    struct Condition {
        int parameter = 0;
        bool value = true;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
    };

    // Null after one error line naming the source and the fault. A missing clip file is
    // reported and leaves its state without a clip; a broken one fails the controller.
    static std::unique_ptr<AnimatorController> LoadAsset(const std::string& file, const std::string& name);
    static std::unique_ptr<AnimatorController> Parse(const std::string& json, const std::string& sourceName);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int findState(std::string_view name) const;      // -1 when there is none
    int findParameter(std::string_view name) const;  // -1 when there is none

    // The state to switch to from `current`, or -1 to stay. normalizedTime: clip lengths
    // played in the current state; values: one per parameter.
    int NextState(int current, float normalizedTime, const std::vector<char>& values) const;

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

template <> struct FieldReader<const AnimatorController*> {
    static void read(const nlohmann::json& v, const AnimatorController*& out, LoadContext& ctx) {
        CheckedAssetReader<AnimatorController>::read(v, out, ctx, "animator controller");
    }
};

}  // namespace engine
