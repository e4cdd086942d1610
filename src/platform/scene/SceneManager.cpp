#include "platform/scene/SceneManager.h"
#include "platform/base/Context.h"
#include "platform/base/Platform.h"
#include "platform/base/Files.h"
#include "platform/base/JsonAssetReader.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Template.h"
#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace engine {
namespace {
// The bound context's scene manager, its counters of changes and the scene files read.
struct SceneState {
    SceneManager* current = nullptr;
    std::uint64_t membership = 0;
    std::uint64_t tagChanges = 0;
    std::uint64_t destroyMarks = 0;
    std::map<std::string, nlohmann::json> parsedFiles;
};
SceneState& scenes(Context& c = Context::current()) { return c.slot<SceneState>(); }

std::map<std::string, nlohmann::json>& parsedFiles() { return scenes().parsedFiles; }

// Scene files are read once per run; a broken one logs its fault and gives null.
const nlohmann::json* readSceneFile(const std::string& path) {
    auto& cache = parsedFiles();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.is_discarded() ? nullptr : &it->second;
    std::string file = Assets::Resolve(path);
    nlohmann::json j;
    if (file.empty()) {
        Log::Error("missing scene file \"" + path + "\"");
        j = nlohmann::json(nlohmann::json::value_t::discarded);
    } else {
        auto text = Files::ReadText(file);
        try {
            j = nlohmann::json::parse(text ? *text : std::string());
            if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
                Log::Error(path + ": a scene is { \"name\": ..., \"objects\": [ ... ] }");
                j = nlohmann::json(nlohmann::json::value_t::discarded);
            }
        } catch (const nlohmann::json::exception& e) {
            // A parse error, or a number outside the range of a double (1e400).
            Log::Error(path + ": " + e.what());
            j = nlohmann::json(nlohmann::json::value_t::discarded);
        }
    }
    auto& slot = cache[path] = std::move(j);
    return slot.is_discarded() ? nullptr : &slot;
}
}  // namespace

SceneManager::SceneManager() : membership_(++scenes(*context_).membership) {}
void SceneManager::ForgetFiles() { parsedFiles().clear(); }
SceneManager::~SceneManager() {
    if (scenes(*context_).current == this) scenes(*context_).current = nullptr;
}

SceneManager& SceneManager::current() { return *scenes().current; }
SceneManager& SceneManager::In(Context& context) { return *scenes(context).current; }
bool SceneManager::hasCurrent() { return scenes().current != nullptr; }
void SceneManager::SetCurrent(SceneManager* s) { scenes().current = s; }

bool SceneManager::LoadBuildList(const std::string& buildFile) {
    std::string file = Assets::Resolve(buildFile);
    auto text = file.empty() ? std::nullopt : Files::ReadText(file);
    if (!text) {
        Log::Error("missing build list \"" + buildFile + "\"");
        return false;
    }
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.contains("scenes") || !j["scenes"].is_array()) {
        Log::Error(buildFile + ": expected { \"scenes\": [ \"scenes/....json\", ... ] }");
        return false;
    }
    build_.clear();
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) {
            Log::Error(buildFile + ": scenes: expected the name of a scene file, got " + JsonKind(s));
            return false;
        }
        build_.push_back(s.get<std::string>());
    }
    return true;
}

int SceneManager::ValidateData() {
    int errors = 0;
    auto check = [&](const nlohmann::json& desc, const std::string& file) {
        LoadContext ctx(file);
        ctx.setLive(false);
        BuildResult r = SceneLoader::Build(desc, ctx);
        if (r.root) ctx.setTemplateRoot(r.root.get());
        return std::pair{std::move(r), std::move(ctx)};
    };
    for (auto& scene : build_) {
        const nlohmann::json* j = readSceneFile(scene);
        if (!j) { ++errors; continue; }
        LoadContext ctx(scene);
        ctx.setLive(false);
        std::vector<BuildResult> built;
        for (auto& d : (*j)["objects"]) {
            built.push_back(SceneLoader::Build(d, ctx));
            if (built.back().root) ctx.addRoot(built.back().root.get());
        }
        ctx.resolveDeferred();
        errors += ctx.errors();
        for (auto& b : built)
            for (auto& n : b.nested) { n->setLive(false); n->resolveDeferred(); errors += n->errors(); }
    }
    // Every template, also those no scene names directly (code copies them).
    for (auto& root : Assets::Roots()) {
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(root + "/templates", ec)) {
            if (e.path().extension() != ".json") continue;
            std::string rel = "templates/" + e.path().filename().string();
            // Through the asset cache: a broken file is read, and said, once.
            const Template* t = Assets::Get<Template>(rel);
            if (!t) {
                ++errors;
                continue;
            }
            auto [r, ctx] = check(t->data(), rel);
            ctx.resolveDeferred();
            errors += ctx.errors();
            for (auto& n : r.nested) { n->setLive(false); n->resolveDeferred(); errors += n->errors(); }
        }
    }
    return errors;
}

