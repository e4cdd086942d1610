#pragma once
// Resumes timed sequences and delayed calls when their time has come. One per engine.
#include "platform/scene/Sequence.h"
#include "platform/base/Context.h"
#include <functional>
#include <list>

namespace engine {

class Component;

class Scheduler {
public:
    static Scheduler& current();
    static Scheduler& In(Context& context);  // a context's (a behaviour's: its object's)
    static void SetCurrent(Scheduler* s);

    // Runs the sequence at once up to its first wait.
    void start(Component* owner, Sequence seq);
    // Calls fn after `seconds` of scaled game time (a delayed call of an operation).
    void call(Component* owner, double seconds, std::function<void()> fn);
    // Ends every sequence of the owner (delayed calls stay unless withCalls).
    void stopAll(Component* owner, bool withCalls = false);
    // The frame's sequence step: resume what is due, in the order the waits began.
    void resumeDue();
    size_t pending() const { return entries_.size(); }
    void clear();
    ~Scheduler();

    // Used by the Wait awaiter.
    void suspendCurrent(std::coroutine_handle<> h, double seconds, bool real, std::function<bool()> sooner = {});

private:
    struct Entry {
        Component* owner;
        Sequence::Handle handle;       // empty for a delayed call
        std::function<void()> fn;
        double wake = 0;
        bool real = false;
        std::function<bool()> sooner;  // wakes the wait before its time when it holds
        long sinceFrame = 0;
        bool stopped = false;
        bool running = false;
    };
    void run(std::list<Entry>::iterator it);
    std::list<Entry> entries_;
    std::list<Entry>::iterator running_{};
    bool hasRunning_ = false;
};

}  // namespace engine
