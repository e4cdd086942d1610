#include "platform/scene/Scheduler.h"
#include "platform/base/Context.h"
#include "platform/base/Time.h"

namespace engine {
namespace {
// The bound context's scheduler.
struct CurrentScheduler {
    Scheduler* current = nullptr;
};
CurrentScheduler& bound(Context& c = Context::current()) { return c.slot<CurrentScheduler>(); }
}

Scheduler& Scheduler::current() { return *bound().current; }
Scheduler& Scheduler::In(Context& context) { return *bound(context).current; }
void Scheduler::SetCurrent(Scheduler* s) { bound().current = s; }

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    Scheduler::current().suspendCurrent(h, seconds, real, std::move(sooner));
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    // An entry holds a bare handle released from its Sequence, so erasing it frees no coroutine
    // frame; destroy must come first.
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

void Scheduler::start(Component* owner, Sequence seq) {
    Sequence::Handle h = seq.release();
    if (!h) return;
    entries_.push_back(Entry{owner, h, {}, 0, false, {}, Time::frameCount(), false, false});
    run(std::prev(entries_.end()));
}

void Scheduler::call(Component* owner, double seconds, std::function<void()> fn) {
    entries_.push_back(Entry{owner, {}, std::move(fn), Time::time() + seconds, false, {}, Time::frameCount(), false, false});
}

void Scheduler::suspendCurrent(std::coroutine_handle<>, double seconds, bool real, std::function<bool()> sooner) {
    if (!hasRunning_) return;
    Entry& e = *running_;
    e.real = real;
    e.sooner = std::move(sooner);
    e.wake = (real ? Time::realtime() : Time::time()) + seconds;
    e.sinceFrame = Time::frameCount();
}

void Scheduler::stopAll(Component* owner, bool withCalls) {
    for (auto& e : entries_)
        if (e.owner == owner && (e.handle || withCalls)) e.stopped = true;
    // Entries are erased by resumeDue/run, never while one of them runs.
    if (!hasRunning_) entries_.remove_if([](Entry& e) {
        if (!e.stopped) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
}

void Scheduler::run(std::list<Entry>::iterator it) {
    // A running sequence may start another; restoring these afterwards lets the outer one's next
    // wait land in its own entry.
    auto prevRunning = running_;
    bool prevHas = hasRunning_;
    running_ = it;
    hasRunning_ = true;
    it->running = true;
    if (it->handle) it->handle.resume();
    else { auto fn = std::move(it->fn); fn(); it->fn = nullptr; it->stopped = true; }
    it->running = false;
    running_ = prevRunning;
    hasRunning_ = prevHas;
    bool finished = it->stopped || (it->handle && it->handle.done());
    if (finished && !hasRunning_) {
        if (it->handle) it->handle.destroy();
        entries_.erase(it);
    } else if (finished) {
        it->stopped = true;  // erased once the outer run returns
    }
}

void Scheduler::resumeDue() {
    long frame = Time::frameCount();
    // Only entries that existed when the step began; a wait that began this frame
    // is first looked at in the next frame.
    auto end = entries_.end();
    size_t n = entries_.size();
    auto it = entries_.begin();
    for (size_t i = 0; i < n && it != end; ++i) {
        auto cur = it++;
        if (cur->stopped) continue;
        if (cur->sinceFrame >= frame) continue;
        double now = cur->real ? Time::realtime() : Time::time();
        if (now + 1e-9 < cur->wake && !(cur->sooner && cur->sooner())) continue;
        cur->sooner = nullptr;
        run(cur);
    }
    entries_.remove_if([](Entry& e) {
        if (!e.stopped) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
}

}  // namespace engine