bool SceneManager::LoadNow(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("no scene with build index " + std::to_string(index));
        return false;
    }
    const std::string& path = build_[static_cast<size_t>(index)];
    const nlohmann::json* j = readSceneFile(path);
    if (!j) return false;

    for (auto& o : objects_)
        if (o->alive() && !o->persistent_ && !o->transform().parent()) markDestroyed(*o);
    FlushDestroyed();
    // The pictures of the scene that went leave memory before the next one's are read.
    Assets::Unload();

    activeName_ = j->value("name", std::filesystem::path(path).stem().string());
    activeIndex_ = index;
    ++loadCount_;

    LoadContext ctx(path);
    std::vector<BuildResult> built;
    for (auto& d : (*j)["objects"]) {
        built.push_back(SceneLoader::Build(d, ctx));
        if (built.back().root) ctx.addRoot(built.back().root.get());
    }
    std::vector<std::shared_ptr<Object>> all;
    for (auto& b : built) all.insert(all.end(), b.objects.begin(), b.objects.end());
    registerObjects(all);
    ctx.resolveDeferred();
    for (auto& b : built)
        for (auto& n : b.nested) n->resolveDeferred();
    SceneLoader::FinishFields(all);
    for (auto& b : built)
        if (b.root && b.root->alive() && b.root->activeInHierarchy()) activateTree(*b.root);
    return true;
}

void SceneManager::registerObjects(const std::vector<std::shared_ptr<Object>>& objs) {
    membership_ = ++scenes(*context_).membership;
    for (auto& o : objs) {
        o->registered_ = true;
        objects_.push_back(o);
        for (auto& c : o->components()) listComponent(c.get());
    }
}

// The number grows with every component and later orders the Starts. frameCallbacks_ is read only
// here, so it has to be set before the component is listed.
void SceneManager::listComponent(Component* c) {
    c->listed_ = ++listedCount_;
    components_.push_back(c);
    if (c->frameCallbacks_ & Component::kUpdate) updaters_.push_back(c);
    if (c->frameCallbacks_ & Component::kFixedUpdate) fixedUpdaters_.push_back(c);
}

void SceneManager::awaken(Component& c) {
    // Set before the call, so that an activation change made inside Awake cannot awaken the
    // component twice.
    c.awoken_ = true;
    // Among those waiting for their Start, in creation order: one made or woken during the
    // starts pass gets its Start in that pass when it comes after the one running.
    auto at = std::upper_bound(unstarted_.begin(), unstarted_.end(), c.listed_,
                               [](unsigned long long listed, const Component* x) { return listed < x->listed_; });
    // With 3, 7 and 9 waiting, a component listed as 5 goes between 3 and 7.
    unstarted_.insert(at, &c);
    c.Awake();
}

void SceneManager::Adopt(const std::vector<std::shared_ptr<Object>>& objects) {
    registerObjects(objects);
    std::unordered_set<Object*> set;
    for (auto& o : objects) set.insert(o.get());
    for (auto& o : objects) {
        Transform* p = o->transform().parent();
        // Only the tops of the set are started, as activateTree reaches the rest. If A and its
        // child B are both in the set, B is skipped; an object whose parent was there before
        // counts as a top.
        if ((!p || !set.count(&p->object())) && o->activeInHierarchy()) activateTree(*o);
    }
}

Object* SceneManager::instantiateImpl(Template* tpl, Transform* parent, const Vec3* pos, const Quat* rot) {
    if (!tpl) {
        Log::Error("Instantiate: no template given");
        return nullptr;
    }
    LoadContext ctx(tpl->file());
    BuildResult r = SceneLoader::Build(tpl->data(), ctx);
    if (!r.root) return nullptr;
    ctx.setTemplateRoot(r.root.get());
    // Parent, position and rotation are settled before registration, so Awake and OnEnable already
    // see the final placement.
    if (parent) r.root->transform().setParent(parent, false);
    if (pos) r.root->transform().setPosition(*pos);
    if (rot) r.root->transform().setRotation(*rot);
    registerObjects(r.objects);
    ctx.resolveDeferred();
    for (auto& n : r.nested) n->resolveDeferred();
    SceneLoader::FinishFields(r.objects);
    if (r.root->activeInHierarchy()) activateTree(*r.root);
    // The object may already be marked destroyed if one of its callbacks asked for that; its
    // memory lasts until the next flush.
    return r.root.get();
}

