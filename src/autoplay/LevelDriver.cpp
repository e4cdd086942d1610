#include "autoplay/LevelDriver.h"
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/ItemObject_SC.h"
#include "gameplay/Player_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "platform/app/Engine.h"
#include "platform/base/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr double kPanelWait = 2;    // the panel fills itself before its first frame
constexpr double kSettleLimit = 6;  // a block that is still moving after this is taken as it is
constexpr double kStartWait = 1;    // the tap has started the run by then

Object* FindPenguin() {
    auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
    return players.empty() ? nullptr : &players.front()->object();
}
}  // namespace

void LevelDriver::Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames) {
    Begin(blocks, pacing, stuckAfter, delayFrames, SearchRules{});
}

void LevelDriver::Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames,
                        SearchRules rules) {
    delayFrames_ = delayFrames;
    rules_ = std::move(rules);
    blocks_ = blocks;
    pacing_ = pacing;
    stuckAfter_ = stuckAfter;
    step_ = Step::WaitPanel;
    outcome_ = Outcome::Running;
    message_.clear();
    next_ = 0;
    framesInStep_ = 0;
    stepTime_ = startedAt_ = Time::time();
    endedAt_ = 0;
    landings_.clear();
    placed_.clear();
    penguin_ = nullptr;
    goal_ = nullptr;
    block_ = nullptr;
}

LevelDriver::Outcome LevelDriver::finish(Outcome o, const std::string& message) {
    outcome_ = o;
    message_ = message;
    endedAt_ = Time::time();
    if (Object* p = penguin_.get()) penguinX_ = p->transform().position().x;
    for (size_t i = 0; i < landings_.size() && i < placed_.size(); ++i)
        if (Object* b = placed_[i].get()) landings_[i].endedAt = b->transform().position();
    step_ = Step::Done;
    return o;
}

void LevelDriver::next(Step s, double now) {
    step_ = s;
    framesInStep_ = 0;
    stepTime_ = now;
}

void LevelDriver::queueTouch(Engine& e, double at, TouchAction action, Vec3 world) {
    ReplayScript::Line l;
    l.time = at;
    l.action = action;
    l.position = world;
    l.world = true;
    e.replay().add(l);
}

// A touch on the first free icon of the block's kind, dragged to the cell and lifted.
bool LevelDriver::placeNext(Engine& e) {
    const BlockPlacement& b = blocks_[next_];
    PlayerItemImage_CS* icon = nullptr;
    for (PlayerItemImage_CS* i : SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>())
        if (i->assigned() && i->assigned()->name() == b.kind && i->canMove()) {
            icon = i;
            break;
        }
    if (!icon) return false;
    blocksBefore_.clear();
    for (CubeMovement_SC* c : SceneManager::current().FindObjectsOfType<CubeMovement_SC>()) blocksBefore_.push_back(&c->object());
    Vec3 from = icon->transform().position(), to{float(b.x), float(b.y), 0};
    double t = Time::time() + pacing_.touchGap;
    queueTouch(e, t, TouchAction::Begin, from);
    for (int i = 1; i <= pacing_.moveSteps; ++i) {
        t += pacing_.touchGap;
        float k = float(i) / float(pacing_.moveSteps);
        queueTouch(e, t, TouchAction::Move, from + (to - from) * k);
    }
    t += pacing_.touchGap;
    queueTouch(e, t, TouchAction::End, to);
    touchesDoneAt_ = t;
    return true;
}

LevelDriver::Outcome LevelDriver::Frame(Engine& e) {
    if (step_ == Step::Done) return outcome_;
    const double now = Time::time();
    ++framesInStep_;
    if (!penguin_) penguin_ = FindPenguin();
    switch (step_) {
    case Step::WaitPanel: return waitPanel(now);
    case Step::Place: return place(e, now);
    case Step::Settle: return settle(now);
    case Step::Tap: return tap(e, now);
    case Step::WaitStart: return waitStart(now);
    case Step::Walk: return walk(now);
    case Step::Done: break;
    }
    return outcome_;
}

// The panel has filled itself and the penguin is there.
LevelDriver::Outcome LevelDriver::waitPanel(double now) {
    bool panelReady = blocks_.empty() || !SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>().empty();
    if (framesInStep_ >= 3 + delayFrames_ && panelReady && penguin_) {
        penguinStartX_ = penguin_->transform().position().x;
        noteKeptBlocks();
        next(Step::Place, now);
    } else if (now - stepTime_ > kPanelWait) {
        return finish(Outcome::Broken, penguin_ ? "the block panel has no icons" : "the level has no penguin");
    }
    return outcome_;
}

void LevelDriver::PlaceNext(const BlockPlacement& block, SearchRules rules) {
    blocks_.push_back(block);
    rules_ = std::move(rules);
}

