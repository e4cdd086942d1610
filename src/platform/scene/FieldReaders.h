#pragma once
// How a JSON value of the scene data becomes a field's value. One FieldReader
// specialisation per kind of field; other modules add theirs (sprites, meshes, sounds)
// by specialising FieldReader or by giving an asset type a static LoadAsset.
#include "platform/base/JsonAssetReader.h"
#include "platform/base/Math.h"
#include "platform/scene/Assets.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Ref.h"
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

template <class U> struct FieldReader;  // unsupported field types fail to compile

template <class U> void ReadField(const nlohmann::json& v, U& out, LoadContext& ctx) {
    FieldReader<U>::read(v, out, ctx);
}

// The readers of plain values; defined in FieldReaders.cpp, where the JSON library is whole.
template <> struct FieldReader<int> {
    static void read(const nlohmann::json& v, int& out, LoadContext& ctx);
};
template <> struct FieldReader<float> {
    static void read(const nlohmann::json& v, float& out, LoadContext& ctx);
};
template <> struct FieldReader<bool> {
    static void read(const nlohmann::json& v, bool& out, LoadContext& ctx);
};
template <> struct FieldReader<std::string> {
    static void read(const nlohmann::json& v, std::string& out, LoadContext& ctx);
};
// One character: a text of length one, or a character code.
template <> struct FieldReader<char> {
    static void read(const nlohmann::json& v, char& out, LoadContext& ctx);
};

bool ReadFloats(const nlohmann::json& v, float* out, size_t n, LoadContext& ctx, const char* what);

template <> struct FieldReader<Vec2> {
    static void read(const nlohmann::json& v, Vec2& out, LoadContext& ctx);
};
template <> struct FieldReader<Vec3> {
    static void read(const nlohmann::json& v, Vec3& out, LoadContext& ctx);
};
// A rotation: Euler angles in degrees [x, y, z], or a quaternion [x, y, z, w].
template <> struct FieldReader<Quat> {
    static void read(const nlohmann::json& v, Quat& out, LoadContext& ctx);
};
// A colour: [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
template <> struct FieldReader<Color> {
    static void read(const nlohmann::json& v, Color& out, LoadContext& ctx);
};

// The pieces the templates below need, out of line so that this header can do with the
// JSON library's declarations alone.
// The length of a list, or -1 after "expected a list, got ...".
long JsonListSize(const nlohmann::json& v, LoadContext& ctx);
const nlohmann::json& JsonListItem(const nlohmann::json& v, size_t i);
// The text of a path or reference: "" for null or an empty text; nullopt after
// "expected <what>, got ..." for anything else.
std::optional<std::string> JsonPathText(const nlohmann::json& v, LoadContext& ctx, const char* what);
// The text when v is one, else "".
std::string JsonTextOrEmpty(const nlohmann::json& v);
// Calls fn for each member of an object; false (and no call) when v is not an object.
bool ForEachJsonMember(const nlohmann::json& v, const std::function<void(const std::string& key, const nlohmann::json& value)>& fn);

template <class U> struct FieldReader<std::vector<U>> {
    static void read(const nlohmann::json& v, std::vector<U>& out, LoadContext& ctx) {
        long n = JsonListSize(v, ctx);
        if (n < 0) return;
        out.clear();
        out.resize(static_cast<size_t>(n));
        for (size_t i = 0; i < out.size(); ++i) ReadField(JsonListItem(v, i), out[i], ctx);
    }
};

// A reference to an object (Ref<Object>) or to a component of it (Ref<Image>): resolved
// after every object of the file exists.
template <class T> struct FieldReader<Ref<T>> {
    static void read(const nlohmann::json& v, Ref<T>& out, LoadContext& ctx) {
        std::optional<std::string> text = JsonPathText(v, ctx, "a reference (a path, \"#id\" or \"tag:Name\")");
        if (!text) return;
        if (text->empty()) { out = nullptr; return; }
        ctx.defer([&out, ref = *text](LoadContext& c) {
            if (!c.live() && ref.rfind("tag:", 0) == 0) return;
            Object* o = c.resolve(ref);
            if (!o) { c.error("nothing matches the reference \"" + ref + "\""); return; }
            if constexpr (std::is_same_v<T, Object>) out = o;
            else {
                T* comp = o->GetComponent<T>();
                if (!comp) { c.error("the object \"" + o->path() + "\" has no component of the referenced kind"); return; }
                out = comp;
            }
        });
    }
};

// Assets (templates, sprites, meshes, sounds, text files): a path below the asset folders.
template <class T>
    requires IsAsset<T>
struct FieldReader<T*> {
    static void read(const nlohmann::json& v, T*& out, LoadContext& ctx) {
        std::optional<std::string> path = JsonPathText(v, ctx, "an asset path");
        if (!path) return;
        out = path->empty() ? nullptr : Assets::Get<T>(*path, &ctx);
    }
};

template <class T>
    requires IsAsset<T>
struct FieldReader<const T*> {
    static void read(const nlohmann::json& v, const T*& out, LoadContext& ctx) {
        T* p = nullptr;
        FieldReader<T*>::read(v, p, ctx);
        out = p;
    }
};

}  // namespace engine