Object* SceneManager::Instantiate(Template* tpl, Transform* parent) { return instantiateImpl(tpl, parent, nullptr, nullptr); }
Object* SceneManager::Instantiate(Template* tpl, Vec3 position, Quat rotation, Transform* parent) {
    return instantiateImpl(tpl, parent, &position, &rotation);
}

Object* SceneManager::CreateObject(const std::string& name, Transform* parent) {
    auto o = std::make_shared<Object>(name);
    if (parent) o->transform().setParent(parent, false);
    registerObjects({o});
    if (o->activeInHierarchy()) activateTree(*o);
    return o.get();
}

// Each component gets Awake and then OnEnable before the next one's turn, so an Awake cannot count
// on later components of the object being awake. One added by a callback is handled by
// onComponentAdded; when the loop reaches it, the flags keep it from being called twice.
void SceneManager::activateTree(Object& o) {
    if (!o.alive() || !o.activeSelf_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!o.alive()) return;
        if (!c->awoken_) awaken(*c);
        // Awake may have destroyed or deactivated its own object; the remaining components then
        // wait for the next activation.
        if (!o.alive() || !o.activeInHierarchy()) return;
        if (c->enabled_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
    // A copy, because callbacks may add or move children while the loop runs.
    auto children = o.transform().children();
    for (auto* ch : children)
        if (o.alive() && o.activeInHierarchy()) activateTree(ch->object());
}

void SceneManager::deactivateTree(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        // enabledCalled_ pairs the two callbacks: OnDisable runs only after an OnEnable, and once
        // for each.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        // Timed sequences end with their object's activity.
        Scheduler::current().stopAll(c);
    }
    auto children = o.transform().children();
    // A child switched off by itself was already inactive and had its OnDisable then.
    for (auto* ch : children)
        if (ch->object().activeSelf_) deactivateTree(ch->object());
}

void SceneManager::onActivationChanged(Object& o, bool nowActive) {
    if (nowActive) activateTree(o);
    else deactivateTree(o);
}

void SceneManager::onEnabledChanged(Component& c, bool enabled) {
    // Nothing is lost under an inactive object: activateTree looks at enabled_ when the object
    // comes back.
    if (!c.object_->activeInHierarchy()) return;
    if (enabled) {
        if (!c.awoken_) awaken(c);
        // enabled_ is read again because Awake may have switched the component off.
        if (c.enabled_ && !c.enabledCalled_) { c.enabledCalled_ = true; c.OnEnable(); }
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

void SceneManager::onComponentAdded(Component& c) {
    membership_ = ++scenes(*context_).membership;
    listComponent(&c);
    Object& o = *c.object_;
    if (!o.alive() || !o.activeInHierarchy()) return;
    if (!c.awoken_) awaken(c);
    if (o.alive() && c.enabled_ && !c.enabledCalled_ && o.activeInHierarchy()) { c.enabledCalled_ = true; c.OnEnable(); }
}

void SceneManager::markDestroyed(Object& o) {
    if (o.destroyed_) return;
    o.destroyed_ = true;
    ++scenes(*context_).destroyMarks;
    anyDestroyed_ = true;
    for (auto& c : o.components_) Scheduler::current().stopAll(c.get(), true);
    for (auto* ch : o.transform().children()) markDestroyed(ch->object());
}

void SceneManager::Destroy(Object* o) {
    if (o && o->alive() && !o->prototype_) markDestroyed(*o);
}

// Marks the whole tree from its root, whichever member was given, because LoadNow spares or
// destroys by root. A child added later lacks the flag but stays as long as it hangs below that
// root.
void SceneManager::DontDestroyOnLoad(Object* o) {
    if (!o) return;
    Object* root = o;
    while (root->transform().parent()) root = &root->transform().parent()->object();
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->persistent_ = true;
        for (auto* ch : x->transform().children()) stack.push_back(&ch->object());
    }
}

void SceneManager::NoteTagChanged() { ++scenes().tagChanges; }
std::uint64_t SceneManager::DestroyMarks() { return scenes().destroyMarks; }

Object* SceneManager::FindWithTag(const std::string& tag) const {
    if (taggedMembership_ != membership_ || taggedTags_ != scenes(*context_).tagChanges) {
        tagged_.clear();
        for (auto& o : objects_) tagged_[o->tag_].push_back(o.get());
        taggedMembership_ = membership_;
        taggedTags_ = scenes(*context_).tagChanges;
    }
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->alive() && o->activeInHierarchy()) return o;
    return nullptr;
}

