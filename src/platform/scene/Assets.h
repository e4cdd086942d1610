#pragma once
// Authored and generated data by path ("sprites/x.png", "templates/Hero.json"),
// loaded once and kept for the run. An asset type T offers
//   static std::unique_ptr<T> LoadAsset(const std::string& file, const std::string& name);
// and may offer static std::string NormalizePath(const std::string&) for short names, and
// void unload() const to let go of what it can read again (a picture's pixels).
#include <concepts>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class LoadContext;

template <class T>
concept IsAsset = requires(const std::string& p) {
    { T::LoadAsset(p, p) } -> std::same_as<std::unique_ptr<T>>;
};

class Assets {
public:
    // Folders searched in order (none until the program sets them).
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& Roots();
    // Paths that start with `prefix` ("levels/") are looked up in `dir` instead; "" ends that.
    static void SetOverride(const std::string& prefix, const std::string& dir);
    // The file for a path, or "" when no folder has it.
    static std::string Resolve(const std::string& path);
    // The file's stem: "sprites/icons/w1/Square.png" -> "Square".
    static std::string StemOf(const std::string& path);

    template <class T>
        requires IsAsset<T>
    static T* Get(std::string path, LoadContext* ctx = nullptr) {
        if constexpr (requires { T::NormalizePath(path); }) path = T::NormalizePath(path);
        auto& slot = cache()[std::type_index(typeid(T))][path];
        if (!slot.loaded) {
            slot.loaded = true;
            std::string file = Resolve(path);
            if (file.empty()) missing(path, ctx);
            else if (auto a = T::LoadAsset(file, path)) slot.asset = std::shared_ptr<void>(a.release(), [](void* p) { delete static_cast<T*>(p); });
            else ++faults();
            if constexpr (requires(const T& t) { t.unload(); })
                slot.unload = [](const void* p) { static_cast<const T*>(p)->unload(); };
        }
        return static_cast<T*>(slot.asset.get());
    }
    // Files found but not read (each said in its own error line) since the last Clear: the
    // engine ends a run that met one, as it does for faults in the scene data.
    static int Faults() { return faults(); }
    // Forgets every loaded asset (between tests).
    static void Clear();
    // Every loaded asset that can read its data again lets it go (the scene manager calls
    // this when a scene goes: what the next one draws is read again on its first draw).
    static void Unload();

private:
    struct Slot {
        bool loaded = false;
        std::shared_ptr<void> asset;
        void (*unload)(const void*) = nullptr;
    };
    static std::map<std::type_index, std::unordered_map<std::string, Slot>>& cache();
    static void missing(const std::string& path, LoadContext* ctx);
    static int& faults();
};

// A text file, such as a world file.
struct TextAsset {
    std::string name;
    std::string text;
    static std::unique_ptr<TextAsset> LoadAsset(const std::string& file, const std::string& name);
};

}  // namespace engine
