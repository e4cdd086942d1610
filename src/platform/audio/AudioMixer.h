#pragma once
// A tree of mixer groups, each with a volume in decibels, and named float parameters
// bound to group volumes. A group's gain is the product of the gains along its parents,
// so a root group ("Master") sets the level of everything routed below it.
//
// Asset form (JSON):
//   {
//     "groups":     ["Master", "Music", "Effects"],          names, unique, at least one
//     "parents":    {"Music": "Master", "Effects": "Master"},  optional; groups without one are roots
//     "volumes":    {"Music": -6},                            optional authored volumes in dB, default 0
//     "parameters": {"Master": {"group": "Master", "value": 0}}
//   }
// A parameter reads and writes its group's volume; its optional "value" replaces the
// authored volume. Volumes are held in [-80, +20] dB; -80 dB and below is silence.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Null after one error line naming the source and the fault.
    static std::unique_ptr<AudioMixer> Load(const std::string& path);
    static std::unique_ptr<AudioMixer> LoadAsset(const std::string& file, const std::string& name);
    static std::unique_ptr<AudioMixer> Parse(const std::string& json, const std::string& sourceName);

    // 0 dB is unity; kSilentDb and below give exactly 0.
    static float DbToGain(float dB);

    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    int groupCount() const { return static_cast<int>(groups_.size()); }
    int findGroup(std::string_view group) const;  // -1 when there is none
    const std::string& groupName(int group) const { return groups_.at(group).name; }
    int groupParent(int group) const { return groups_.at(group).parent; }  // -1 for a root
    float groupVolumeDb(int group) const { return groups_.at(group).volumeDb; }
    float groupGain(int group) const;

    // False for an unknown parameter or a NaN value; voices routed here follow at once.
    bool setFloat(const std::string& parameter, float dB);
    bool getFloat(const std::string& parameter, float* dB) const;

private:
    friend class AudioSystem;
    struct Group {
        std::string name;
        int parent = -1;
        float volumeDb = 0.0f;
    };
    struct Parameter {
        std::string name;
        int group = -1;
    };
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const Parameter* findParameter(std::string_view parameter) const;

    std::string name_;
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
    // Systems with voices routed into this mixer, told of changes and of its end.
    std::vector<AudioSystem*> listeners_;
};

}  // namespace engine
