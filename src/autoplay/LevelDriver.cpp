#include "autoplay/LevelDriver.h"
#include "gameplay/BoardFocus_SC.h"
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
constexpr double kKeyLimit = 60;    // the keys (or the scan) have placed a block by then

BoardFocus_SC* FindBoard() {
    auto boards = SceneManager::current().FindObjectsOfType<BoardFocus_SC>();
    return boards.empty() ? nullptr : boards.front();
}

// Gives the object of the first Player_SC found in the current scene, or null when there is none.
Object* FindPenguin() {
    auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
    return players.empty() ? nullptr : &players.front()->object();
}
}  // namespace

void LevelDriver::Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames) {
    Begin(blocks, pacing, stuckAfter, delayFrames, SearchRules{});
}

void LevelDriver::Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames, Hands hands) {
    Begin(blocks, pacing, stuckAfter, delayFrames, SearchRules{});
    hands_ = hands;
}

void LevelDriver::Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames,
                        SearchRules rules) {
    delayFrames_ = delayFrames;
    rules_ = std::move(rules);
    hands_ = Hands::Touch;
    scanAt_.reset();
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
    // A penguin that is already gone leaves penguinX_ unchanged.
    if (Object* p = penguin_.get()) penguinX_ = p->transform().position().x;
    // Entry i of both lists is the same block. One that has been destroyed keeps the end position
    // settle gave it.
    for (size_t i = 0; i < landings_.size() && i < placed_.size(); ++i)
        if (Object* b = placed_[i].get()) landings_[i].endedAt = b->transform().position();
    step_ = Step::Done;
    return o;
}

// Restarts the frame count and the clock together, since the time limits are measured from the
// start of a step.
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
    // Remembers the blocks present before the drag, so that settle can recognise the new one by
    // its absence from this list.
    for (CubeMovement_SC* c : SceneManager::current().FindObjectsOfType<CubeMovement_SC>()) blocksBefore_.push_back(&c->object());
    Vec3 from = icon->transform().position(), to{float(b.x), float(b.y), 0};
    // The first touch lies one gap ahead of now. With 4 move steps and a gap of 0.1 s, the touch
    // begins at +0.1, moves at +0.2 to +0.5 through 25, 50, 75 and 100 percent of the way, and
    // lifts at +0.6.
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
    case Step::KeyPlace: return keyPlace(e, now);
    case Step::KeyTap: return keyTap(e, now);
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
        next(hands_ == Hands::Touch ? Step::Tap : Step::KeyTap, now);
        return outcome_;
    }
    if (hands_ != Hands::Touch) {
        blocksBefore_.clear();
        for (CubeMovement_SC* c : SceneManager::current().FindObjectsOfType<CubeMovement_SC>()) blocksBefore_.push_back(&c->object());
        carrying_ = false;
        next(Step::KeyPlace, now);
        return outcome_;
    }
    if (!placeNext(e)) return finish(Outcome::Broken, "no free icon of " + blocks_[next_].kind + " in the panel");
    next(Step::Settle, now);
    block_ = nullptr;
    blockFound_ = false;
    return outcome_;
}

void LevelDriver::switchOn(Engine& e, int id) {
    // Late in an item's time the scan may step on before the press arrives: wait a round.
    // How long it has stood there is the scan's own clock: the driver does not watch the
    // focus while a block settles, so the scan may have come to the item long before the
    // driver first sees it there (a press then fell on the next icon).
    UiFocus* focus = UiFocus::current();
    double pace = UiFocus::scanPace();
    if (scanAt_ == id && focus && focus->scanHeld() + 4 * FocusHand::kGap < pace * 0.8) hand_.press(e, Key::Space);
}

// One key a step: the focus along the panel to the block's icon, Return; the block along
// the columns and rows to its cell, Return. With one switch, the switch as the scan comes
// to the icon and to the column.
LevelDriver::Outcome LevelDriver::keyPlace(Engine& e, double now) {
    BoardFocus_SC* board = FindBoard();
    if (!board) return finish(Outcome::Broken, "the level has no board for the keys");
    auto f = FocusHand::focused();
    std::optional<int> at;
    if (f && f->source.get() == board) at = f->id;
    scanAt_ = at;
    if (hand_.busy(now)) return outcome_;
    const BlockPlacement& b = blocks_[next_];
    if (now - stepTime_ > kKeyLimit) return finish(Outcome::Broken, "the keys did not place " + b.kind + " within 60 s");
    const bool sw = hands_ == Hands::Switch;
    if (!board->holding()) {
        if (carrying_) {  // let go: the block falls and settles
            touchesDoneAt_ = now;
            block_ = nullptr;
            blockFound_ = false;
            next(Step::Settle, now);
            return outcome_;
        }
        auto icons = board->FreeIcons();
        int wanted = -1;
        for (size_t i = 0; i < icons.size() && wanted < 0; ++i)
            if (icons[i]->assigned()->name() == b.kind) wanted = static_cast<int>(i);
        if (wanted < 0) return finish(Outcome::Broken, "no free icon of " + b.kind + " in the panel");
        if (sw) switchOn(e, wanted);
        else if (at == wanted) hand_.press(e, Key::Return);
        else hand_.press(e, at && *at > wanted ? Key::Left : Key::Right);
        return outcome_;
    }
    carrying_ = true;
    if (sw) {
        if (b.y != BoardFocus_SC::kTopRow) return finish(Outcome::Broken, "one switch lets blocks go from the top row only");
        switchOn(e, BoardFocus_SC::kFirstColumn + b.x);
    } else if (board->column() != b.x) hand_.press(e, board->column() < b.x ? Key::Right : Key::Left);
    else if (board->row() != b.y) hand_.press(e, board->row() < b.y ? Key::Up : Key::Down);
    else hand_.press(e, Key::Return);
    return outcome_;
}

// Space starts the run; one switch waits for the scan to reach the penguin.
LevelDriver::Outcome LevelDriver::keyTap(Engine& e, double now) {
    if (now - stepTime_ < pacing_.beforeTap || hand_.busy(now)) return outcome_;
    BoardFocus_SC* board = FindBoard();
    auto f = FocusHand::focused();
    std::optional<int> at;
    if (f && board && f->source.get() == board) at = f->id;
    scanAt_ = at;
    if (Player_SC* p = penguin_ ? penguin_->GetComponent<Player_SC>() : nullptr; p && p->Started()) {
        next(Step::WaitStart, now);
        return outcome_;
    }
    if (now - stepTime_ > kKeyLimit) return finish(Outcome::Broken, "the keys did not start the run within 60 s");
    if (hands_ == Hands::Switch) switchOn(e, BoardFocus_SC::kPenguin);
    else hand_.press(e, Key::Space);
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
