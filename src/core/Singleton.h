#pragma once
// One registered instance per class, reached through Instance(). A copy that a later scene
// load brings in destroys itself; with IsPersistent set, the registered one survives loads.
#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The registered instance, or nullptr; never created on demand.
    static T* Instance() { return instance_.get(); }

    static void Describe(engine::Fields<T>& f) { f.field("IsPersistent", &Singleton::IsPersistent); }

protected:
    bool IsPersistent = false;

    // The creation step and the activation step.
    void Awake() override { SetSingleInstance(); }
    void OnEnable() override { SetSingleInstance(); }
    void OnApplicationQuit() override { instance_ = nullptr; }

    void SetSingleInstance() {
        T* self = static_cast<T*>(this);
        if (instance_.get() == self) return;
        if (instance_) {
            engine::Destroy(&object());  // a copy from a reloaded scene
            return;
        }
        auto found = engine::FindObjectsOfType<T>();
        if (found.size() >= 2) {
            engine::Log::Error("Multiple instances of " + typeName() + " found");
            instance_ = self;
            return;
        }
        if (found.size() == 1) {
            instance_ = self;
            if (IsPersistent) engine::DontDestroyOnLoad(&object());
        }
    }

private:
    static inline engine::Ref<T> instance_;
};
