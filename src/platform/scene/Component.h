#pragma once
// The base of everything attached to a scene object. The engine calls the callbacks in the
// frame order of Engine::RunFrame; a component overrides what it needs.
#include <string>

namespace engine {

class Object;
class Transform;
struct Collision;
class Collider;

class Component {
public:
    virtual ~Component() = default;
    Object& object() const { return *object_; }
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
    // A behaviour wants Update/FixedUpdate; engine parts that only hold data say no.
    virtual bool wantsFrameCallbacks() const { return true; }

private:
    friend class Object;
    friend class SceneManager;
    friend class SceneLoader;
    Object* object_ = nullptr;
    std::string typeName_;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool enabled_ = true;
};

}  // namespace engine
