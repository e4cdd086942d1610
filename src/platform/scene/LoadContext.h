#pragma once
// What a scene or template load knows while it reads one file: where it is (file, object,
// field) for error lines, the objects made so far for references, and the references
// still to resolve once every object of the file exists.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Object;

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void setObject(std::string path) { object_ = std::move(path); }
    void setField(std::string component, std::string field) { component_ = std::move(component); field_ = std::move(field); }
    const std::string& objectPath() const { return object_; }

    // One error line naming the file, the object and the field.
    void error(const std::string& message);
    int errors() const { return errors_; }
    // A line in the same form for faults the game survives (a missing picture or sound
    // file): reported, not counted against starting.
    void report(const std::string& message);

    // Resolution of object references once the file's objects exist.
    void defer(std::function<void(LoadContext&)> fixup);
    void resolveDeferred();
    void addRoot(Object* o) { roots_.push_back(o); }
    void setTemplateRoot(Object* o) { templateRoot_ = o; }
    void addId(const std::string& id, Object* o) { ids_[id] = o; }
    // "#id", "tag:Name" (found in the scenes when resolved), or a path of names from the
    // file's top level ("Canvas/Panel"; in a template "." is its root, "Child/Sub" below it).
    Object* resolve(const std::string& ref);
    // Whether references to other files may be looked up (a prototype skips "tag:").
    void setLive(bool live) { live_ = live; }
    bool live() const { return live_; }

private:
    std::string file_, object_, component_, field_;
    int errors_ = 0;
    std::vector<std::function<void(LoadContext&)>> deferred_;
    std::vector<Object*> roots_;
    Object* templateRoot_ = nullptr;
    std::map<std::string, Object*> ids_;
    bool live_ = true;
};

}  // namespace engine
