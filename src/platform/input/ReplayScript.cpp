#include "platform/input/ReplayScript.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <type_traits>

namespace engine {
namespace {
// The whole word as a finite number: "nan", "inf" and "1.0abc" are not times or places.
template <class T> bool ReadNumber(const std::string& word, T& out) {
    // from_chars succeeds even when it stops early, so the end pointer is compared too. It also
    // accepts "nan" and "inf", which isfinite turns away.
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}
}  // namespace

bool ReplayScript::parse(const std::string& text, const std::string& fileName) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool ok = true;
    while (std::getline(in, raw)) {
        ++number;
        std::string s = raw.substr(0, raw.find('#'));
        std::istringstream ls(s);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        Line l;
        auto bad = [&](const std::string& why) {
            Log::Error(fileName + ":" + std::to_string(number) + ": " + why);
            ok = false;
        };
        if (w.size() >= 3 && w[1] == "type") {
            if (!ReadNumber(w[0], l.time) || l.time < 0) { bad("not a time in seconds: \"" + w[0] + "\""); continue; }
            // Everything after the word, spaces inside kept: what the keyboard typed.
            const size_t at = s.find("type") + 4;
            l.text = s.substr(s.find_first_not_of(" \t", at));
            l.text.erase(l.text.find_last_not_of(" \t\r") + 1);
            l.action = Line::Action::Type;
            lines_.push_back(l);
            continue;
        }
        if (w.size() >= 2 && (w[1] == "keydown" || w[1] == "keyup")) {
            if (!ReadNumber(w[0], l.time) || l.time < 0) { bad("not a time in seconds: \"" + w[0] + "\""); continue; }
            // The rest of the line is the name: SDL's names may hold a space ("Left Shift").
            std::string name;
            for (size_t i = 2; i < w.size(); ++i) name += (i > 2 ? " " : "") + w[i];
            std::optional<Key> key = KeyNames::Find(name);
            if (!key) { bad("not a key name: \"" + name + "\""); continue; }
            l.action = w[1] == "keydown" ? Line::Action::KeyDown : Line::Action::KeyUp;
            l.key = *key;
            lines_.push_back(l);
            continue;
        }
        if (w.size() < 4) { bad("expected: time action x y [world] [finger N], or time keydown|keyup NAME"); continue; }
        if (!ReadNumber(w[0], l.time) || l.time < 0) { bad("not a time in seconds: \"" + w[0] + "\""); continue; }
        const std::string& a = w[1];
        if (a == "begin") l.action = Line::Action::Begin;
        else if (a == "move") l.action = Line::Action::Move;
        else if (a == "end") l.action = Line::Action::End;
        else if (a == "cancel") l.action = Line::Action::Cancel;
        else { bad("unknown action \"" + a + "\""); continue; }
        if (!ReadNumber(w[2], l.position.x) || !ReadNumber(w[3], l.position.y)) {
            bad("not a finite position: \"" + w[2] + " " + w[3] + "\"");
            continue;
        }
        bool lineOk = true;
        for (size_t i = 4; i < w.size() && lineOk; ++i) {
            if (w[i] == "world") l.world = true;
            else if (w[i] == "finger" && i + 1 < w.size() && ReadNumber(w[i + 1], l.finger) && l.finger >= 0 && l.finger < 10) ++i;
            else { bad("unexpected \"" + w[i] + "\""); lineOk = false; }
        }
        if (!lineOk) continue;
        lines_.push_back(l);
    }
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.time < b.time; });
    return ok;
}

bool ReplayScript::load(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Error("cannot read replay file \"" + path + "\"");
        return false;
    }
    return parse(*text, path);
}

void ReplayScript::add(const Line& l) {
    // In time order among the lines still to come, after those of the same time, so a line
    // added for now is not held back behind a later line of the file.
    auto at = std::upper_bound(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.end(), l.time,
                               [](double t, const Line& other) { return t < other.time; });
    lines_.insert(at, l);
}

void ReplayScript::feed(double now, const std::function<Vec2(Vec3)>& worldToScreen) {
    while (next_ < lines_.size() && lines_[next_].time <= now + 1e-9) {
        const Line& l = lines_[next_++];
        Vec2 p = l.world && worldToScreen ? worldToScreen(l.position) : Vec2{l.position.x, l.position.y};
        InputEvent e{InputEvent::Kind::TouchDown, l.finger, p};
        switch (l.action) {
            case Line::Action::Begin: e.kind = InputEvent::Kind::TouchDown; break;
            case Line::Action::Move: e.kind = InputEvent::Kind::TouchMove; break;
            case Line::Action::End: e.kind = InputEvent::Kind::TouchUp; break;
            case Line::Action::Cancel: e.kind = InputEvent::Kind::TouchCancel; break;
            case Line::Action::KeyDown: e = {InputEvent::Kind::KeyDown, 0, {}, l.key}; break;
            case Line::Action::KeyUp: e = {InputEvent::Kind::KeyUp, 0, {}, l.key}; break;
            case Line::Action::Type: e = {InputEvent::Kind::Text, 0, {}, Key::Escape, l.text}; break;
        }
        Input::Queue(e);
    }
}

}  // namespace engine
