#pragma once
// A reference to a scene object or one of its components that outlives frames safely:
// it reads as empty once the object has been destroyed (or marked for destruction).
#include "platform/scene/Object.h"
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref& operator=(T* p) { reset(p); return *this; }

    T* get() const {
        // expired() reads the count where lock() would change it twice (atomically): asked
        // every frame by every binding, and objects live and die on one thread.
        if (!ptr_ || obj_.expired()) return nullptr;
        return objectOf(ptr_)->alive() ? ptr_ : nullptr;
    }
    // The pointer even when marked for destruction (memory lasts until the end of the frame).
    T* raw() const { return obj_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && !obj_.owner_before(o.obj_) && !o.obj_.owner_before(obj_); }

private:
    static const Object* objectOf(T* p) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) return p;
        else return &p->object();
    }
    void reset(T* p) {
        if (p && p == ptr_ && !obj_.expired()) return;  // the same live one: nothing to take again
        ptr_ = p;
        if (!p) { obj_.reset(); return; }
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) obj_ = p->weak_from_this();
        else obj_ = p->object().weak_from_this();
    }
    std::weak_ptr<Object> obj_;
    T* ptr_ = nullptr;
};

}  // namespace engine
