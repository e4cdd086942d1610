#pragma once
// FindObjectsOfType for code that asks every frame: the components of one type are gathered
// once per change of the scene's membership (objects or components joining or leaving) and
// only filtered on each call, so the answer and its order are FindObjectsOfType's without a
// scan of every component. Keep one as a static or a member beside the code that asks: what
// it gathers is the bound context's, shared by every index of one type there.
#include "platform/base/Context.h"
#include "platform/scene/SceneManager.h"
#include <cstdint>
#include <vector>

namespace engine {

template <class T> class TypeIndex {
public:
    std::vector<T*> find() {
        std::vector<T*> out;
        forEach([&](T* t) { out.push_back(t); });
        return out;
    }
    // The same components in the same order, without a list made for them: `visit` may not
    // add or remove objects or components.
    template <class F> void forEach(F&& visit) {
        const SceneManager& scenes = SceneManager::current();
        auto& [all_, version_] = Context::current().slot<Gathered>();
        if (version_ != scenes.membershipVersion()) {
            version_ = scenes.membershipVersion();
            all_.clear();
            for (auto& o : scenes.objects())
                for (auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) all_.push_back(t);
        }
        for (T* t : all_)
            if (t->object().alive() && t->object().activeInHierarchy()) visit(t);
    }

private:
    struct Gathered {
        std::vector<T*> all;
        std::uint64_t version = 0;
    };
};

}  // namespace engine
