/*
 * Builds a clip from JSON and maps playing time to clip time. Parse checks the document from the
 * top down and returns null at the first fault, so a half-read clip never gets out. The length is
 * read before the curves because every key time is checked against it. Animator passes its growing
 * state time through WrapTime before it samples the clip.
 */
#include "platform/anim/AnimationClip.h"
#include "platform/base/JsonAssetReader.h"
#include <nlohmann/json.hpp>
#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

// Finiteness is tested after the conversion to float, since a number that fits a double can still
// be too big for a float.
bool readVec3(const json& v, Vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& c : v)
        if (!c.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::LoadAsset(const std::string& file, const std::string& name) {
    auto text = JsonAssetReader("animation clip", name).readFile(file);
    return text ? Parse(*text, name) : nullptr;
}

std::unique_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& sourceName) {
    JsonAssetReader r("animation clip", sourceName);
    const json* doc = r.object(text);
    if (!doc || !r.knownKeys(*doc, {"length", "loop", "curves"})) return nullptr;

    auto clip = std::make_unique<AnimationClip>();
    clip->name_ = sourceName;
    const json* length = doc->contains("length") ? &(*doc)["length"] : nullptr;
    if (!length) return r.fail("", "\"length\" must be a number of seconds, 0 or more");
    if (!length->is_number() || !(length->get<float>() >= 0))
        return r.wrong(*length, "", "\"length\" must be a number of seconds, 0 or more");
    clip->length_ = length->get<float>();
    if (doc->contains("loop")) {
        const json& loop = (*doc)["loop"];
        if (!loop.is_boolean()) return r.wrong(loop, "", "\"loop\" must be true or false");
        clip->loop_ = loop.get<bool>();
    }
    // A clip without "curves" is valid and simply has nothing to move.
    const json curves = doc->contains("curves") ? (*doc)["curves"] : json::array();
    if (!curves.is_array()) return r.wrong(curves, "", "\"curves\" must be a list");

    for (size_t i = 0; i < curves.size(); ++i) {
        const json& c = curves[i];
        std::string at = "curve " + std::to_string(i);
        if (!c.is_object()) return r.wrong(c, at, "expected an object");
        if (!r.knownKeys(c, {"path", "property", "keys"}, at)) return nullptr;
        if (!c.contains("path") || !c["path"].is_string()) return r.fail(at, "\"path\" must be a text");
        // Once the path is known it joins the location text, so later faults read like "curve 2
        // (Model/Body)".
        at += " (" + c["path"].get<std::string>() + ")";
        AnimatedProperty property{};
        if (!c.contains("property") || !c["property"].is_string() || !AnimationCurve::ParseProperty(c["property"].get<std::string>(), property))
            return r.fail(at, "\"property\" must be localPosition, localRotation or localScale");
        if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) return r.fail(at, "\"keys\" must be a list of at least one key");
        std::vector<Keyframe> keys;
        for (const json& k : c["keys"]) {
            Keyframe key;
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !readVec3(k[1], key.value))
                return r.wrong(k, at, "a key must be [time, [x, y, z]]");
            key.time = k[0].get<float>();
            // Both ends are allowed: with length 0.6, keys at 0 and 0.6 pass and one at 0.7 fails.
            if (!(key.time >= 0 && key.time <= clip->length_)) return r.fail(at, "key time " + k[0].dump() + " is outside 0 to the length");
            // Evaluate searches the keys by halving and needs them sorted. Equal times are allowed
            // and make the value jump at that moment.
            if (!keys.empty() && key.time < keys.back().time) return r.fail(at, "keys must be in time order");
            keys.push_back(key);
        }
        clip->curves_.emplace_back(c["path"].get<std::string>(), property, std::move(keys));
    }
    return clip;
}

// With length 0.6 and a play time of 1.5, a looping clip gives about 0.3 and any other clip gives
// 0.6. A looping clip at exactly its length is back at 0. The negated test also sends NaN to 0,
// and the remainder is taken in double so that long playing times keep their precision.
float AnimationClip::WrapTime(double playTime) const {
    if (length_ <= 0 || !(playTime > 0)) return 0;
    if (loop_) return static_cast<float>(std::fmod(playTime, static_cast<double>(length_)));
    return playTime >= length_ ? length_ : static_cast<float>(playTime);
}

}  // namespace engine
