#include "autoplay/ParSearch.h"
#include "autoplay/SettledState.h"
#include "core/KeptBlocks.h"
#include "gameplay/ItemObject_SC.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "level/LevelText.h"
#include "platform/app/Engine.h"
#include "platform/base/Math.h"
#include "platform/scene/SceneManager.h"
#include "progress/PlayerSettings.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

// The steady clock is not moved by changes to the system time; its epoch has no meaning, so only
// differences between two calls are used.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A win counts when it repeats with the attempt started at other phases of the physics
// steps (a frame is 1/60 s, a step 1/50 s).
constexpr int kPhaseFrames[] = {0, 1, 2, 3, 4, 5};
constexpr int kPhases = static_cast<int>(std::size(kPhaseFrames));
constexpr float kShoveLimit = 0.25f;  // a block moved further than this by the walk was shoved
constexpr double kStuckAfter = 30;    // game seconds of walking with no outcome
// A walking penguin that stands still this long stands for good: it is pushed at a steady
// force against what holds it, and the blocks are locked.
constexpr double kStillFor = 3;

// Snaps a physics position to its cell: 2.98 and 3.02 both give 3, and exact halves go away from
// zero.
int Round(float v) { return static_cast<int>(std::lround(v)); }

bool AnyShoved(const std::vector<LevelDriver::Landing>& landings) {
    for (const LevelDriver::Landing& l : landings)
        if (!l.returned && (l.endedAt - l.restedAt).length() > kShoveLimit) return true;
    return false;
}

std::vector<std::string> KindsOf(const std::vector<BlockPlacement>& blocks) {
    std::vector<std::string> kinds;
    for (const BlockPlacement& b : blocks) kinds.push_back(b.kind);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// `into` grows to hold as many of each kind as `kinds` has (both sorted).
void Cover(std::vector<std::string>& into, const std::vector<std::string>& kinds) {
    std::vector<std::string> out;
    std::set_union(into.begin(), into.end(), kinds.begin(), kinds.end(), std::back_inserter(out));
    into = std::move(out);
}

bool Covered(const std::vector<std::string>& by, const std::vector<std::string>& kinds) {
    return std::includes(by.begin(), by.end(), kinds.begin(), kinds.end());
}

// The panel's blocks beyond those `needed` (sorted), in panel order.
std::vector<std::string> Spare(const std::vector<std::string>& panel, std::vector<std::string> needed) {
    std::vector<std::string> spare;
    for (const std::string& kind : panel) {
        auto it = std::find(needed.begin(), needed.end(), kind);
        if (it != needed.end()) needed.erase(it);
        else spare.push_back(kind);
    }
    return spare;
}

}  // namespace

ParSearch::ParSearch(int world, std::vector<int> levels, std::ostream& out, int trialLimit)
    : ParSearch({}, out, Options{trialLimit}) {
    for (int level : levels) levels_.push_back({world, level});
}

ParSearch::ParSearch(std::vector<LevelId> levels, std::ostream& out, Options options)
    : levels_(std::move(levels)), out_(out), options_(options) {}

void ParSearch::startLevel(Engine& e) {
    trial_ = {};
    checking_ = false;
    phase_ = 0;
    walked_.clear();
    walkedCount_ = -1;
    trials_ = 0;
    fragile_ = 0;
    shovedWins_ = 0;
    best_.reset();
    needed_.clear();
    rawCount_ = -1;
    rawShoved_ = rawFragile_ = 0;
    rawNeeded_.clear();
    levelRead_ = false;
    wallStart_ = WallSeconds();
    // Nobody sees the ghost of a held block here, and its rehearsal in a copy of the physics
    // world cost a third of every frame that carries one; it never touches the real world.
    PlayerSettings::Current().dropPreview = false;
    load(e);
}

void ParSearch::load(Engine& e) {
    const LevelId id = levels_[levelIndex_];
    if (DataReader_SC* reader = DataReader_SC::Instance()) {
        reader->SetSelectedWorld(id.world);
        reader->SetSelectedLevel(id.level);
    }
    KeptBlocks::Forget();  // every trial starts from a full panel, not from the last fail's blocks
    holding_ = false;
    e.scenes().RequestLoad(1);
    loading_ = true;
}

void ParSearch::readLevel() {
    PlacementTree::Level level;
    for (auto& o : SceneManager::current().objects())
        if (o->alive() && o->tag() == "CubeBase") {
            Vec3 p = o->transform().position();
            level.solid.insert({Round(p.x), Round(p.y)});
        }
    auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
    if (!players.empty()) {
        Vec3 p = players.front()->object().transform().position();
        level.penguin = {Round(p.x), Round(p.y)};
    }
    auto items = SceneManager::current().FindObjectsOfType<ItemObject_SC>();
    if (!items.empty()) {
        Vec3 p = items.front()->object().transform().position();
        level.goal = {Round(p.x), Round(p.y)};
    }
    DataReader_SC* reader = DataReader_SC::Instance();
    auto list = reader ? reader->GetLevelObjects() : std::nullopt;
    if (list)
        for (const std::string& entry : LevelText::BlockEntries(*list)) level.panel.push_back(entry);
    tree_.Start(std::move(level));
    trial_ = *tree_.Next();  // the tap alone, on the scene just loaded
    levelRead_ = true;
}

