#include "platform/scene/FieldReaders.h"
#include <cstdlib>

namespace engine {

bool ReadFloats(const nlohmann::json& v, float* out, size_t n, LoadContext& ctx, const char* what) {
    if (!v.is_array() || v.size() != n) { ctx.error(std::string("expected ") + what + ", got " + JsonKind(v)); return false; }
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) { ctx.error(std::string("expected ") + what + " of numbers"); return false; }
        out[i] = v[i].get<float>();
    }
    return true;
}

void FieldReader<Quat>::read(const nlohmann::json& v, Quat& out, LoadContext& ctx) {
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
            auto hex = [&](size_t i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
            out = {hex(1), hex(3), hex(5), s.size() >= 9 ? hex(7) : 1.0f};
            return;
        }
        ctx.error("expected a colour \"#rrggbb\", got " + JsonKind(v));
        return;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        if (ReadFloats(v, c, v.size(), ctx, "[r, g, b, a]")) out = {c[0], c[1], c[2], c[3]};
        return;
    }
    ctx.error("expected a colour [r, g, b, a] or \"#rrggbb\", got " + JsonKind(v));
}

}  // namespace engine
