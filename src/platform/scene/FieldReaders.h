#pragma once
// How a JSON value of the scene data becomes a field's value. One FieldReader
// specialisation per kind of field; other modules add theirs (sprites, meshes, sounds)
// by specialising FieldReader or by giving an asset type a static LoadAsset.
#include "platform/base/JsonAssetReader.h"
#include "platform/base/Math.h"
#include "platform/scene/Assets.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Ref.h"
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

template <class U> struct FieldReader;  // unsupported field types fail to compile

template <class U> void ReadField(const nlohmann::json& v, U& out, LoadContext& ctx) {
    FieldReader<U>::read(v, out, ctx);
}

template <> struct FieldReader<int> {
    static void read(const nlohmann::json& v, int& out, LoadContext& ctx) {
        // Checked before the conversion: a value out of range would wrap or be undefined.
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) out = static_cast<int>(v.get<std::uint64_t>());
            else ctx.error("the whole number " + v.dump() + " is too large");
        } else if (v.is_number_integer()) {
            std::int64_t n = v.get<std::int64_t>();
            if (n >= static_cast<std::int64_t>(lo) && n <= static_cast<std::int64_t>(hi)) out = static_cast<int>(n);
            else ctx.error("the whole number " + v.dump() + " is out of range");
        } else if (v.is_number_float()) {
            double d = v.get<double>();
            if (!(d >= lo && d <= hi)) ctx.error("the number " + v.dump() + " is out of range for a whole number");
            else if (d != std::floor(d)) ctx.error("expected a whole number, got " + v.dump());
            else out = static_cast<int>(d);
        } else ctx.error("expected a whole number, got " + JsonKind(v));
    }
};
template <> struct FieldReader<float> {
    static void read(const nlohmann::json& v, float& out, LoadContext& ctx) {
        if (!v.is_number()) ctx.error("expected a number, got " + JsonKind(v));
        else if (!std::isfinite(v.get<float>())) ctx.error("the number " + v.dump() + " is out of range");
        else out = v.get<float>();
    }
};
template <> struct FieldReader<bool> {
    static void read(const nlohmann::json& v, bool& out, LoadContext& ctx) {
        if (v.is_boolean()) out = v.get<bool>();
        else ctx.error("expected true or false, got " + JsonKind(v));
    }
};
template <> struct FieldReader<std::string> {
    static void read(const nlohmann::json& v, std::string& out, LoadContext& ctx) {
        if (v.is_string()) out = v.get<std::string>();
        else ctx.error("expected a text, got " + JsonKind(v));
    }
};
// One character: a text of length one, or a character code.
template <> struct FieldReader<char> {
    static void read(const nlohmann::json& v, char& out, LoadContext& ctx) {
        if (v.is_string() && v.get<std::string>().size() == 1) out = v.get<std::string>()[0];
        else if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() < 256) out = static_cast<char>(v.get<std::int64_t>());
        else ctx.error("expected one character, got " + JsonKind(v));
    }
};

bool ReadFloats(const nlohmann::json& v, float* out, size_t n, LoadContext& ctx, const char* what);

template <> struct FieldReader<Vec2> {
    static void read(const nlohmann::json& v, Vec2& out, LoadContext& ctx) { ReadFloats(v, &out.x, 2, ctx, "[x, y]"); }
};
template <> struct FieldReader<Vec3> {
    static void read(const nlohmann::json& v, Vec3& out, LoadContext& ctx) { ReadFloats(v, &out.x, 3, ctx, "[x, y, z]"); }
};
// A rotation: Euler angles in degrees [x, y, z], or a quaternion [x, y, z, w].
template <> struct FieldReader<Quat> {
    static void read(const nlohmann::json& v, Quat& out, LoadContext& ctx);
};
// A colour: [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
template <> struct FieldReader<Color> {
    static void read(const nlohmann::json& v, Color& out, LoadContext& ctx);
};

template <class U> struct FieldReader<std::vector<U>> {
    static void read(const nlohmann::json& v, std::vector<U>& out, LoadContext& ctx) {
        if (!v.is_array()) { ctx.error("expected a list, got " + JsonKind(v)); return; }
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) ReadField(v[i], out[i], ctx);
    }
};

// A reference to an object (Ref<Object>) or to a component of it (Ref<Image>): resolved
// after every object of the file exists.
template <class T> struct FieldReader<Ref<T>> {
    static void read(const nlohmann::json& v, Ref<T>& out, LoadContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) { out = nullptr; return; }
        if (!v.is_string()) { ctx.error("expected a reference (a path, \"#id\" or \"tag:Name\"), got " + JsonKind(v)); return; }
        std::string ref = v.get<std::string>();
        ctx.defer([&out, ref](LoadContext& c) {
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
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) { out = nullptr; return; }
        if (!v.is_string()) { ctx.error("expected an asset path, got " + JsonKind(v)); return; }
        out = Assets::Get<T>(v.get<std::string>(), &ctx);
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