void ParSearch::Frame(Engine& e) {
    if (finished_) return;
    if (!started_) {
        started_ = true;
        startLevel(e);
        return;
    }
    if (loading_) {
        auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
        if (e.scenes().activeSceneIndex() != 1 || players.empty() || &players.front()->object() == scenePenguin_.get()) return;
        scenePenguin_ = &players.front()->object();
        loading_ = false;
        if (!levelRead_) readLevel();
        begin();
        running_ = true;
        return;
    }
    if (!running_) return;
    const LevelDriver::Outcome o = driver_.Frame(e);
    if (copySendsTo_ >= 0) {
        if (o != LevelDriver::Outcome::Running) endCopy();
        return;
    }
    if (o == LevelDriver::Outcome::Held) {
        holding_ = true;
        playChildren(e);
    } else if (o != LevelDriver::Outcome::Running) {
        running_ = false;
        record(e, TrialOutcome::Of(driver_, ""));
    }
}

// A trial played whole: at a phase, to check a win, or every trial where the process
// cannot be copied. Else the parent's blocks, held before the tap for its children.
void ParSearch::begin() {
    if (checking_) {
        driver_.Begin(trial_.blocks, LevelDriver::Fast(), kStuckAfter, kPhaseFrames[phase_]);
    } else if (!TrialOutcome::CanFork() || trial_.parent < 0) {
        driver_.Begin(trial_.blocks, LevelDriver::Fast(), kStuckAfter, 0, searchRules());
    } else {
        LevelDriver::SearchRules hold;
        hold.holdWhenPlaced = true;
        driver_.Begin(tree_.parentOf(trial_).blocks, LevelDriver::Fast(), kStuckAfter, 0, hold);
    }
}

LevelDriver::SearchRules ParSearch::searchRules() {
    LevelDriver::SearchRules rules;
    rules.endWhenHome = true;
    rules.stillFor = kStillFor;
    rules.walkWanted = [this](const LevelDriver& d) { return walkWanted(d); };
    return rules;
}

// Each child of the held parent in a copy of this process, from this very frame, in order.
void ParSearch::playChildren(Engine& e) {
    const int parent = trial_.parent;
    for (;;) {
        std::optional<TrialOutcome> outcome = TrialOutcome::Fork(copySendsTo_);
        if (!outcome) {
            // The copy: the trial's last block now, as a whole trial would place it now.
            lastKey_.clear();
            driver_.PlaceNext(trial_.blocks.back(), searchRules());
            if (driver_.Frame(e) != LevelDriver::Outcome::Running) endCopy();
            return;
        }
        if (!outcome->settledKey.empty()) noteWalked(outcome->settledKey);
        record(e, *outcome);
        // On with the next trial of the same parent while its world is held here.
        if (!holding_ || loading_ || trial_.parent != parent || finished_) return;
    }
}

void ParSearch::endCopy() {
    std::string key = driver_.outcome() == LevelDriver::Outcome::Declined ? "" : lastKey_;
    TrialOutcome::EndCopy(copySendsTo_, TrialOutcome::Of(driver_, key));
}

// Once per settled state and count: a second trial that settles the same would walk the same.
bool ParSearch::walkWanted(const LevelDriver& d) {
    lastKey_ = SettledState::Key(d.landings());
    return noteWalked(lastKey_);
}

bool ParSearch::noteWalked(const std::string& key) {
    if (walkedCount_ != tree_.count()) {
        walked_.clear();
        walkedCount_ = tree_.count();
    }
    return walked_.insert(key).second;
}

void ParSearch::trace(const TrialOutcome& t) const {
    if (!std::getenv("PENGUIN_PAR_TRACE")) return;
    std::string line = "  trial " + std::to_string(trials_) + (checking_ ? " phase " + std::to_string(phase_) : std::string()) +
                       " outcome " + std::to_string(int(t.outcome)) + " " + t.message + " x " + std::to_string(t.penguinX) + " t " +
                       std::to_string(t.seconds) + ":";
    for (const LevelDriver::Landing& l : t.landings)
        line += " " + l.released.kind + "(" + std::to_string(l.released.x) + "," + std::to_string(l.released.y) + ")->" +
                (l.returned ? std::string("returned") : std::to_string(l.restedAt.x) + "," + std::to_string(l.restedAt.y));
    out_ << line << std::endl;
}

void ParSearch::record(Engine& e, const TrialOutcome& t) {
    ++trials_;
    trace(t);
    const bool shoved = AnyShoved(t.landings);
    if (checking_) recordCheck(e, t, shoved);
    else recordSearch(e, t, shoved);
}

