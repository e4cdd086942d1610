#include "platform/scene/Assets.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/LoadContext.h"
#include <filesystem>

namespace engine {
namespace {
std::vector<std::string> g_roots;  // set by the program at start
std::vector<std::pair<std::string, std::string>> g_overrides;
}

void Assets::SetRoots(std::vector<std::string> roots) { g_roots = std::move(roots); }
const std::vector<std::string>& Assets::Roots() { return g_roots; }

void Assets::SetOverride(const std::string& prefix, const std::string& dir) {
    for (auto& o : g_overrides)
        if (o.first == prefix) { o.second = dir; return; }
    g_overrides.emplace_back(prefix, dir);
}

std::string Assets::Resolve(const std::string& path) {
    for (auto& [prefix, dir] : g_overrides)
        if (!dir.empty() && path.rfind(prefix, 0) == 0) {
            std::string f = dir + "/" + path.substr(prefix.size());
            return Files::Exists(f) ? f : "";
        }
    if (!path.empty() && path[0] == '/') return Files::Exists(path) ? path : "";
    for (auto& r : g_roots) {
        std::string f = r + "/" + path;
        if (Files::Exists(f)) return f;
    }
    return "";
}

std::string Assets::StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::map<std::type_index, std::unordered_map<std::string, Assets::Slot>>& Assets::cache() {
    static std::map<std::type_index, std::unordered_map<std::string, Slot>> c;
    return c;
}

int& Assets::faults() {
    static int count = 0;
    return count;
}

void Assets::Clear() {
    cache().clear();
    faults() = 0;
}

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
