/*
 * Runs as a state machine advanced once a frame: start a level, wait for its scene, let the driver
 * play the queued placement, then judge the outcome. Losing placements that landed cleanly are
 * kept, and once the queue is used up they are each extended by one more block to make the next
 * queue, so shorter solutions are met before longer ones. A win is replayed at other start delays
 * before it sets the par. The trial queue, its index and the count of repeats carry the search
 * across scene reloads, and finishing a level either starts the next one or quits.
 */
#include "autoplay/ParSearch.h"
#include "core/KeptBlocks.h"
#include "gameplay/ItemObject_SC.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "level/LevelText.h"
#include "platform/app/Engine.h"
#include "platform/base/Math.h"
#include "platform/scene/SceneManager.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

struct Size {
    int w, h;
};

// The cells a block covers from its pivot, its bottom-left cell.
Size SizeOf(const std::string& kind) {
    if (kind == "P_Rectangle" || kind == "P_SmallTrapUpLeft" || kind == "P_SmallTrapUpRight") return {2, 1};
    if (kind == "P_BigTrapUpLeft" || kind == "P_BigTrapUpRight") return {3, 2};
    // Any other name counts as a single cell, so a new larger block needs its own line above, or
    // expand would reckon with too few occupied cells.
    return {1, 1};
}

// The steady clock is not moved by changes to the system time; its epoch has no meaning, so only
// differences between two calls are used.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A win counts when it repeats with the attempt started at other phases of the physics
// steps (a frame is 1/60 s, a step 1/50 s).
constexpr int kPhaseFrames[] = {0, 1, 2, 3, 4, 5};
// The number of repeats done also indexes kPhaseFrames, so this must stay below the length of that
// table: 5 repeats use indexes 0 to 5 of its six entries.
constexpr int kRepeats = 5;
constexpr float kShoveLimit = 0.25f;  // a block moved further than this by the walk was shoved

// Snaps a physics position to its cell: 2.98 and 3.02 both give 3, and exact halves go away from
// zero.
int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// The list of levels must not be empty, because the first frame reads its first entry. The stream
// is kept by reference and must outlive the search.
ParSearch::ParSearch(int world, std::vector<int> levels, std::ostream& out, int trialLimit)
    : world_(world), levels_(std::move(levels)), out_(out), trialLimit_(trialLimit) {}

void ParSearch::startLevel(Engine& e) {
    solid_.clear();
    kinds_.clear();
    listSize_ = 0;
    depth_ = 0;
    // The empty placement is the root of the search: where it fails bounds the columns tried for
    // the first block.
    queue_ = {Trial{}};  // the tap alone first
    nextTrial_ = 0;
    frontier_.clear();
    nextFrontier_.clear();
    seen_.clear();
    trials_ = 0;
    verified_ = 0;
    fragile_ = 0;
    shovedWins_ = 0;
    levelRead_ = false;
    wallStart_ = WallSeconds();
    load(e);
}

// Also used to replay the same placement: nextTrial_ decides what is played, and this only brings
// up a fresh scene for it.
void ParSearch::load(Engine& e) {
    if (DataReader_SC* reader = DataReader_SC::Instance()) {
        reader->SetSelectedWorld(world_);
        reader->SetSelectedLevel(levels_[levelIndex_]);
    }
    KeptBlocks::Forget();  // every trial starts from a full panel, not from the last fail's blocks
    e.scenes().RequestLoad(1);
    loading_ = true;
}

// Must run on a fresh scene before the driver places anything, since the solid cells, the penguin
// and the goal are taken from where the objects stand now.
void ParSearch::readLevel() {
    for (auto& o : SceneManager::current().objects())
        if (o->alive() && o->tag() == "CubeBase") {
            Vec3 p = o->transform().position();
            solid_.insert({Round(p.x), Round(p.y)});
        }
    auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
    if (!players.empty()) {
        Vec3 p = players.front()->object().transform().position();
        penguin_ = {Round(p.x), Round(p.y)};
    }
    auto items = SceneManager::current().FindObjectsOfType<ItemObject_SC>();
    if (!items.empty()) {
        Vec3 p = items.front()->object().transform().position();
        goal_ = {Round(p.x), Round(p.y)};
    }
    DataReader_SC* reader = DataReader_SC::Instance();
    auto list = reader ? reader->GetLevelObjects() : std::nullopt;
    // Without a list listSize_ stays 0, so only the tap alone is tried. Entries A, A, B give
    // counts of 2 and 1 and a listSize_ of 3.
    if (list) {
        for (const std::string& entry : LevelText::BlockEntries(*list)) {
            ++kinds_[entry];
            ++listSize_;
        }
    }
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
        // The old scene can still be current for some frames after the request, so the wait goes
        // on until a penguin other than the last one played appears.
        if (e.scenes().activeSceneIndex() != 1 || players.empty() || &players.front()->object() == scenePenguin_.get()) return;
        scenePenguin_ = &players.front()->object();
        loading_ = false;
        // Reloads within a level show the same layout, so it is read once and startLevel clears
        // the flag.
        if (!levelRead_) readLevel();
        // The delay follows the repeats done so far: with verified_ at 2 the first touch comes 2
        // frames later. The value 30 halves the driver's default time before an attempt counts as
        // stuck.
        driver_.Begin(queue_[nextTrial_].blocks, LevelDriver::Fast(), 30, kPhaseFrames[verified_]);
        running_ = true;
        return;
    }
    if (running_) {
        if (driver_.Frame(e) == LevelDriver::Outcome::Running) return;
        running_ = false;
        record(e);
    }
}

