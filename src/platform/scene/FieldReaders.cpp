/*
 * Converts JSON values into field values, checking kind and range before storing. A mismatch is
 * reported through the LoadContext and loading goes on, so one pass can report several bad fields.
 * The scalar readers leave the field at its earlier value on an error, which lets defaults set in
 * code survive. Vectors, rotations and colour lists share ReadFloats, while the Json helpers serve
 * the templates in the header.
 */
#include "platform/scene/FieldReaders.h"
#include <nlohmann/json.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {

void FieldReader<int>::read(const nlohmann::json& v, int& out, LoadContext& ctx) {
    // Checked before the conversion: a value out of range would wrap or be undefined.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Must come before the signed test, which is also true for unsigned values: one above the
    // 64-bit signed range would turn negative there. 3000000000 is refused here, being above
    // 2147483647.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) out = static_cast<int>(v.get<std::uint64_t>());
        else ctx.error("the whole number " + v.dump() + " is too large");
    } else if (v.is_number_integer()) {
        std::int64_t n = v.get<std::int64_t>();
        if (n >= static_cast<std::int64_t>(lo) && n <= static_cast<std::int64_t>(hi)) out = static_cast<int>(n);
        else ctx.error("the whole number " + v.dump() + " is out of range");
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // Written as a negation so that NaN, which fails every comparison, is refused too. After
        // this, 3.0 is stored as 3 and 3.5 is an error.
        if (!(d >= lo && d <= hi)) ctx.error("the number " + v.dump() + " is out of range for a whole number");
        else if (d != std::floor(d)) ctx.error("expected a whole number, got " + v.dump());
        else out = static_cast<int>(d);
    } else ctx.error("expected a whole number, got " + JsonKind(v));
}

void FieldReader<float>::read(const nlohmann::json& v, float& out, LoadContext& ctx) {
    if (!v.is_number()) ctx.error("expected a number, got " + JsonKind(v));
    else if (!std::isfinite(v.get<float>())) ctx.error("the number " + v.dump() + " is out of range");
    else out = v.get<float>();
}

void FieldReader<bool>::read(const nlohmann::json& v, bool& out, LoadContext& ctx) {
    if (v.is_boolean()) out = v.get<bool>();
    else ctx.error("expected true or false, got " + JsonKind(v));
}

void FieldReader<std::string>::read(const nlohmann::json& v, std::string& out, LoadContext& ctx) {
    if (v.is_string()) out = v.get<std::string>();
    else ctx.error("expected a text, got " + JsonKind(v));
}

void FieldReader<char>::read(const nlohmann::json& v, char& out, LoadContext& ctx) {
    // The size counts bytes, so a character that takes two or more in UTF-8 is refused, as is an
    // empty text. A code such as 65 gives 'A'.
    if (v.is_string() && v.get<std::string>().size() == 1) out = v.get<std::string>()[0];
    else if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() < 256) out = static_cast<char>(v.get<std::int64_t>());
    else ctx.error("expected one character, got " + JsonKind(v));
}

// Passes the address of x as the start of an array, so the vector's floats must stay adjacent and
// in this order.
void FieldReader<Vec2>::read(const nlohmann::json& v, Vec2& out, LoadContext& ctx) { ReadFloats(v, &out.x, 2, ctx, "[x, y]"); }
void FieldReader<Vec3>::read(const nlohmann::json& v, Vec3& out, LoadContext& ctx) { ReadFloats(v, &out.x, 3, ctx, "[x, y, z]"); }

long JsonListSize(const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_array()) return static_cast<long>(v.size());
    ctx.error("expected a list, got " + JsonKind(v));
    // Differs from 0 for an empty list: the vector reader clears its field on 0 but leaves it
    // alone on -1.
    return -1;
}

// The reference points into v and the index is not checked, so v must outlive it and i must be
// below JsonListSize.
const nlohmann::json& JsonListItem(const nlohmann::json& v, size_t i) { return v[i]; }

std::optional<std::string> JsonPathText(const nlohmann::json& v, LoadContext& ctx, const char* what) {
    // Null is a deliberate "nothing" and clears the reference or asset, whereas nullopt makes the
    // caller keep the old value.
    if (v.is_null()) return std::string();
    if (v.is_string()) return v.get<std::string>();
    ctx.error(std::string("expected ") + what + ", got " + JsonKind(v));
    return std::nullopt;
}

std::string JsonTextOrEmpty(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : std::string(); }

bool ForEachJsonMember(const nlohmann::json& v, const std::function<void(const std::string&, const nlohmann::json&)>& fn) {
    if (!v.is_object()) return false;
    for (auto it = v.begin(); it != v.end(); ++it) fn(it.key(), it.value());
    return true;
}

bool ReadFloats(const nlohmann::json& v, float* out, size_t n, LoadContext& ctx, const char* what) {
    if (!v.is_array() || v.size() != n) { ctx.error(std::string("expected ") + what + ", got " + JsonKind(v)); return false; }
    // Values are stored as they are read, so an error at the second item leaves the first already
    // written. Callers that want all or nothing read into a local array, as the Quat and Color
    // readers do.
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) { ctx.error(std::string("expected ") + what + " of numbers"); return false; }
        out[i] = v[i].get<float>();
    }
    return true;
}

void FieldReader<Quat>::read(const nlohmann::json& v, Quat& out, LoadContext& ctx) {
    // The length picks the form: four numbers are a quaternion, and anything else must be three
    // angles. Normalizing lets rounded values in the file still give a unit rotation.
    if (v.is_array() && v.size() == 4) {
        float q[4];
        if (ReadFloats(v, q, 4, ctx, "[x, y, z, w]")) out = Quat{q[0], q[1], q[2], q[3]}.normalized();
        return;
    }
    float e[3];
    if (ReadFloats(v, e, 3, ctx, "Euler angles [x, y, z]")) out = Quat::euler(e[0], e[1], e[2]);
}

void FieldReader<Color>::read(const nlohmann::json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() >= 7 && s[0] == '#') {
            // Two hex digits map 0..255 to 0..1: "#ff8000" gives 1, about 0.502 and 0, with alpha
            // 1 as no fourth pair follows.
            auto hex = [&](size_t i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
            out = {hex(1), hex(3), hex(5), s.size() >= 9 ? hex(7) : 1.0f};
            return;
        }
        ctx.error("expected a colour \"#rrggbb\", got " + JsonKind(v));
        return;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starts at ones so that a three-number colour keeps alpha 1.
        float c[4] = {1, 1, 1, 1};
        if (ReadFloats(v, c, v.size(), ctx, "[r, g, b, a]")) out = {c[0], c[1], c[2], c[3]};
        return;
    }
    ctx.error("expected a colour [r, g, b, a] or \"#rrggbb\", got " + JsonKind(v));
}

}  // namespace engine
