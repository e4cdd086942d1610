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
    delayFrames_ = delayFrames;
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
    seenRun_ = false;
    penguin_ = nullptr;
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

void LevelDriver::queueTouch(Engine& e, double at, int action, Vec3 world) {
    ReplayScript::Line l;
    l.time = at;
    l.action = static_cast<ReplayScript::Line::Action>(action);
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
    using A = ReplayScript::Line::Action;
    Vec3 from = icon->transform().position(), to{float(b.x), float(b.y), 0};
    double t = Time::time() + pacing_.touchGap;
    queueTouch(e, t, int(A::Begin), from);
    for (int i = 1; i <= pacing_.moveSteps; ++i) {
        t += pacing_.touchGap;
        float k = float(i) / float(pacing_.moveSteps);
        queueTouch(e, t, int(A::Move), from + (to - from) * k);
    }
    t += pacing_.touchGap;
    queueTouch(e, t, int(A::End), to);
    touchesDoneAt_ = t;
    return true;
}

LevelDriver::Outcome LevelDriver::Frame(Engine& e) {
    if (step_ == Step::Done) return outcome_;
    const double now = Time::time();
    ++framesInStep_;
    auto next = [&](Step s) {
        step_ = s;
        framesInStep_ = 0;
        stepTime_ = now;
    };
    if (!penguin_) penguin_ = FindPenguin();
    switch (step_) {
    case Step::WaitPanel: {
        bool panelReady = blocks_.empty() || !SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>().empty();
        if (framesInStep_ >= 3 + delayFrames_ && panelReady && penguin_) {
            penguinStartX_ = penguin_->transform().position().x;
            next(Step::Place);
        } else if (now - stepTime_ > kPanelWait) {
            return finish(Outcome::Broken, penguin_ ? "the block panel has no icons" : "the level has no penguin");
        }
        break;
    }
    case Step::Place:
        if (next_ >= blocks_.size()) {
            next(Step::Tap);
            break;
        }
        if (!placeNext(e)) return finish(Outcome::Broken, "no free icon of " + blocks_[next_].kind + " in the panel");
        next(Step::Settle);
        block_ = nullptr;
        blockFound_ = false;
        break;
    case Step::Settle: {
        if (now < touchesDoneAt_ + 1.5 / 60) break;
        if (!blockFound_) {
            for (CubeMovement_SC* c : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
                if (std::find(blocksBefore_.begin(), blocksBefore_.end(), &c->object()) == blocksBefore_.end()) block_ = &c->object();
            if (!block_) {
                if (now - stepTime_ > 1) return finish(Outcome::Broken, "the icon of " + blocks_[next_].kind + " handed out no block");
                break;
            }
            blockFound_ = true;
            lastBlockPos_ = block_->transform().position();
            stillSince_ = now;
            break;
        }
        Object* b = block_.get();
        Landing landing{blocks_[next_], lastBlockPos_, b == nullptr};
        if (b) {
            Vec3 p = b->transform().position();
            if ((p - lastBlockPos_).length() > 1e-3f) stillSince_ = now;
            lastBlockPos_ = p;
            landing.restedAt = p;
            if (now - stillSince_ < pacing_.settleStill && now - stepTime_ < kSettleLimit) break;
        }
        landing.endedAt = landing.restedAt;
        landings_.push_back(landing);
        placed_.push_back(b);
        ++next_;
        next(Step::Place);
        break;
    }
    case Step::Tap:
        if (now - stepTime_ < pacing_.beforeTap) break;
        if (!penguin_) return finish(Outcome::Broken, "the level has no penguin");
        {
            using A = ReplayScript::Line::Action;
            Vec3 at = penguin_->transform().position();
            queueTouch(e, now + pacing_.touchGap, int(A::Begin), at);
            queueTouch(e, now + 2 * pacing_.touchGap, int(A::End), at);
        }
        next(Step::WaitStart);
        break;
    case Step::WaitStart: {
        RigidBody* body = penguin_ ? penguin_->GetComponent<RigidBody>() : nullptr;
        if (body && !body->isKinematic()) {
            seenRun_ = true;
            next(Step::Walk);
        } else if (now - stepTime_ > kStartWait) {
            return finish(Outcome::Broken, "the tap on the penguin did not start the run");
        }
        break;
    }
    case Step::Walk: {
        for (ItemObject_SC* item : SceneManager::current().FindObjectsOfType<ItemObject_SC>())
            if (item->player()) return finish(Outcome::Won, "");
        Object* p = penguin_.get();
        if (!p) return finish(Outcome::Broken, "the scene went before the run ended");
        RigidBody* body = p->GetComponent<RigidBody>();
        if (body && body->isKinematic()) return finish(Outcome::Failed, "");
        if (now - stepTime_ > stuckAfter_) return finish(Outcome::Stuck, "");
        break;
    }
    case Step::Done:
        break;
    }
    return outcome_;
}