void ParSearch::record(Engine& e) {
    // Replays count too, so a placement that wins at all six delays adds six.
    ++trials_;
    const Trial& t = queue_[nextTrial_++];
    LevelDriver::Outcome o = driver_.outcome();
    if (std::getenv("PENGUIN_PAR_TRACE")) {
        // The outcome is printed as its position in the enum: 1 won, 2 failed, 3 stuck, 4 broken.
        std::string line = "  trial " + std::to_string(trials_) + " outcome " + std::to_string(int(o)) + " " + driver_.message() +
                           " x " + std::to_string(driver_.penguinX()) + " t " + std::to_string(driver_.endedAt() - driver_.startedAt()) + ":";
        for (const LevelDriver::Landing& l : driver_.landings())
            line += " " + l.released.kind + "(" + std::to_string(l.released.x) + "," + std::to_string(l.released.y) + ")->" +
                    (l.returned ? std::string("returned") : std::to_string(l.restedAt.x) + "," + std::to_string(l.restedAt.y));
        out_ << line << std::endl;
    }
    bool shoved = false;
    // The distance is taken in any direction from the resting place: a drift of 0.2 is tolerated,
    // 0.3 is not.
    for (const LevelDriver::Landing& l : driver_.landings())
        if (!l.returned && (l.endedAt - l.restedAt).length() > kShoveLimit) shoved = true;
    if (o == LevelDriver::Outcome::Won && shoved) {
        // The penguin shoved a block into place: such wins hang on fine details of the
        // contact and do not repeat reliably, so they set no par.
        ++shovedWins_;
        if (nextTrial_ < queue_.size()) load(e);
        else nextDepth(e);
        return;
    }
    if (o == LevelDriver::Outcome::Won) {
        if (verified_ < kRepeats) {
            ++verified_;
            // Takes back the increment made when the trial was fetched, so the next load plays the
            // same placement again.
            --nextTrial_;
            load(e);
            return;
        }
        verified_ = 0;
        finishLevel(e, t.blocks);
        return;
    }
    if (verified_ > 0) {
        // Won once, lost at another phase: no par to rely on, and nothing to build on.
        verified_ = 0;
        ++fragile_;
        if (nextTrial_ < queue_.size()) load(e);
        else nextDepth(e);
        return;
    }
    bool returned = false;
    // Copies the blocks, because nextDepth clears the queue that t refers to.
    Tried tried{t.blocks, {}, driver_.penguinX()};
    for (const LevelDriver::Landing& l : driver_.landings()) {
        returned = returned || l.returned;
        tried.landed.push_back({l.released.kind, Round(l.restedAt.x), Round(l.restedAt.y)});
    }
    // Failed and stuck attempts can both be extended. A broken one, or one with a block back at
    // its icon, gives no complete landing to build on.
    if (o != LevelDriver::Outcome::Broken && !returned) {
        std::vector<std::string> keys;
        for (const BlockPlacement& b : tried.landed) keys.push_back(b.kind + "@" + std::to_string(b.x) + "," + std::to_string(b.y));
        // Sorting makes the key independent of the order of release: A at 2,0 then B at 4,0 gives
        // the same key as B then A. The first attempt with a given landing is the one kept.
        std::sort(keys.begin(), keys.end());
        std::string key;
        for (auto& k : keys) key += k + ";";
        if (seen_.insert(key).second) nextFrontier_.push_back(std::move(tried));
    }
    if (trials_ >= trialLimit_) {
        finishLevel(e, std::nullopt);
        return;
    }
    if (nextTrial_ < queue_.size()) load(e);
    else nextDepth(e);
}

