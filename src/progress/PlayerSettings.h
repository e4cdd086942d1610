#pragma once
// The player's settings, in a small file of their own beside the progress file
// ("<persistent data folder>/Settings.json"), never in it:
//   {"version": 1, "scanning": false, "scanPace": 1.5, "reducedMotion": false,
//    "dropPreview": true, "gameSpeed": 1}
// Written through a temporary file (atomic; the browser copies the folder to its storage
// after it); a file that cannot be read as these settings (not JSON, another version, a
// value out of range) is moved aside as Settings.json.damaged (.2, ...) and the defaults
// are used.
#include <optional>
#include <string>

struct PlayerSettings {
    static constexpr int kVersion = 1;
    static constexpr float kMinPace = 0.5f, kMaxPace = 3;

    bool scanning = false;  // one-switch play: the focus steps on its own
    float scanPace = 1.5f;  // seconds a step, kMinPace .. kMaxPace
    bool reducedMotion = false;
    bool dropPreview = true;
    float gameSpeed = 1;  // 1 or 0.5

    bool operator==(const PlayerSettings&) const = default;

    static std::string Path();
    // The text of the file, and back; nullopt with `why` for a text that is not one.
    std::string Text() const;
    static std::optional<PlayerSettings> Parse(const std::string& text, std::string& why);

    // The settings of this simulation (its engine context): read from the data folder (once
    // the folder is set), and put to work (the scan, the tweens, the game's pace).
    static PlayerSettings& Current();
    static void LoadAndApply();
    // Stores Current() and puts it to work; false (with an error line) when not written.
    static bool SaveAndApply();
    void Apply() const;
};
