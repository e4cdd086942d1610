#pragma once
// A group of a mixer asset that a source plays into. In scene data it is written
// "mixers/Main.json#Music": the mixer's asset path, '#', the group's name.
#include "platform/audio/AudioMixer.h"
#include "platform/scene/FieldReaders.h"
#include <string>

namespace engine {

struct AudioMixerGroup {
    AudioMixer* mixer = nullptr;  // null: straight into the mix
    std::string name;

    explicit operator bool() const { return mixer != nullptr; }
    bool operator==(const AudioMixerGroup&) const = default;
};

// An empty text or null leaves the group empty. A missing mixer file is reported and the
// group stays empty; an unknown group of a mixer that loaded is a fault of the data.
template <> struct FieldReader<AudioMixerGroup> {
    static void read(const nlohmann::json& v, AudioMixerGroup& out, LoadContext& ctx) {
        out = {};
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return;
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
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
};

}  // namespace engine
