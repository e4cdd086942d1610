/*
 * Keeps the first value seen for each pair of object and property and writes it back on request.
 * Capture has to run before the binding's Apply, or it would store an animated pose. Restore keeps
 * the entries, so it can be repeated until Clear.
 */
#include "platform/anim/RestPose.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"

namespace engine {

void RestPose::Capture(const ClipBinding& binding) {
    if (!binding.clip()) return;
    const auto& curves = binding.clip()->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Object* o = binding.target(i);
        if (!o) continue;
        AnimatedProperty p = curves[i].property();
        bool known = false;
        // A property driven by two clips keeps the value of the first Capture, even if a clip has
        // moved it since.
        for (const Entry& e : entries_) known = known || (e.target.get() == o && e.property == p);
        if (known) continue;
        const Transform& t = o->transform();
        // For a rotation curve this holds the scale, which Restore ignores.
        Vec3 v = p == AnimatedProperty::LocalPosition ? t.localPosition() : t.localScale();
        entries_.push_back({Ref<Object>(o), p, v, t.localRotation()});
    }
}

void RestPose::Restore() const {
    for (const Entry& e : entries_) {
        Object* o = e.target.get();
        if (!o) continue;
        switch (e.property) {
            case AnimatedProperty::LocalPosition: o->transform().setLocalPosition(e.vector); break;
            case AnimatedProperty::LocalRotation: o->transform().setLocalRotation(e.rotation); break;
            case AnimatedProperty::LocalScale: o->transform().setLocalScale(e.vector); break;
        }
    }
}

}  // namespace engine
