#pragma once
// The live objects of the loaded scenes and their lifecycle: loading scenes by build index,
// copying templates, activation, destruction at the end of the frame, persistence, and the
// per-frame callback passes that the frame loop calls in its order.
#include "platform/base/Math.h"
#include "platform/base/Context.h"
#include "platform/scene/Object.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Template;
class Scheduler;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    static SceneManager& current();
    // The scene manager of a context (an object's: `SceneManager::In(object.context())`).
    static SceneManager& In(Context& context);
    static bool hasCurrent();
    static void SetCurrent(SceneManager* s);

    // The scenes by build index, from assets/build.json ({"scenes": ["scenes/Menu.json", ...]}).
    bool LoadBuildList(const std::string& buildFile = "build.json");
    void SetBuildList(std::vector<std::string> scenePaths) { build_ = std::move(scenePaths); }
    int sceneCount() const { return static_cast<int>(build_.size()); }
    // Forgets the scene files read so far (tests that swap the data between runs).
    static void ForgetFiles();
    // Checks every scene and template file; returns the number of errors (each logged).
    int ValidateData();

    // Requests a load; it happens at the end of the frame.
    void RequestLoad(int buildIndex) { pendingLoad_ = buildIndex; }
    // A scene change waits for the browser's pictures still on their way; a game that draws
    // nothing (headless: a search beside the drawn one) needs none, and the pictures come
    // only once the drawn game's first frame is up, after such a search that runs first.
    void SetWaitForPictures(bool wait) { waitForPictures_ = wait; }
    bool hasPendingLoad() const { return pendingLoad_.has_value(); }
    // Loads at once: non-persistent objects go (OnDisable, OnDestroy), the new scene's
    // objects are made and awoken. Returns false when the scene file is missing or broken.
    bool LoadNow(int buildIndex);
    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    // Scenes loaded so far: the frame loop starts its physics clock afresh with each.
    std::uint64_t loadCount() const { return loadCount_; }

    // Copies of templates, placed at the template's own placement (under parent: its local one)...
    Object* Instantiate(Template* tpl, Transform* parent = nullptr);
    // ...or at a world position and rotation.
    Object* Instantiate(Template* tpl, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // An empty object made by code.
    Object* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Adds objects built elsewhere (a loader) and awakens them.
    void Adopt(const std::vector<std::shared_ptr<Object>>& objects);

    void Destroy(Object* o);
    void DontDestroyOnLoad(Object* o);
    Object* FindWithTag(const std::string& tag) const;
    static void NoteTagChanged();  // Object::setTag
    Object* Find(const std::string& name) const;
    template <class T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (T* t : ComponentsOfType<T>())
            if (t->object().alive() && t->object().activeInHierarchy()) out.push_back(t);
        return out;
    }
    // Every component of type T in the scene, in FindObjectsOfType's order, dead and inactive
    // ones included. Gathered once per change of membership: game code asks for a type many
    // times a frame, and a scan that casts every component was most of a headless frame.
    // Valid until the membership changes.
    template <class T> const std::vector<T*>& ComponentsOfType() const {
        auto& gathered = context_->slot<Gathered<T>>();
        if (gathered.manager != this || gathered.version != membership_) {
            gathered.manager = this;
            gathered.version = membership_;
            gathered.all.clear();
            for (auto& o : objects_)
                for (auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) gathered.all.push_back(t);
        }
        return gathered.all;
    }
    const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }
    // Changes whenever an object or component joins or leaves the scene (never repeats, not
    // even across managers): a list of components gathered at one value stays valid, in
    // FindObjectsOfType's order, until it changes. Activation and enabling do not change it.
    std::uint64_t membershipVersion() const { return membership_; }
    // Counts the objects marked for destruction so far, in every manager: code that takes the
    // dead out of its own lists has nothing to do while it stands still.
    static std::uint64_t DestroyMarks();

    // Frame passes, called by the frame loop.
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void FlushDestroyed();
    bool PerformPendingLoad();
    void NotifyQuit();
    void DestroyAll();  // engine shutdown

    // Called by Object and Component.
    void onActivationChanged(Object& o, bool nowActive);
    void onEnabledChanged(Component& c, bool enabled);
    void onComponentAdded(Component& c);

private:
    void registerObjects(const std::vector<std::shared_ptr<Object>>& objs);
    void activateTree(Object& o);
    void deactivateTree(Object& o);
    void markDestroyed(Object& o);
    Object* instantiateImpl(Template* tpl, Transform* parent, const Vec3* pos, const Quat* rot);

    std::vector<std::string> build_;
    std::vector<std::shared_ptr<Object>> objects_;
    void listComponent(Component* c);
    void awaken(Component& c);
    std::vector<Component*> components_;  // creation order
    // Those of components_, in its order, that each callback pass looks at: the ones awoken
    // and not started yet, and the ones whose type has an Update or a FixedUpdate.
    std::vector<Component*> unstarted_, updaters_, fixedUpdaters_;
    unsigned long long listedCount_ = 0;
    std::optional<int> pendingLoad_;
    bool waitForPictures_ = true;
    std::string activeName_;
    int activeIndex_ = -1;
    std::uint64_t loadCount_ = 0;
    bool anyDestroyed_ = false;
    Context* context_ = &Context::current();  // the simulation it belongs to
    std::uint64_t membership_;
    // FindWithTag's objects by tag, in objects_ order, gathered again after a change of
    // membership or of any tag.
    mutable std::unordered_map<std::string, std::vector<Object*>> tagged_;
    mutable std::uint64_t taggedMembership_ = 0, taggedTags_ = 0;
    template <class T> struct Gathered {
        const SceneManager* manager = nullptr;
        std::uint64_t version = 0;
        std::vector<T*> all;
    };
};

// The short forms the game calls.
Object* Instantiate(Template* tpl, Transform* parent = nullptr);
Object* Instantiate(Template* tpl, Vec3 position, Quat rotation, Transform* parent = nullptr);
void Destroy(Object* o);
void DontDestroyOnLoad(Object* o);
Object* FindWithTag(const std::string& tag);
template <class T> std::vector<T*> FindObjectsOfType() { return SceneManager::current().FindObjectsOfType<T>(); }

namespace Scenes {
void Load(int buildIndex);
const std::string& ActiveName();
}  // namespace Scenes

}  // namespace engine
