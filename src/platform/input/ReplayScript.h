#pragma once
// Touches from a text file, fed into the same input path as a finger's:
//   # time  action  x  y  [world]
//   1.00  begin  3 -2 world     (world units, through the main camera at that moment)
//   1.20  move   640 360        (screen pixels, origin bottom-left)
//   1.40  end    640 360
// Times are seconds of game time since start; actions: begin, move, end, cancel.
// Finger 0 unless the line ends with "finger N". Keys beside them, by SDL's names:
//   2.00  keydown  Left
//   2.05  keyup    Left
// and characters typed (the rest of the line, as a keyboard's text input gives them):
//   2.10  type     KX4M 7Q
#include "platform/base/Math.h"
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Key;  // platform/input/Input.h: readers of replays need not see the input's names

class ReplayScript {
public:
    struct Line {
        double time = 0;
        enum class Action { Begin, Move, End, Cancel, KeyDown, KeyUp, Type } action = Action::Begin;
        Vec3 position;
        Key key{};  // of a key line
        bool world = false;
        int finger = 0;
        std::string text{};  // of a type line
    };
    // Parses the text; each faulty line is reported with its number; false if there was one.
    bool parse(const std::string& text, const std::string& fileName);
    bool load(const std::string& path);
    // Adds a line in time order among those not fed yet.
    void add(const Line& l);
    // Queues every line whose time has come.
    void feed(double now, const std::function<Vec2(Vec3)>& worldToScreen);
    bool finished() const { return next_ >= lines_.size(); }
    double lastTime() const { return lines_.empty() ? 0 : lines_.back().time; }
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::vector<Line> lines_;
    size_t next_ = 0;
};

}  // namespace engine
