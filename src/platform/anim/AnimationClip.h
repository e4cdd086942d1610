#pragma once
// Keyframed motion of an object's child transforms, read from JSON:
//   {
//     "length": 0.6,                 seconds, >= 0
//     "loop": true,                  optional, default false
//     "curves": [
//       {"path": "Model/Body", "property": "localRotation",
//        "keys": [[0, [0, 0, 0]], [0.3, [5, 0, 0]], [0.6, [0, 0, 0]]]}
//     ]
//   }
// "path" names the driven transform from the animated object ("" is the object itself);
// "property" is localPosition, localRotation (Euler degrees) or localScale; "keys" are
// [time, [x, y, z]] pairs in time order with times from 0 to "length".
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/CheckedAssetReader.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip {
public:
    // Null after one error line naming the source and the fault.
    static std::unique_ptr<AnimationClip> LoadAsset(const std::string& file, const std::string& name);
    static std::unique_ptr<AnimationClip> Parse(const std::string& json, const std::string& sourceName);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationCurve>& curves() const { return curves_; }

    // The clip time for a time since the clip began: wrapped when looping, else held at the end.
    float WrapTime(double playTime) const;

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationCurve> curves_;
};

template <> struct FieldReader<const AnimationClip*> {
    static void read(const nlohmann::json& v, const AnimationClip*& out, LoadContext& ctx) {
        CheckedAssetReader<AnimationClip>::read(v, out, ctx, "animation clip");
    }
};

}  // namespace engine
