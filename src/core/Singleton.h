#pragma once
// One registered instance per class, reached through Instance(). A copy that a later scene
// load brings in destroys itself; with IsPersistent set, the registered one survives loads.
#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The registered instance, or nullptr; never created on demand.
    static T* Instance() { return instance().get(); }

    static void Describe(engine::Fields<T>& f) { f.field("IsPersistent", &Singleton::IsPersistent); }

protected:
    bool IsPersistent = false;

    // The creation step and the activation step.
    void Awake() override { SetSingleInstance(); }
    void OnEnable() override { SetSingleInstance(); }
    void OnApplicationQuit() override { instance() = nullptr; }

    void SetSingleInstance() {
        T* self = static_cast<T*>(this);
        if (instance().get() == self) return;
        if (instance()) {
            engine::Destroy(&object());  // a copy from a reloaded scene
            return;
        }
        auto found = engine::FindObjectsOfType<T>();
        if (found.size() >= 2) {
            engine::Log::Error("Multiple instances of " + typeName() + " found");
            instance() = self;
            return;
        }
        if (found.size() == 1) {
            instance() = self;
            if (IsPersistent) engine::DontDestroyOnLoad(&object());
        }
    }

private:
    // The bound context's: each simulation has its own instance.
    struct Slot {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& instance() { return engine::Context::current().slot<Slot>().instance; }
};
