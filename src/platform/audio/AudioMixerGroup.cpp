/*
 * Turns the mixer and group text of scene data into a mixer pointer and a checked group name,
 * leaving the field empty whenever a step fails.
 */
#include "platform/audio/AudioMixerGroup.h"
#include <nlohmann/json.hpp>

namespace engine {

void FieldReader<AudioMixerGroup>::read(const nlohmann::json& v, AudioMixerGroup& out, LoadContext& ctx) {
    out = {};
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return;
    const std::string text = v.is_string() ? v.get<std::string>() : std::string();
    // The last '#' splits the text, so a path may contain one: "a#b.json#Music" gives "a#b.json"
    // and "Music". A '#' at either end is refused.
    const size_t hash = text.rfind('#');
    if (!v.is_string() || hash == std::string::npos || hash == 0 || hash + 1 == text.size()) {
        ctx.error("expected a mixer group \"mixers/Name.json#Group\", got " +
                  (v.is_string() ? "\"" + text + "\"" : JsonKind(v)));
        return;
    }
    AudioMixer* mixer = Assets::Get<AudioMixer>(text.substr(0, hash), &ctx);
    if (!mixer) return;
    std::string group = text.substr(hash + 1);
    if (mixer->findGroup(group) < 0) {
        ctx.error("the mixer \"" + text.substr(0, hash) + "\" has no group \"" + group + "\"");
        return;
    }
    out.mixer = mixer;
    out.name = std::move(group);
}

}  // namespace engine
