#include "platform/anim/Animator.h"
#include "platform/base/Context.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include <algorithm>

namespace engine {
namespace {
const std::string kNoState;
}

Animator::~Animator() { unregister(); }

void Animator::Describe(Fields<Animator>& f) {
    f.field("controller", &Animator::controller_).field("unscaledTime", &Animator::unscaledTime_);
}

// The bound context's: each simulation advances its own. An animator keeps the list it
// joined, so it can leave it whenever it goes, even after its context.
std::shared_ptr<std::vector<Animator*>> Animator::liveList() {
    struct Live {
        std::shared_ptr<std::vector<Animator*>> list = std::make_shared<std::vector<Animator*>>();
    };
    return Context::current().slot<Live>().list;
}
std::vector<Animator*>& Animator::live() { return *liveList(); }

size_t Animator::liveCount() { return live().size(); }

void Animator::setController(const AnimatorController* controller) {
    // The pose has to be restored before reset, which clears it. Before the first step there is
    // nothing to put back.
    if (bound_) rest_.Restore();
    controller_ = controller;
    reset();
}

// Clearing bound_ makes the next step bind again. values_ lines up index for index with the
// controller's parameters, and state_ stays -1 when there is no controller.
void Animator::reset() {
    bound_ = false;
    bindings_.clear();
    rest_.Clear();
    values_.clear();
    state_ = -1;
    stateTime_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue ? 1 : 0);
    state_ = controller_->defaultState();
}

void Animator::OnFieldsLoaded() { reset(); }

void Animator::OnEnable() {
    if (controller_ && state_ < 0) reset();
    if (!registry_) {
        registry_ = liveList();
        registry_->push_back(this);
    }
}

void Animator::OnDisable() { unregister(); }
void Animator::OnDestroy() { unregister(); }

void Animator::unregister() {
    if (!registry_) return;
    std::shared_ptr<std::vector<Animator*>> joined = std::move(registry_);
    auto& l = *joined;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Animator::SetBool(const std::string& name, bool value) {
    int p = controller_ ? controller_->findParameter(name) : -1;
    if (p < 0) {
        Log::Error("Animator on \"" + object().path() + "\": no parameter \"" + name + "\"");
        return;
    }
    values_[p] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    int p = controller_ ? controller_->findParameter(name) : -1;
    if (p < 0) {
        Log::Error("Animator on \"" + object().path() + "\": no parameter \"" + name + "\"");
        return false;
    }
    return values_[p] != 0;
}

float Animator::currentStateLength(int layer) const {
    if (layer != 0 || !controller_ || state_ < 0) return 0;
    return controller_->states()[state_].length();
}

const std::string& Animator::currentStateName(int layer) const {
    if (layer != 0 || !controller_ || state_ < 0) return kNoState;
    return controller_->states()[state_].name;
}

void Animator::bind() {
    bound_ = true;
    bindings_.clear();
    // Every state gets a binding, even one without a clip, so that state_ can index bindings_
    // directly.
    for (const auto& s : controller_->states()) bindings_.emplace_back(s.clip, transform());
    // Before any clip has moved a part: these are the values to come back to.
    for (const ClipBinding& b : bindings_) rest_.Capture(b);
}

// Without the restore, parts moved by the old clip but not driven by the new one would stay in
// their last pose.
void Animator::enter(int state) {
    rest_.Restore();
    state_ = state;
    stateTime_ = 0;
}

void Animator::Advance(float deltaSeconds) {
    if (!controller_ || state_ < 0 || !(deltaSeconds > 0)) return;
    if (!bound_) bind();
    const auto& state = controller_->states()[state_];
    float clipLength = state.clipLength();
    // The state time is not wrapped, so this goes past 1 when a clip loops: 0.9 s into a 0.6 s
    // clip gives 1.5. A state without clip time counts as played through, so an exit time of up to
    // 1 does not hold it.
    float normalized = clipLength > 0 ? static_cast<float>(stateTime_ / clipLength) : 1.0f;
    int next = controller_->NextState(state_, normalized, values_);
    if (next >= 0) enter(next);
    // Read again because enter may have changed state_. The whole delta then goes to the new
    // state: at speed 2, a frame of 0.02 s moves it to 0.04 s. At most one transition is taken per
    // step.
    const auto& now = controller_->states()[state_];
    stateTime_ += static_cast<double>(deltaSeconds) * now.speed;
    if (now.clip) bindings_[state_].Apply(now.clip->WrapTime(stateTime_));
}

void Animator::AdvanceAll(float scaledDelta, float unscaledDelta) {
    auto& l = live();
    for (size_t i = 0; i < l.size(); ++i) {
        Animator* a = l[i];
        // Destroyed objects stay listed until the end of the frame; they no longer move.
        if (!a->alive() || !a->isActiveAndEnabled()) continue;
        a->Advance(a->unscaledTime_ ? unscaledDelta : scaledDelta);
    }
}

}  // namespace engine