// Searches all objects in registration order, so among equal names the oldest active one wins.
Object* SceneManager::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->alive() && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void SceneManager::RunStarts() {
    // Objects made during a Start get theirs in the same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c->started_ || !c->awoken_ || !c->object_->alive() || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    // Those inactive or disabled stay in the list and get their Start in a later pass.
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void SceneManager::RunUpdates() {
    // Those added during the pass wait for the next frame.
    size_t n = updaters_.size();
    // The second bound keeps the index in range should the list shrink during an Update.
    for (size_t i = 0; i < n && i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        // No Update comes before Start, so a component waits until a starts pass has taken it.
        if (c->started_ && c->object_->alive() && c->isActiveAndEnabled()) c->Update();
    }
}

void SceneManager::RunFixedUpdates() {
    size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n && i < fixedUpdaters_.size(); ++i) {
        Component* c = fixedUpdaters_[i];
        if (c->started_ && c->object_->alive() && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

void SceneManager::FlushDestroyed() {
    while (anyDestroyed_) {
        anyDestroyed_ = false;
        std::vector<std::shared_ptr<Object>> dead;
        for (auto& o : objects_)
            if (o->destroyed_) dead.push_back(o);
        for (auto& o : dead)
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
                if (c->awoken_) { c->awoken_ = false; c->OnDestroy(); }
                Scheduler::current().stopAll(c, true);
            }
        std::unordered_set<Object*> deadSet;
        for (auto& o : dead) deadSet.insert(o.get());
        for (auto& o : dead) {
            Transform* p = o->transform().parent();
            if (p && !deadSet.count(&p->object())) {
                auto& siblings = p->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), &o->transform()), siblings.end());
                p->addListenersBelow(-o->transform().listenersBelow_);
            }
            o->registered_ = false;
        }
        std::unordered_set<Component*> deadComps;
        for (auto& o : dead)
            for (auto& c : o->components_) deadComps.insert(c.get());
        for (auto* list : {&components_, &unstarted_, &updaters_, &fixedUpdaters_})
            std::erase_if(*list, [&](Component* c) { return deadComps.count(c) > 0; });
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [&](const std::shared_ptr<Object>& o) { return deadSet.count(o.get()) > 0; }),
                       objects_.end());
        // Only now: what the callbacks above gathered (a TypeIndex, the tag index) still
        // holds the dead, whose memory goes with `dead`.
        membership_ = ++scenes(*context_).membership;
    }
}

bool SceneManager::PerformPendingLoad() {
    // In a browser a scene waits for the pictures still on their way (a loading bar shows).
    if (!pendingLoad_ || (waitForPictures_ && !Platform::AllArrived())) return false;
    int idx = *pendingLoad_;
    pendingLoad_.reset();
    return LoadNow(idx);
}

void SceneManager::NotifyQuit() {
    // Inactive and disabled components are told too; only those of destroyed objects are left out.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->object_->alive()) components_[i]->OnApplicationQuit();
}

void SceneManager::DestroyAll() {
    // Unlike a scene change, this takes persistent objects as well.
    for (auto& o : objects_)
        if (!o->transform().parent()) markDestroyed(*o);
    FlushDestroyed();
}

Object* Instantiate(Template* tpl, Transform* parent) { return SceneManager::current().Instantiate(tpl, parent); }
Object* Instantiate(Template* tpl, Vec3 position, Quat rotation, Transform* parent) {
    return SceneManager::current().Instantiate(tpl, position, rotation, parent);
}
void Destroy(Object* o) { SceneManager::current().Destroy(o); }
void DontDestroyOnLoad(Object* o) { SceneManager::current().DontDestroyOnLoad(o); }
Object* FindWithTag(const std::string& tag) { return SceneManager::current().FindWithTag(tag); }

namespace Scenes {
// Only asks for the change: LoadNow flushes the old objects, which must not happen while one of
// their callbacks is still running.
void Load(int buildIndex) { SceneManager::current().RequestLoad(buildIndex); }
const std::string& ActiveName() { return SceneManager::current().activeSceneName(); }
}  // namespace Scenes

}  // namespace engine