void ParSearch::nextDepth(Engine& e) {
    ++depth_;
    frontier_ = std::move(nextFrontier_);
    // A moved-from vector has no guaranteed content, so it is cleared before it collects the next
    // depth.
    nextFrontier_.clear();
    queue_.clear();
    nextTrial_ = 0;
    // No placement can hold more blocks than the list offers. Past that depth the queue stays
    // empty, which ends the level without a win.
    if (depth_ <= listSize_)
        for (const Tried& t : frontier_) expand(t);
    if (queue_.empty()) {
        finishLevel(e, std::nullopt);
        return;
    }
    load(e);
}

void ParSearch::expand(const Tried& t) {
    // Occupied cells come from where the blocks landed, while the new trial below repeats where
    // they were released, so that the replay drops them the same way.
    std::set<Cell> taken = solid_;
    std::map<std::string, int> left = kinds_;
    for (size_t i = 0; i < t.landed.size(); ++i) {
        const BlockPlacement& b = t.landed[i];
        Size s = SizeOf(b.kind);
        for (int dx = 0; dx < s.w; ++dx)
            for (int dy = 0; dy < s.h; ++dy) taken.insert({b.x + dx, b.y + dy});
        --left[b.kind];
    }
    // The penguin's path is settled up to where it failed: a new block must reach those columns.
    const int reach = Round(t.failX) + 1;
    for (auto& [kind, count] : left) {
        if (count <= 0) continue;
        Size s = SizeOf(kind);
        // The whole width must fit up to column 7: a block 2 wide starts at 6 at the latest, one 3
        // wide at 5. With a failure at x 2.6 the reach is 4, so starts beyond column 4 are
        // dropped.
        for (int x = penguin_.x + 1; x + s.w - 1 <= 7; ++x) {
            if (x > reach) break;
            // Blocks in separate columns land the same in any order: keep them left to right.
            if (!t.blocks.empty() && x < t.blocks.back().x) {
                bool overlaps = false;
                for (const BlockPlacement& b : t.blocks) {
                    Size bs = SizeOf(b.kind);
                    // Compares column spans: a 2-wide block at 3 covers 3 and 4, so it overlaps a
                    // block at 4 and is kept, as the order may then change how they land.
                    if (x <= b.x + bs.w - 1 && b.x <= x + s.w - 1) overlaps = true;
                }
                if (!overlaps) continue;
            }
            // Row 0 is the usual release row. The others put the block's top right under an
            // occupied cell: below a cell at y -1, a block 1 high is released at -2.
            std::set<int> rows = {0};
            for (const Cell& c : taken)
                if (c.x >= x && c.x < x + s.w && c.y - s.h >= -5) rows.insert(c.y - s.h);
            for (int y : rows) {
                bool free = true, floor = false;
                for (int dx = 0; dx < s.w; ++dx) {
                    for (int dy = 0; dy < s.h; ++dy) {
                        Cell c{x + dx, y + dy};
                        if (taken.count(c) || (c.x == penguin_.x && c.y == penguin_.y) || (c.x == goal_.x && c.y == goal_.y)) free = false;
                    }
                    for (const Cell& c : taken)
                        if (c.x == x + dx && c.y < y) floor = true;
                }
                // One occupied cell below any of the block's columns is enough as a floor; with
                // none there is nothing to land on.
                if (!free || !floor) continue;
                Trial next{t.blocks};
                next.blocks.push_back({kind, x, y});
                queue_.push_back(std::move(next));
            }
        }
    }
}

void ParSearch::finishLevel(Engine& e, std::optional<std::vector<BlockPlacement>> win) {
    Result r;
    r.level = levels_[levelIndex_];
    r.trials = trials_;
    r.fragile = fragile_;
    r.shoved = shovedWins_;
    r.seconds = WallSeconds() - wallStart_;
    // Tells a search that was cut short from one that ran out of placements, which the report
    // words differently.
    r.limitReached = !win && trials_ >= trialLimit_;
    char head[160];
    if (win) {
        LevelSolution s;
        s.level = r.level;
        s.par = static_cast<int>(win->size());
        s.blocks = *win;
        s.tap = true;
        r.best = s;
        std::snprintf(head, sizeof head, "world %d level %d: par %d, %d trials (%d wins by a shoved block, %d unrepeatable), %.1f s",
                      world_, r.level, *s.par, r.trials, r.shoved, r.fragile, r.seconds);
        out_ << head << "\n" << s.Format() << std::flush;
    } else {
        std::snprintf(head, sizeof head, "world %d level %d: %s, %d trials, %.1f s", world_, r.level,
                      r.limitReached ? "no win within the trial limit" : "no win with the whole block list", r.trials, r.seconds);
        out_ << head << std::endl;
        // One unsolved level makes the whole run return 1, though the remaining levels are still
        // searched.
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
