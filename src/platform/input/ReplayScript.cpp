#include "platform/input/ReplayScript.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include <algorithm>
#include <sstream>

namespace engine {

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
        try {
            if (w.size() < 4) { bad("expected: time action x y [world] [finger N]"); continue; }
            l.time = std::stod(w[0]);
            const std::string& a = w[1];
            if (a == "begin") l.action = Line::Action::Begin;
            else if (a == "move") l.action = Line::Action::Move;
            else if (a == "end") l.action = Line::Action::End;
            else if (a == "cancel") l.action = Line::Action::Cancel;
            else { bad("unknown action \"" + a + "\""); continue; }
            l.position = {std::stof(w[2]), std::stof(w[3]), 0};
            for (size_t i = 4; i < w.size(); ++i) {
                if (w[i] == "world") l.world = true;
                else if (w[i] == "finger" && i + 1 < w.size()) l.finger = std::stoi(w[++i]);
                else { bad("unexpected \"" + w[i] + "\""); break; }
            }
        } catch (const std::exception&) {
            bad("not a number");
            continue;
        }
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
        }
        Input::Queue(e);
    }
}

}  // namespace engine
