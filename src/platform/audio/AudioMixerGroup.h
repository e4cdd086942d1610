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
    static void read(const nlohmann::json& v, AudioMixerGroup& out, LoadContext& ctx);
};

}  // namespace engine
