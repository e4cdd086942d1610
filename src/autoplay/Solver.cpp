#include "autoplay/Solver.h"
#include "level/SolutionFile.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "platform/app/Engine.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include <cstdio>
#include <sstream>

using namespace engine;

namespace {
constexpr double kLoadWait = 15;   // from a win to the next level's scene: curtain and pictures
constexpr double kEndingShown = 3;  // the ending stays this long before the run quits

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}
}  // namespace

Solver::Solver(int world, std::vector<LevelSolution> solutions, LevelDriver::Pacing pacing, std::ostream& out,
               double firstLoadWait)
    : world_(world), solutions_(std::move(solutions)), pacing_(pacing), out_(out), firstLoadWait_(firstLoadWait) {}

// Every way out passes through here. An empty line prints nothing, and finished_ makes later
// frames return at once.
void Solver::end(Engine& e, int code, const std::string& line) {
    if (!line.empty()) out_ << line << std::endl;
    exitCode_ = code;
    finished_ = true;
    e.RequestQuit();
}

void Solver::Frame(Engine& e) {
    if (finished_) return;
    const double now = Time::time();
    DataReader_SC* reader = DataReader_SC::Instance();
    if (playing_ == 0) {
        if (waitingSince_ == 0) waitingSince_ = now;
        // A game scene other than the one last played: the next level (or the ending).
        auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
        bool gameScene = e.scenes().activeSceneIndex() == 1 && reader;
        if (gameScene && expected_ == 10 && reader->getSelectedLevel() == 10) {
            if (endingSince_ < 0) {
                endingSince_ = now;
                out_ << "world " << world_ << ": all 9 levels won; the ending shows" << std::endl;
            }
            if (now - endingSince_ >= kEndingShown) end(e, 0, "");
            return;
        }
        if (gameScene && !players.empty() && &players.front()->object() != scenePenguin_.get()) {
            int level = reader->getSelectedLevel();
            if (reader->getSelectedWorld() != world_ || level != expected_) {
                end(e, 1, "level " + std::to_string(expected_) + ": the game loaded world " + std::to_string(reader->getSelectedWorld()) +
                              " level " + std::to_string(level) + " instead");
                return;
            }
            const LevelSolution* s = SolutionFile::Find(solutions_, level);
            if (!s) {
                end(e, 1, "level " + std::to_string(level) + ": no solution");
                return;
            }
            scenePenguin_ = &players.front()->object();
            playing_ = level;
            driver_.Begin(s->blocks, pacing_);
            return;
        }
        double limit = expected_ == 1 ? firstLoadWait_ : kLoadWait;
        if (now - waitingSince_ > limit)
            end(e, 1, "level " + std::to_string(expected_) + ": its scene did not load within " + Seconds(limit) + " s");
        return;
    }
    switch (driver_.Frame(e)) {
    case LevelDriver::Outcome::Running:
        return;
    case LevelDriver::Outcome::Won:
        out_ << "level " << playing_ << ": won in " << Seconds(driver_.endedAt() - driver_.startedAt()) << " s" << std::endl;
        expected_ = playing_ + 1;
        playing_ = 0;
        waitingSince_ = now;
        return;
    case LevelDriver::Outcome::Failed: {
        std::ostringstream l;
        l << "level " << playing_ << ": failed, the penguin stopped at x " << Seconds(driver_.penguinX()) << " after "
          << Seconds(driver_.endedAt() - driver_.startedAt()) << " s";
        end(e, 1, l.str());
        return;
    }
    case LevelDriver::Outcome::Stuck:
        end(e, 1, "level " + std::to_string(playing_) + ": stuck, no outcome within 60 s of the tap");
        return;
    case LevelDriver::Outcome::Broken:
    case LevelDriver::Outcome::WentHome:  // a player's attempt has no search rules: neither comes
    case LevelDriver::Outcome::Declined:
    case LevelDriver::Outcome::Held:
        end(e, 1, "level " + std::to_string(playing_) + ": " + driver_.message());
        return;
    }
}