// The blocks the level starts with (a retry's), in the order they were handed out.
void LevelDriver::noteKeptBlocks() {
    for (CubeMovement_SC* c : SceneManager::current().FindObjectsOfType<CubeMovement_SC>()) {
        if (!c->IsPlaced()) continue;
        Vec3 p = c->transform().position();
        BlockPlacement cell{c->object().name(), static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
        landings_.push_back({cell, p, false, p, p, true});
        placed_.push_back(&c->object());
    }
}

// The next block's touches are queued, or, after the last block, the tap comes.
LevelDriver::Outcome LevelDriver::place(Engine& e, double now) {
    if (next_ >= blocks_.size()) {
        if (rules_.holdWhenPlaced) return Outcome::Held;
        next(Step::Tap, now);
        return outcome_;
    }
    if (!placeNext(e)) return finish(Outcome::Broken, "no free icon of " + blocks_[next_].kind + " in the panel");
    next(Step::Settle, now);
    block_ = nullptr;
    blockFound_ = false;
    return outcome_;
}

// The handed-out block is found, then watched until it has kept still (or went home).
LevelDriver::Outcome LevelDriver::settle(double now) {
    if (now < touchesDoneAt_ + 1.5 / 60) return outcome_;
    if (!blockFound_) {
        for (CubeMovement_SC* c : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
            if (std::find(blocksBefore_.begin(), blocksBefore_.end(), &c->object()) == blocksBefore_.end()) block_ = &c->object();
        if (!block_) {
            if (now - stepTime_ > 1) return finish(Outcome::Broken, "the icon of " + blocks_[next_].kind + " handed out no block");
            return outcome_;
        }
        blockFound_ = true;
        lastBlockPos_ = block_->transform().position();
        stillSince_ = now;
        return outcome_;
    }
    Object* b = block_.get();
    if (rules_.endWhenHome) {
        auto* cube = b ? b->GetComponent<CubeMovement_SC>() : nullptr;
        if (!cube || !cube->IsOut()) return finish(Outcome::WentHome, blocks_[next_].kind + " went home");
    }
    Landing landing{blocks_[next_], lastBlockPos_, b == nullptr, {}};
    if (b) {
        Vec3 p = b->transform().position();
        if ((p - lastBlockPos_).length() > 1e-3f) stillSince_ = now;
        lastBlockPos_ = p;
        landing.restedAt = p;
        if (now - stillSince_ < pacing_.settleStill && now - stepTime_ < kSettleLimit) return outcome_;
    }
    landing.endedAt = landing.restedAt;
    landings_.push_back(landing);
    placed_.push_back(b);
    ++next_;
    next(Step::Place, now);
    return outcome_;
}

// A tap on the penguin, after the pause.
LevelDriver::Outcome LevelDriver::tap(Engine& e, double now) {
    if (now - stepTime_ < pacing_.beforeTap) return outcome_;
    if (!penguin_) return finish(Outcome::Broken, "the level has no penguin");
    for (size_t i = 0; i < landings_.size() && i < placed_.size(); ++i)
        if (Object* b = placed_[i].get()) landings_[i].settledAt = b->transform().position();
    if (rules_.walkWanted && !rules_.walkWanted(*this)) return finish(Outcome::Declined, "");
    Vec3 at = penguin_->transform().position();
    queueTouch(e, now + pacing_.touchGap, TouchAction::Begin, at);
    queueTouch(e, now + 2 * pacing_.touchGap, TouchAction::End, at);
    next(Step::WaitStart, now);
    return outcome_;
}

// The penguin's body goes dynamic when the run starts.
LevelDriver::Outcome LevelDriver::waitStart(double now) {
    RigidBody* body = penguin_ ? penguin_->GetComponent<RigidBody>() : nullptr;
    if (body && !body->isKinematic()) {
        next(Step::Walk, now);
        lastPenguinPos_ = penguin_->transform().position();
        penguinStillSince_ = now;
        auto items = SceneManager::current().FindObjectsOfType<ItemObject_SC>();
        if (!items.empty()) goal_ = &items.front()->object();
    }
    else if (now - stepTime_ > kStartWait) return finish(Outcome::Broken, "the tap on the penguin did not start the run");
    return outcome_;
}

// Won when the goal item has its player; failed when the penguin stops kinematic.
// The goal is looked up once, at the start of the walk: a search walks millions of frames.
LevelDriver::Outcome LevelDriver::walk(double now) {
    auto* item = goal_ ? goal_->GetComponent<ItemObject_SC>() : nullptr;
    if (item && item->player()) return finish(Outcome::Won, "");
    Object* p = penguin_.get();
    if (!p) return finish(Outcome::Broken, "the scene went before the run ended");
    RigidBody* body = p->GetComponent<RigidBody>();
    if (body && body->isKinematic()) return finish(Outcome::Failed, "");
    if (now - stepTime_ > stuckAfter_) return finish(Outcome::Stuck, "");
    if (rules_.stillFor > 0) {
        Vec3 at = p->transform().position();
        if ((at - lastPenguinPos_).length() > 1e-3f) penguinStillSince_ = now;
        lastPenguinPos_ = at;
        if (now - penguinStillSince_ > rules_.stillFor) return finish(Outcome::Stuck, "");
    }
    return outcome_;
}
