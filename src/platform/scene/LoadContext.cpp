/*
 * Reports load problems with their place in the data and turns reference texts into objects.
 * References are resolved in two phases: readers queue fixups with defer while objects are still
 * being made, then resolveDeferred runs them and they call resolve. The current object, component
 * and field names are shared state that each message is built from.
 */
#include "platform/scene/LoadContext.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

namespace engine {

void LoadContext::error(const std::string& message) {
    // Only error counts; a direct report, as for a missing asset file, is logged without raising
    // the count.
    ++errors_;
    report(message);
}

void LoadContext::report(const std::string& message) {
    std::string where = file_;
    if (!object_.empty()) where += ": object \"" + object_ + "\"";
    if (!field_.empty()) where += ": field \"" + field_ + "\"" + (component_.empty() ? "" : " of " + component_);
    else if (!component_.empty()) where += ": " + component_;
    Log::Error(where + ": " + message);
}

// A fixup may hold a reference to the field it fills, as the Ref reader's does, so that field must
// not move before resolveDeferred.
void LoadContext::defer(std::function<void(LoadContext&)> fixup) {
    // Remember where the reference was written, for its error line.
    std::string obj = object_, comp = component_, field = field_;
    deferred_.push_back([fixup = std::move(fixup), obj, comp, field](LoadContext& c) {
        c.object_ = obj;
        c.component_ = comp;
        c.field_ = field;
        fixup(c);
    });
}

void LoadContext::resolveDeferred() {
    // Moved out first, so a fixup that defers again does not grow the list being walked; its entry
    // waits for the next call.
    auto list = std::move(deferred_);
    deferred_.clear();
    for (auto& f : list) f(*this);
    object_.clear();
    component_.clear();
    field_.clear();
}

static Object* findChildPath(Object* from, const std::string& path, size_t pos) {
    while (from && pos < path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        pos = slash == std::string::npos ? path.size() : slash + 1;
        // Skipping these makes "a//b" and "a/./b" equal to "a/b".
        if (part.empty() || part == ".") continue;
        Object* next = nullptr;
        for (auto* ch : from->transform().children())
            if (ch->object().name() == part) { next = &ch->object(); break; }
        from = next;
    }
    return from;
}

Object* LoadContext::resolve(const std::string& ref) {
    if (ref.empty()) return nullptr;
    if (ref[0] == '#') {
        auto it = ids_.find(ref.substr(1));
        return it == ids_.end() ? nullptr : it->second;
    }
    if (ref.rfind("tag:", 0) == 0) return SceneManager::current().FindWithTag(ref.substr(4));
    std::string path = ref[0] == '/' ? ref.substr(1) : ref;
    // Inside a template its own children are matched first, then the roots.
    if (templateRoot_) {
        if (path == "." ) return templateRoot_;
        if (Object* o = findChildPath(templateRoot_, path, path.rfind("./", 0) == 0 ? 2 : 0)) return o;
    }
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    // Roots may share a name, so a failed descent goes on to the next one.
    for (Object* r : roots_)
        if (r->name() == first) {
            if (slash == std::string::npos) return r;
            if (Object* o = findChildPath(r, path, slash + 1)) return o;
        }
    return nullptr;
}

}  // namespace engine
