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
        for (T* t : SceneManager::current().ComponentsOfType<T>())
            if (t->object().alive() && t->object().activeInHierarchy()) visit(t);
    }
};

}  // namespace engine
