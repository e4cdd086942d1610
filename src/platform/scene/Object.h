#pragma once
// A scene object: name, tag, layer, activation, a transform and its components.
// Objects are owned by the SceneManager; code refers to them by pointer inside a frame
// and by Ref<> across frames (a Ref reads as empty once the object is destroyed).
#include "platform/scene/Component.h"
#include "platform/base/Context.h"
#include "platform/scene/Transform.h"
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class TransformListener;

class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name);
    ~Object();
    // The simulation the object was made in (the context bound then): its scene manager,
    // scheduler, physics and clocks are that context's, whatever thread asks.
    Context& context() const { return *context_; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l < 0 ? 0 : (l > 31 ? 31 : l); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs Awake (first time) and OnEnable, or OnDisable, for the whole subtree as it changes.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Live: in a scene (or a template's prototype) and not marked for destruction.
    bool alive() const { return !destroyed_; }
    bool persistent() const { return persistent_; }
    std::uint64_t id() const { return id_; }

    template <class T> T* GetComponent() const {
        // Components are only ever added at the end, so a first match stays the first and a
        // miss stays one until a component joins: the answer is kept, and asked again (every
        // frame, by many behaviours) without a dynamic_cast over the components.
        if (tearingDown_) {  // components going one by one: nothing is kept
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
        FoundComponent* kept = nullptr;
        for (FoundComponent& f : found_)
            if (f.type == &typeid(T)) {
                if (f.component || f.seen == components_.size()) return static_cast<T*>(f.component);
                kept = &f;
            }
        T* first = nullptr;
        for (size_t i = kept ? kept->seen : 0; i < components_.size() && !first; ++i)
            first = dynamic_cast<T*>(components_[i].get());
        if (!kept) kept = &found_.emplace_back(FoundComponent{&typeid(T), nullptr, 0});
        kept->component = first;
        kept->seen = components_.size();
        return first;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : transform_.children())
            if (auto* t = ch->object().GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    // This object's and every descendant's, depth first.
    template <class T> std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> out = GetComponents<T>();
        for (auto* ch : transform_.children())
            for (T* t : ch->object().GetComponentsInChildren<T>()) out.push_back(t);
        return out;
    }
    // Adds a component at run time; it is awoken and enabled at once if the object is active.
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->frameCallbacks_ = Component::FrameCallbacksOf<T>();
        attach(std::move(c), typeid(T).name());
        return raw;
    }
    Component* AddComponentOfType(const std::string& typeName);  // via the type registry
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Path from the root, names joined by '/'.
    std::string path() const;

private:
    friend class SceneManager;
    friend class SceneLoader;
    friend class Transform;
    friend class Component;
    friend class Template;
    void attach(std::unique_ptr<Component> c, const std::string& fallbackName);
    std::string name_, tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool prototype_ = false;  // part of a template: never in a scene, never called back
    bool registered_ = false;  // in the SceneManager's list
    bool tearingDown_ = false;  // in the destructor
    Context* context_;
    std::uint64_t id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // Those of the components that mirror the placement, found once when each is added:
    // a transform change tells them without a type test per component.
    std::vector<TransformListener*> transformListeners_;
    // GetComponent's answers so far.
    struct FoundComponent {
        const std::type_info* type;
        void* component;  // as the T* asked for; null: none among the first `seen`
        size_t seen;
    };
    mutable std::vector<FoundComponent> found_;
};

inline Transform& Component::transform() const { return object_->transform(); }
inline Context& Component::context() const { return object_->context(); }

}  // namespace engine
