#include "platform/ui/KeyShortcuts.h"
#include "platform/input/KeyNames.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include <nlohmann/json.hpp>

namespace engine {

void FieldReader<KeyShortcut>::read(const nlohmann::json& v, KeyShortcut& out, LoadContext& ctx) {
    if (!v.is_object() || !v.contains("key") || !v.contains("component") || !v.contains("operation") || v.size() != 3) {
        ctx.error("expected { \"key\": ..., \"component\": ..., \"operation\": ... }, got " + JsonKind(v));
        return;
    }
    std::string name;
    ReadField(v["key"], name, ctx);
    ReadField(v["component"], out.component, ctx);
    ReadField(v["operation"], out.operation, ctx);
    if (auto k = KeyNames::Find(name)) out.key = *k;
    else ctx.error("not a key name: \"" + name + "\"");
    const TypeInfo* type = TypeRegistry::Find(out.component);
    if (!type) ctx.error("unknown component type \"" + out.component + "\" in a key shortcut");
    else if (!type->findOperation(out.operation)) ctx.error(out.component + " has no operation \"" + out.operation + "\"");
}

Button* KeyShortcuts::ButtonFor(Key key) const {
    for (const KeyShortcut& s : shortcuts_) {
        if (s.key != key) continue;
        for (Button* b : SceneManager::current().FindObjectsOfType<Button>()) {
            if (!b->isActiveAndEnabled() || !b->interactable()) continue;
            for (const BoundOperation& op : b->onClick())
                if (op.component == s.component && op.operation == s.operation) return b;
        }
    }
    return nullptr;
}

void KeyShortcuts::Update() {
    if (!Input::AnyKeyDown()) return;
    for (const KeyShortcut& s : shortcuts_)
        if (Input::GetKeyDown(s.key))
            if (Button* b = ButtonFor(s.key)) {
                Input::TakeKeyDown(s.key);
                b->Press();
            }
}

}  // namespace engine