// A win played whole at phase phase_.
void ParSearch::recordCheck(Engine& e, const TrialOutcome& t, bool shoved) {
    const bool won = t.outcome == LevelDriver::Outcome::Won;
    if (won && !shoved && ++phase_ < kPhases) {
        load(e);
        return;
    }
    checking_ = false;
    if (won && !shoved) {
        if (!best_) best_ = trial_.blocks;
        Cover(needed_, KindsOf(trial_.blocks));
        if (!options_.everyWinOfPar) tree_.EndCount();
    } else if (won) {
        ++shovedWins_;  // the penguin shoved a block into place: such wins set no par
        noteWin(true, false);
    } else {
        ++fragile_;  // won once, lost at another phase: no par to rely on, and nothing to build on
        noteWin(false, true);
    }
    nextTrial(e);
}

// The trial at the first phase (0); a win is checked at the others.
void ParSearch::recordSearch(Engine& e, const TrialOutcome& t, bool shoved) {
    const LevelDriver::Outcome o = t.outcome;
    if (o == LevelDriver::Outcome::Won && shoved) {
        ++shovedWins_;
        noteWin(true, false);
    } else if (o == LevelDriver::Outcome::Won) {
        checking_ = true;
        phase_ = 1;
        load(e);
        return;
    } else if (o == LevelDriver::Outcome::Failed || o == LevelDriver::Outcome::Stuck) {
        PlacementTree::Settled state;
        state.blocks = trial_.blocks;
        bool returned = false;
        for (const LevelDriver::Landing& l : t.landings) {
            returned = returned || l.returned;
            state.landed.push_back({l.released.kind, Round(l.restedAt.x), Round(l.restedAt.y)});
        }
        state.failX = t.penguinX;
        if (!returned) tree_.Failed(std::move(state));
    }
    if (trials_ >= options_.trialLimit) {
        finishLevel(e);
        return;
    }
    nextTrial(e);
}

// A win that does not count, kept for the report when no clean win comes.
void ParSearch::noteWin(bool shoved, bool fragile) {
    if (rawCount_ < 0) rawCount_ = tree_.count();
    if (rawCount_ != tree_.count()) return;
    rawShoved_ += shoved;
    rawFragile_ += fragile;
    Cover(rawNeeded_, KindsOf(trial_.blocks));
}

void ParSearch::nextTrial(Engine& e) {
    const int count = tree_.count();
    for (;;) {
        const PlacementTree::Trial* t = tree_.Next();
        if (!t || (best_ && tree_.count() > static_cast<int>(best_->size()))) break;
        // Past the first win of par, only a trial with a block no win has used yet can tell more.
        if (best_ && Covered(needed_, KindsOf(t->blocks))) continue;
        const bool sameWorld = holding_ && !checking_ && tree_.count() == count && t->parent == trial_.parent;
        trial_ = *t;
        if (!sameWorld) load(e);  // else playChildren goes on with it from the held world
        return;
    }
    finishLevel(e);
}

void ParSearch::finishLevel(Engine& e) {
    const LevelId id = levels_[levelIndex_];
    Result r;
    r.world = id.world;
    r.level = id.level;
    r.trials = trials_;
    r.fragile = fragile_;
    r.shoved = shovedWins_;
    r.seconds = WallSeconds() - wallStart_;
    r.limitReached = !best_ && trials_ >= options_.trialLimit;
    const std::vector<std::string>& panel = tree_.level().panel;
    if (best_) {
        r.par = static_cast<int>(best_->size());
        r.spare = Spare(panel, needed_);
    } else if (rawCount_ >= 0) {
        r.par = rawCount_;
        r.onlyShoved = rawFragile_ == 0;
        r.onlyByTiming = !r.onlyShoved;
        r.spare = Spare(panel, rawNeeded_);
    }
    char head[200];
    if (best_) {
        LevelSolution s;
        s.level = r.level;
        s.par = *r.par;
        s.blocks = *best_;
        s.tap = true;
        r.best = s;
        std::snprintf(head, sizeof head, "world %d level %d: par %d, %d trials (%d wins by a shoved block, %d unrepeatable), %.1f s",
                      id.world, r.level, *s.par, r.trials, r.shoved, r.fragile, r.seconds);
        if (options_.printSolutions) out_ << head << "\n" << s.Format() << std::flush;
    } else {
        std::snprintf(head, sizeof head, "world %d level %d: %s, %d trials, %.1f s", id.world, r.level,
                      r.limitReached ? "no win within the trial limit" : "no win with the whole block list", r.trials, r.seconds);
        if (options_.printSolutions) out_ << head << std::endl;
        exitCode_ = 1;
    }
    results_.push_back(r);
    if (++levelIndex_ >= levels_.size()) {
        finished_ = true;
        e.RequestQuit();
        return;
    }
    startLevel(e);
}
