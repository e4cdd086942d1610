#pragma once
// The base of everything attached to a scene object. The engine calls the callbacks in the
// frame order of Engine::RunFrame; a component overrides what it needs.
#include <string>
#include <type_traits>

namespace engine {

class Context;
class Object;
class Transform;
struct Collision;
class Collider;

class Component {
public:
    virtual ~Component() = default;
    Object& object() const { return *object_; }
    // Its object's simulation: reach the scene manager, scheduler and physics through it.
    Context& context() const;
    Transform& transform() const;
    // The registered type name ("Spinner"), used in messages and the scene files.
    const std::string& typeName() const { return typeName_; }
    // Live and not marked for destruction.
    bool alive() const;
    // A disabled component gets no frame callbacks; OnEnable/OnDisable follow the flag.
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    // After the scene data has set the fields and every reference is resolved; before Awake.
    virtual void OnFieldsLoaded() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // The per-frame callbacks a type overrides: the frame passes visit only the components
    // that have one, not every component of the scene each frame.
    enum FrameCallback : unsigned char { kUpdate = 1, kFixedUpdate = 2 };
    template <class T> static constexpr unsigned char FrameCallbacksOf();

private:
    friend class Object;
    friend class SceneManager;
    friend class SceneLoader;
    friend class TypeRegistry;
    Object* object_ = nullptr;
    std::string typeName_;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool enabled_ = true;
    // Set where the type is known (TypeRegistry, AddComponent); both until then.
    unsigned char frameCallbacks_ = kUpdate | kFixedUpdate;
    unsigned long long listed_ = 0;  // its place in the scene's creation order
};

namespace detail {
// Derived from T so that a protected override can be named; a member pointer's class is
// the one that declares the function, so Component's own means "not overridden".
template <class T> struct FrameCallbackProbe : T {
    static constexpr bool update = !std::is_same_v<decltype(&FrameCallbackProbe::Update), void (Component::*)()>;
    static constexpr bool fixedUpdate =
        !std::is_same_v<decltype(&FrameCallbackProbe::FixedUpdate), void (Component::*)()>;
};
}  // namespace detail

template <class T> constexpr unsigned char Component::FrameCallbacksOf() {
    using Probe = detail::FrameCallbackProbe<T>;
    return static_cast<unsigned char>((Probe::update ? kUpdate : 0) | (Probe::fixedUpdate ? kFixedUpdate : 0));
}

}  // namespace engine
