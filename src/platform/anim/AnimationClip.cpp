#include "platform/anim/AnimationClip.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include <nlohmann/json.hpp>
#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

bool readVec3(const json& v, Vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& c : v)
        if (!c.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::LoadAsset(const std::string& file, const std::string& name) {
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("animation clip " + name + ": cannot read file");
        return nullptr;
    }
    return Parse(*text, name);
}

std::unique_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& sourceName) {
    auto fail = [&](const std::string& what) {
        Log::Error("animation clip " + sourceName + ": " + what);
        return std::unique_ptr<AnimationClip>();
    };
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_object()) return fail("expected an object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "length" && it.key() != "loop" && it.key() != "curves") return fail("unknown key \"" + it.key() + "\"");

    auto clip = std::make_unique<AnimationClip>();
    clip->name_ = sourceName;
    if (!doc.contains("length") || !doc["length"].is_number() || !(doc["length"].get<float>() >= 0))
        return fail("\"length\" must be a number of seconds, 0 or more");
    clip->length_ = doc["length"].get<float>();
    if (doc.contains("loop")) {
        if (!doc["loop"].is_boolean()) return fail("\"loop\" must be true or false");
        clip->loop_ = doc["loop"].get<bool>();
    }
    const json curves = doc.contains("curves") ? doc["curves"] : json::array();
    if (!curves.is_array()) return fail("\"curves\" must be a list");

    for (size_t i = 0; i < curves.size(); ++i) {
        const json& c = curves[i];
        std::string at = "curve " + std::to_string(i);
        if (!c.is_object()) return fail(at + ": expected an object");
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "path" && it.key() != "property" && it.key() != "keys") return fail(at + ": unknown key \"" + it.key() + "\"");
        if (!c.contains("path") || !c["path"].is_string()) return fail(at + ": \"path\" must be a text");
        at += " (" + c["path"].get<std::string>() + ")";
        AnimatedProperty property{};
        if (!c.contains("property") || !c["property"].is_string() || !AnimationCurve::ParseProperty(c["property"].get<std::string>(), property))
            return fail(at + ": \"property\" must be localPosition, localRotation or localScale");
        if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) return fail(at + ": \"keys\" must be a list of at least one key");
        std::vector<Keyframe> keys;
        for (const json& k : c["keys"]) {
            Keyframe key;
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !readVec3(k[1], key.value))
                return fail(at + ": a key must be [time, [x, y, z]]");
            key.time = k[0].get<float>();
            if (!(key.time >= 0 && key.time <= clip->length_)) return fail(at + ": key time " + k[0].dump() + " is outside 0 to the length");
            if (!keys.empty() && key.time < keys.back().time) return fail(at + ": keys must be in time order");
            keys.push_back(key);
        }
        clip->curves_.emplace_back(c["path"].get<std::string>(), property, std::move(keys));
    }
    return clip;
}

float AnimationClip::WrapTime(double playTime) const {
    if (length_ <= 0 || !(playTime > 0)) return 0;
    if (loop_) return static_cast<float>(std::fmod(playTime, static_cast<double>(length_)));
    return playTime >= length_ ? length_ : static_cast<float>(playTime);
}

}  // namespace engine
