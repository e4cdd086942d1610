/*
 * Reads a state machine from JSON and decides which transition fires. Parse goes through
 * parameters, states, default state and transitions in that order, because the later parts name
 * the earlier ones and are resolved to indices on the spot. Any fault returns null instead of a
 * partial controller. NextState changes nothing here: the current state, time and parameter values
 * come from the caller, so several animators can run on one controller.
 */
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/JsonAssetReader.h"
#include "platform/scene/Assets.h"
#include <nlohmann/json.hpp>
#include <cmath>

namespace engine {
using nlohmann::json;

float AnimatorController::State::clipLength() const {
    return clip ? clip->length() : 0.0f;
}

// The seconds one pass takes: a 0.6 s clip at speed 2 lasts 0.3 s. At speed 0 the division is
// avoided and the plain clip length is given.
float AnimatorController::State::length() const {
    return speed > 0 ? clipLength() / speed : clipLength();
}

std::unique_ptr<AnimatorController> AnimatorController::LoadAsset(const std::string& file, const std::string& name) {
    auto text = JsonAssetReader("animator controller", name).readFile(file);
    return text ? Parse(*text, name) : nullptr;
}

std::unique_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& sourceName) {
    JsonAssetReader r("animator controller", sourceName);
    const json* docp = r.object(text);
    if (!docp || !r.knownKeys(*docp, {"parameters", "defaultState", "states", "transitions"})) return nullptr;
    const json& doc = *docp;

    std::unique_ptr<AnimatorController> c(new AnimatorController());
    c->name_ = sourceName;

    const json params = doc.contains("parameters") ? doc["parameters"] : json::object();
    if (!params.is_object()) return r.wrong(params, "", "\"parameters\" must map names to true or false");
    // The JSON object is walked in key order, not in the order of the file, so the parameter
    // indices follow the sorted names.
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (!it->is_boolean()) return r.wrong(*it, "", "parameter \"" + it.key() + "\" must default to true or false");
        c->parameters_.push_back({it.key(), it->get<bool>()});
    }

    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        return r.fail("", "\"states\" must be a list of at least one state");
    for (const json& s : doc["states"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
            return r.fail("", "each state needs a \"name\"");
        State state;
        state.name = s["name"].get<std::string>();
        std::string at = "state \"" + state.name + "\"";
        if (!r.knownKeys(s, {"name", "clip", "speed"}, at)) return nullptr;
        if (state.name == "Any") return r.fail("", "\"Any\" is kept for transitions from every state");
        // Only the states read so far are searched, so it is the second of two equal names that
        // fails. Names must be unique because transitions and the default state refer to them.
        if (c->findState(state.name) >= 0) return r.fail("", at + " is listed twice");
        if (s.contains("speed")) {
            if (!s["speed"].is_number() || !(s["speed"].get<float>() >= 0) || !std::isfinite(s["speed"].get<float>()))
                return r.wrong(s["speed"], at, "\"speed\" must be a number, 0 or more");
            state.speed = s["speed"].get<float>();
        }
        if (s.contains("clip")) {
            if (!s["clip"].is_string()) return r.wrong(s["clip"], at, "\"clip\" must be an asset path");
            std::string path = s["clip"].get<std::string>();
            // An empty path is passed over without a lookup or an error. A state with a null clip
            // is valid: its length is 0 and Animator treats it as played through.
            if (!path.empty()) {
                state.clip = Assets::Get<AnimationClip>(path);
                // Missing files are survived; a file that is there and broken is a fault.
                if (!state.clip && !Assets::Resolve(path).empty()) return r.fail(at, "clip \"" + path + "\" cannot be read");
            }
        }
        c->states_.push_back(std::move(state));
    }

    if (doc.contains("defaultState")) {
        if (!doc["defaultState"].is_string()) return r.wrong(doc["defaultState"], "", "\"defaultState\" must be a state name");
        // This has to wait until all states are stored, so the default may be any state in the
        // list, not just an early one.
        c->defaultState_ = c->findState(doc["defaultState"].get<std::string>());
        if (c->defaultState_ < 0) return r.fail("", "\"defaultState\" names no state: \"" + doc["defaultState"].get<std::string>() + "\"");
    }

    const json transitions = doc.contains("transitions") ? doc["transitions"] : json::array();
    if (!transitions.is_array()) return r.wrong(transitions, "", "\"transitions\" must be a list");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const json& t = transitions[i];
        std::string at = "transition " + std::to_string(i);
        if (!t.is_object()) return r.wrong(t, at, "expected an object");
        if (!r.knownKeys(t, {"from", "to", "conditions", "hasExitTime", "exitTime"}, at)) return nullptr;
        Transition tr;
        if (!t.contains("from") || !t["from"].is_string()) return r.fail(at, "\"from\" must be a state name or \"Any\"");
        std::string from = t["from"].get<std::string>();
        tr.from = from == "Any" ? kAnyState : c->findState(from);
        // The name is compared as well as the index, so that "Any" passes whatever value kAnyState
        // has.
        if (from != "Any" && tr.from < 0) return r.fail(at, "\"from\" names no state: \"" + from + "\"");
        // The index is assigned inside the condition, and only after "to" is known to be a text.
        // The state may stand anywhere in the list, since all states are already read.
        if (!t.contains("to") || !t["to"].is_string() || (tr.to = c->findState(t["to"].get<std::string>())) < 0)
            return r.fail(at, "\"to\" must name a state");
        at += " (" + from + " -> " + t["to"].get<std::string>() + ")";
        if (t.contains("hasExitTime")) {
            if (!t["hasExitTime"].is_boolean()) return r.wrong(t["hasExitTime"], at, "\"hasExitTime\" must be true or false");
            tr.hasExitTime = t["hasExitTime"].get<bool>();
        }
        if (t.contains("exitTime")) {
            if (!t["exitTime"].is_number() || !(t["exitTime"].get<float>() >= 0))
                return r.wrong(t["exitTime"], at, "\"exitTime\" must be a number, 0 or more");
            tr.exitTime = t["exitTime"].get<float>();
        }
        // Missing conditions read as an empty list, which is accepted only together with an exit
        // time, as checked below.
        const json conds = t.contains("conditions") ? t["conditions"] : json::array();
        if (!conds.is_array()) return r.wrong(conds, at, "\"conditions\" must be a list");
        for (const json& cond : conds) {
            const char* shape = "a condition must be {\"param\": name, \"value\": true or false}";
            if (!cond.is_object()) return r.wrong(cond, at, shape);
            if (!r.knownKeys(cond, {"param", "value"}, at)) return nullptr;
            if (!cond.contains("param") || !cond["param"].is_string() || !cond.contains("value") || !cond["value"].is_boolean())
                return r.fail(at, shape);
            // Stored as an index, which is also the parameter's place in the values that Animator
            // hands to NextState.
            int p = c->findParameter(cond["param"].get<std::string>());
            if (p < 0) return r.fail(at, "no parameter \"" + cond["param"].get<std::string>() + "\"");
            tr.conditions.push_back({p, cond["value"].get<bool>()});
        }
        // Without either it would fire every frame.
        if (tr.conditions.empty() && !tr.hasExitTime) return r.fail(at, "needs conditions or an exit time");
        // The order of the file is kept, and it is the priority among transitions that could fire
        // together.
        c->transitions_.push_back(std::move(tr));
    }
    return c;
}

