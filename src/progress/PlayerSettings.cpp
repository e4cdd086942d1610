#include "progress/PlayerSettings.h"
#include "platform/base/Context.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiFocus.h"
#include "progress/DamagedFile.h"
#include <nlohmann/json.hpp>

using engine::Files;
using engine::Log;

std::string PlayerSettings::Path() { return Files::PersistentDataPath() + "/Settings.json"; }

std::string PlayerSettings::Text() const {
    nlohmann::ordered_json j;
    j["version"] = kVersion;
    j["scanning"] = scanning;
    j["scanPace"] = scanPace;
    j["reducedMotion"] = reducedMotion;
    j["dropPreview"] = dropPreview;
    j["gameSpeed"] = gameSpeed;
    return j.dump(1) + "\n";
}

std::optional<PlayerSettings> PlayerSettings::Parse(const std::string& text, std::string& why) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    if (!j.contains("version") || j["version"] != kVersion) {
        why = "not version " + std::to_string(kVersion);
        return std::nullopt;
    }
    PlayerSettings s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const nlohmann::json& v = it.value();
        bool ok = true;
        if (k == "version") continue;
        if (k == "scanning" || k == "reducedMotion" || k == "dropPreview") {
            ok = v.is_boolean();
            if (ok) (k == "scanning" ? s.scanning : k == "reducedMotion" ? s.reducedMotion : s.dropPreview) = v.get<bool>();
        } else if (k == "scanPace") {
            ok = v.is_number() && v.get<float>() >= kMinPace && v.get<float>() <= kMaxPace;
            if (ok) s.scanPace = v.get<float>();
        } else if (k == "gameSpeed") {
            ok = v.is_number() && (v.get<float>() == 1 || v.get<float>() == 0.5f);
            if (ok) s.gameSpeed = v.get<float>();
        } else {
            why = "unknown key \"" + k + "\"";
            return std::nullopt;
        }
        if (!ok) {
            why = "\"" + k + "\" is " + v.dump() + ", out of its range";
            return std::nullopt;
        }
    }
    return s;
}

// The simulation's own: a search on another thread plays with settings of its own.
PlayerSettings& PlayerSettings::Current() { return engine::Context::current().slot<PlayerSettings>(); }

void PlayerSettings::LoadAndApply() {
    PlayerSettings& s = Current();
    s = PlayerSettings{};
    const std::string path = Path();
    if (Files::Exists(path)) {
        std::optional<std::string> text = Files::ReadText(path);
        std::string why = "it cannot be opened for reading";
        std::optional<PlayerSettings> read = text ? Parse(*text, why) : std::nullopt;
        if (read) s = *read;
        else {
            std::optional<std::string> kept = DamagedFile::MoveAsideIfWritable(path);
            Log::Error("The settings file " + path + " is damaged (" + why + "); " +
                       (kept ? "kept as " + *kept : std::string("left as it is")) + ", the defaults are used");
        }
    }
    s.Apply();
}

bool PlayerSettings::SaveAndApply() {
    const PlayerSettings& s = Current();
    s.Apply();
    if (!Files::PersistentDataWritable()) return false;
    const std::string text = s.Text();
    if (Files::WriteAtomic(Path(), std::vector<std::uint8_t>(text.begin(), text.end()))) return true;
    Log::Error("Cannot write the settings file " + Path() + "; the settings hold for this run");
    return false;
}

void PlayerSettings::Apply() const {
    engine::UiFocus::SetScanPace(scanning ? scanPace : 0);
    engine::Tween::SetReducedMotion(reducedMotion);
    engine::Time::setTimeScale(gameSpeed);
}
