#include "platform/scene/Object.h"
#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TransformListener.h"
#include "platform/scene/TypeRegistry.h"
#include <atomic>

namespace engine {
namespace {
// Each simulation numbers its own objects, so two run side by side number theirs alike.
struct ObjectIds {
    std::uint64_t nextId = 1;
};
ObjectIds& ids() { return Context::current().slot<ObjectIds>(); }
}

Object::Object(std::string name)
    : name_(std::move(name)), context_(&Context::current()), id_(ids().nextId++), transform_(*this) {}

Object::~Object() {
    // Components first: their destructors may still look at the object.
    tearingDown_ = true;
    // The kept answers point into components_, so they go first; tearingDown_ stops GetComponent
    // from keeping new ones while the components die.
    found_.clear();
    transformListeners_.clear();
    components_.clear();
}

void Object::setTag(std::string t) {
    tag_ = std::move(t);
    SceneManager::NoteTagChanged();
}

bool Object::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->object().activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool before = activeInHierarchy();
    activeSelf_ = active;
    bool after = activeInHierarchy();
    if (registered_ && !prototype_ && !destroyed_ && before != after)
        SceneManager::In(*context_).onActivationChanged(*this, after);
}

void Object::attach(std::unique_ptr<Component> c, const std::string& fallbackName) {
    Component* raw = c.get();
    raw->object_ = this;
    if (raw->typeName_.empty()) {
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*raw)));
        raw->typeName_ = info ? info->name : fallbackName;
    }
    components_.push_back(std::move(c));
    if (auto* listener = dynamic_cast<TransformListener*>(raw)) {
        transformListeners_.push_back(listener);
        transform_.addListenersBelow(1);
    }
    if (registered_ && !prototype_) SceneManager::In(*context_).onComponentAdded(*raw);
}

Component* Object::AddComponentOfType(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) {
        Log::Error("unknown component type \"" + typeName + "\"");
        return nullptr;
    }
    auto c = info->create();
    c->typeName_ = info->name;
    Component* raw = c.get();
    attach(std::move(c), typeName);
    return raw;
}

std::string Object::path() const {
    return transform_.parent() ? transform_.parent()->object().path() + "/" + name_ : name_;
}

bool Component::alive() const { return object_ && object_->alive(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (object_ && object_->registered_ && !object_->prototype_ && object_->alive())
        SceneManager::In(context()).onEnabledChanged(*this, e);
}

}  // namespace engine
