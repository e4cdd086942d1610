/*
 * Builds a mixer from JSON text and works out the levels of its group tree. Parse checks the
 * groups, links and bindings before it hands out a mixer, so the group indices kept as parents and
 * in parameters stay valid afterwards. Gains are not cached: groupGain walks from a group up to
 * its root on each call. Setting a parameter writes the bound group's volume and then tells the
 * listening systems, which refresh the voices routed here.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/JsonAssetReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

// NaN would pass through std::clamp unchanged, so both callers turn it away first. 35 dB is held
// as 20, and -200 dB as -80.
float clampDb(float dB) { return std::clamp(dB, AudioMixer::kSilentDb, AudioMixer::kMaxDb); }

// Reads a volume that must be a number.
bool readDb(const json& value, float& out) {
    if (!value.is_number()) return false;
    double d = value.get<double>();
    if (std::isnan(d)) return false;
    out = clampDb(static_cast<float>(d));
    return true;
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
    auto text = JsonAssetReader("audio mixer", path).readFile(path);
    return text ? Parse(*text, path) : nullptr;
}

std::unique_ptr<AudioMixer> AudioMixer::LoadAsset(const std::string& file, const std::string& name) {
    auto mixer = Load(file);
    // Renamed only after parsing, so errors in the file name its resolved path while later
    // messages name the asset.
    if (mixer) mixer->name_ = name;
    return mixer;
}

std::unique_ptr<AudioMixer> AudioMixer::Parse(const std::string& text, const std::string& sourceName) {
    JsonAssetReader r("audio mixer", sourceName);
    const json* docp = r.object(text);
    if (!docp || !r.knownKeys(*docp, {"groups", "parents", "volumes", "parameters"})) return nullptr;
    const json& doc = *docp;

    std::unique_ptr<AudioMixer> mixer(new AudioMixer(sourceName));
    // A missing key gives a null value, which fails the array test below just as a wrong type
    // does.
    const json& groups = doc.contains("groups") ? doc["groups"] : json();
    if (!groups.is_array() || groups.empty()) return r.wrong(groups, "", "\"groups\" must be a list of at least one name");
    for (const json& g : groups) {
        if (!g.is_string()) return r.wrong(g, "", "\"groups\" must hold names");
        std::string name = g.get<std::string>();
        // findGroup returns the first match, so a second group of the same name could never be
        // reached.
        if (mixer->findGroup(name) >= 0) return r.fail("", "group \"" + name + "\" is listed twice");
        // Each group starts as a root at 0 dB. Parents are linked only when all the groups are
        // known, so the listing order does not matter.
        mixer->groups_.push_back({name, -1, 0.0f});
    }

    // An absent section becomes an empty object, so its loop below simply runs zero times. A value
    // of the wrong type is still copied out, for the error to show.
    auto objectOrEmpty = [&](const char* key, json& out) {
        if (!doc.contains(key)) { out = json::object(); return true; }
        out = doc[key];
        return out.is_object();
    };
    json parents, volumes, parameters;
    if (!objectOrEmpty("parents", parents)) return r.wrong(parents, "", "\"parents\" must map group names to group names");
    if (!objectOrEmpty("volumes", volumes)) return r.wrong(volumes, "", "\"volumes\" must map group names to decibels");
    if (!objectOrEmpty("parameters", parameters)) return r.wrong(parameters, "", "\"parameters\" must be an object");

    for (auto it = parents.begin(); it != parents.end(); ++it) {
        int child = mixer->findGroup(it.key());
        if (child < 0) return r.fail("", "\"parents\" names unknown group \"" + it.key() + "\"");
        if (!it->is_string()) return r.wrong(*it, "", "parent of \"" + it.key() + "\" must be a group name");
        int parent = mixer->findGroup(it->get<std::string>());
        if (parent < 0) return r.fail("", "parent of \"" + it.key() + "\" is unknown group \"" + it->get<std::string>() + "\"");
        mixer->groups_[child].parent = parent;
    }
    // A cycle would make every gain along it undefined.
    for (int g = 0; g < mixer->groupCount(); ++g) {
        // In a tree of N groups no group has more than N - 1 ancestors, so more than N steps prove
        // a loop. With A under B and B under A, N is 2 and the third step reports it. groupGain
        // follows the same links without a limit and would never return on a loop.
        int steps = 0;
        for (int p = mixer->groups_[g].parent; p >= 0; p = mixer->groups_[p].parent)
            if (++steps > mixer->groupCount()) return r.fail("", "group \"" + mixer->groups_[g].name + "\" is its own ancestor");
    }
    // Must run before the parameters, whose optional value overwrites the volume set here: Music
    // at -6 with a parameter value of -3 ends at -3.
    for (auto it = volumes.begin(); it != volumes.end(); ++it) {
        int g = mixer->findGroup(it.key());
        if (g < 0) return r.fail("", "\"volumes\" names unknown group \"" + it.key() + "\"");
        if (!readDb(*it, mixer->groups_[g].volumeDb)) return r.wrong(*it, "", "volume of \"" + it.key() + "\" must be a number of decibels");
    }
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        const json& p = *it;
        std::string at = "parameter \"" + it.key() + "\"";
        if (!p.is_object()) return r.wrong(p, at, "expected an object {\"group\", \"value\"}");
        if (!r.knownKeys(p, {"group", "value"}, at)) return nullptr;
        if (!p.contains("group") || !p["group"].is_string()) return r.fail(at, "needs a \"group\" name");
        int g = mixer->findGroup(p["group"].get<std::string>());
        if (g < 0) return r.fail(at, "bound to unknown group \"" + p["group"].get<std::string>() + "\"");
        if (p.contains("value") && !readDb(p["value"], mixer->groups_[g].volumeDb))
            return r.wrong(p["value"], at, "\"value\" must be a number of decibels");
        mixer->parameters_.push_back({it.key(), g});
    }
    return mixer;
}

float AudioMixer::DbToGain(float dB) {
    // The formula alone would give 0.0001 at -80 dB; this makes it exactly 0. Otherwise -6 dB
    // gives about 0.501, 0 dB gives 1 and 20 dB gives 10, the largest gain of one group.
    if (std::isnan(dB) || dB <= kSilentDb) return 0.0f;
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

AudioMixer::~AudioMixer() {
    // Copy first: each system removes itself from the list.
    for (AudioSystem* system : std::vector<AudioSystem*>(listeners_)) system->onMixerDestroyed(*this);
}

int AudioMixer::findGroup(std::string_view group) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == group) return static_cast<int>(i);
    return -1;
}

float AudioMixer::groupGain(int group) const {
    float gain = 1.0f;
    // Music at -6 dB under Master at -6 dB gives about 0.501 * 0.501 = 0.251. One silent ancestor
    // makes the whole product 0, and a negative index gives 1.
    for (int g = group; g >= 0; g = groups_.at(g).parent) gain *= DbToGain(groups_[g].volumeDb);
    return gain;
}

const AudioMixer::Parameter* AudioMixer::findParameter(std::string_view parameter) const {
    for (const Parameter& p : parameters_)
        if (p.name == parameter) return &p;
    return nullptr;
}

bool AudioMixer::setFloat(const std::string& parameter, float dB) {
    const Parameter* p = findParameter(parameter);
    if (!p || std::isnan(dB)) return false;
    groups_[p->group].volumeDb = clampDb(dB);
    // onMixerChanged leaves the listener list alone, so no copy is needed here, unlike in the
    // destructor.
    for (AudioSystem* system : listeners_) system->onMixerChanged(*this);
    return true;
}

bool AudioMixer::getFloat(const std::string& parameter, float* dB) const {
    const Parameter* p = findParameter(parameter);
    if (!p) return false;
    // A null pointer only asks whether the parameter exists. The value is the held one: after
    // setting 30 dB this reads 20.
    if (dB) *dB = groups_[p->group].volumeDb;
    return true;
}

}  // namespace engine
