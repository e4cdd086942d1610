#pragma once
// A clip tied to one animated object: each curve's transform is found once by its path
// and kept, so sampling is a walk over the curves. A transform destroyed since is skipped.
#include "platform/scene/Ref.h"
#include <vector>

namespace engine {

class AnimationClip;

class ClipBinding {
public:
    ClipBinding() = default;
    // Logs one error line listing the paths under root that name no object.
    ClipBinding(const AnimationClip* clip, Transform& root);

    const AnimationClip* clip() const { return clip_; }
    // The driven object of curve i (empty when its path found nothing).
    Object* target(size_t curve) const { return curve < targets_.size() ? targets_[curve].get() : nullptr; }
    // Sets every driven property to its curve's value at clip time `time`.
    void Apply(float time) const;

    // Follows a path of child names ("Model/Body/Head"); "" is root itself.
    static Transform* FindPath(Transform& root, const std::string& path);

private:
    const AnimationClip* clip_ = nullptr;
    std::vector<Ref<Object>> targets_;  // one per curve
};

}  // namespace engine