// Gives the index in states_, or -1 when the name is unknown; Parse relies on the negative value
// to find duplicates and bad references.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Animator uses this index directly on its own values, so the order of parameters_ must not change
// once an animator has been reset with this controller.
int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives the state to enter, or -1 to stay. Transitions from "Any" are tried before those of the
// current state, and within each group the first one that fires wins.
int AnimatorController::NextState(int current, float normalizedTime, const std::vector<char>& values) const {
    auto fires = [&](const Transition& t) {
        // The exit time is a lower bound that applies on top of the conditions. With exitTime 0.9,
        // a normalized time of 0.5 blocks the transition even if all conditions hold, while 0.9
        // and anything later lets it through.
        if (t.hasExitTime && normalizedTime < t.exitTime) return false;
        // All conditions must hold. A parameter index beyond the given values counts as not met,
        // so a short list is never read past its end.
        for (const Condition& c : t.conditions)
            if (static_cast<size_t>(c.parameter) >= values.size() || (values[c.parameter] != 0) != c.value) return false;
        return true;
    };
    // A target equal to the current state is skipped. Otherwise a condition that stays true would
    // enter the same state again on every step and keep its clip at the start.
    for (const Transition& t : transitions_)
        if (t.from == kAnyState && t.to != current && fires(t)) return t.to;
    // Here a transition may lead back to its own state. Animator then enters it afresh, with the
    // state time at 0 and the rest pose restored.
    for (const Transition& t : transitions_)
        if (t.from == current && current != kAnyState && fires(t)) return t.to;
    return -1;
}

}  // namespace engine
