/*
 * Resolves each curve's path to an object once, at construction, then writes sampled values
 * straight to those objects. The constructor uses FindPath to fill one target slot per curve, and
 * Apply walks curves and slots by the same index. The clip is held by plain pointer, so it must
 * outlive the binding.
 */
#include "platform/anim/ClipBinding.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"

namespace engine {

ClipBinding::ClipBinding(const AnimationClip* clip, Transform& root) : clip_(clip) {
    if (!clip) return;
    std::string missing;
    for (const AnimationCurve& curve : clip->curves()) {
        Transform* t = FindPath(root, curve.path());
        // An unresolved path still takes an empty slot; without it, later targets would shift onto
        // the wrong curves.
        targets_.emplace_back(t ? &t->object() : nullptr);
        // The quotes are part of the search, so "Arm" is still listed after "Arm/Hand", while a
        // path shared by several curves appears once.
        if (!t && missing.find("\"" + curve.path() + "\"") == std::string::npos)
            missing += (missing.empty() ? "\"" : ", \"") + curve.path() + "\"";
    }
    if (!missing.empty())
        Log::Error("animation clip " + clip->name() + " on \"" + root.object().path() + "\": nothing at " + missing);
}

void ClipBinding::Apply(float time) const {
    if (!clip_) return;
    const auto& curves = clip_->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Object* o = targets_[i].get();
        if (!o) continue;
        Vec3 v = curves[i].Evaluate(time);
        switch (curves[i].property()) {
            case AnimatedProperty::LocalPosition: o->transform().setLocalPosition(v); break;
            case AnimatedProperty::LocalRotation: o->transform().setLocalRotation(Quat::euler(v)); break;
            case AnimatedProperty::LocalScale: o->transform().setLocalScale(v); break;
        }
    }
}

Transform* ClipBinding::FindPath(Transform& root, const std::string& path) {
    Transform* at = &root;
    size_t begin = 0;
    while (at && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(begin, end - begin);
        Transform* next = nullptr;
        for (Transform* child : at->children())
            if (child->object().name() == name) { next = child; break; }
        at = next;
        // Steps past the slash: for "Model/Body" begin goes 0, 6, 11, and 11 is beyond the size of
        // 10, which ends the loop.
        begin = end + 1;
    }
    return at;
}

}  // namespace engine
