#include "platform/scene/Assets.h"
#include "platform/base/Context.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/LoadContext.h"
#include <filesystem>

namespace engine {
namespace {
// The bound context's asset folders; an engine's context takes them from the context
// bound where it is made.
struct Folders {
    std::vector<std::string> roots;  // set by the program at start (a test: its own)
    std::vector<std::pair<std::string, std::string>> overrides;
    static constexpr bool kInherited = true;
};
Folders& folders() { return Context::current().slot<Folders>(); }
}

void Assets::SetRoots(std::vector<std::string> roots) { folders().roots = std::move(roots); }
const std::vector<std::string>& Assets::Roots() { return folders().roots; }

void Assets::SetOverride(const std::string& prefix, const std::string& dir) {
    for (auto& o : folders().overrides)
        if (o.first == prefix) { o.second = dir; return; }
    folders().overrides.emplace_back(prefix, dir);
}

std::string Assets::Resolve(const std::string& path) {
    for (auto& [prefix, dir] : folders().overrides)
        if (!dir.empty() && path.rfind(prefix, 0) == 0) {
            std::string f = dir + "/" + path.substr(prefix.size());
            return Files::Exists(f) ? f : "";
        }
    if (!path.empty() && path[0] == '/') return Files::Exists(path) ? path : "";
    for (auto& r : folders().roots) {
        std::string f = r + "/" + path;
        if (Files::Exists(f)) return f;
    }
    return "";
}

std::string Assets::StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::map<std::type_index, std::unordered_map<std::string, Assets::Slot>>& Assets::cache() {
    // Each simulation its own: two side by side never load into one slot.
    struct Cache {
        std::map<std::type_index, std::unordered_map<std::string, Slot>> slots;
    };
    return Context::current().slot<Cache>().slots;
}

// Destroys the assets, so pointers handed out by Get dangle afterwards; Unload keeps both slots
// and pointers valid.
void Assets::Clear() { cache().clear(); }

void Assets::Unload() {
    for (auto& [type, slots] : cache())
        for (auto& [path, slot] : slots)
            if (slot.unload && slot.asset) slot.unload(slot.asset.get());
}

void Assets::missing(const std::string& path, LoadContext* ctx) {
    if (ctx) ctx->report("missing file \"" + path + "\"");
    else Log::Error("missing file \"" + path + "\"");
}

std::unique_ptr<TextAsset> TextAsset::LoadAsset(const std::string& file, const std::string& name) {
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("cannot read file \"" + file + "\"");
        return nullptr;
    }
    auto t = std::make_unique<TextAsset>();
    t->name = Assets::StemOf(name);
    t->text = std::move(*text);
    return t;
}

}  // namespace engine
