#pragma once
// Timed sequences: a behaviour's member function returning Sequence runs until it awaits
// Wait(seconds) (scaled game time) or WaitReal(seconds) (real time), and is resumed by the
// scheduler in the frame's sequence step once that time has passed. WaitOr and WaitRealOr
// (seconds, sooner) also resume in the first sequence step in which sooner() holds (asked
// once a step from the frame after the wait began, while the time has not yet passed).
//
//   Sequence Door::CloseLater() {
//       co_await Wait(0.15f);
//       if (!held) Close();
//   }
//   ...StartSequence(CloseLater());
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() { if (h_) h_.destroy(); }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

struct WaitAwaiter {
    double seconds;
    bool real;
    std::function<bool()> sooner{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
inline WaitAwaiter Wait(double seconds) { return {seconds, false}; }
inline WaitAwaiter WaitReal(double seconds) { return {seconds, true}; }
inline WaitAwaiter WaitOr(double seconds, std::function<bool()> sooner) { return {seconds, false, std::move(sooner)}; }
inline WaitAwaiter WaitRealOr(double seconds, std::function<bool()> sooner) { return {seconds, true, std::move(sooner)}; }

}  // namespace engine
