#include "platform/base/Context.h"
#include <atomic>
#include <iterator>

namespace engine {
namespace {
// The contexts bound on this thread, the current one last. A binding may end out of order
// (two engines made on one thread, the first destroyed first): it takes its own entry out.
thread_local std::vector<Context*> t_bound;
}

std::size_t Context::nextId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Context::Context(const Context& parent) {
    for (std::size_t id : parent.order_) {
        auto copy = parent.slots_[id]->inherited();
        if (!copy) continue;
        if (id >= slots_.size()) slots_.resize(id + 1);
        slots_[id] = std::move(copy);
        order_.push_back(id);
    }
}

Context::~Context() {
    // A slot's end may reach other slots of its own context (a system letting its
    // components go), so this context is the bound one while they go.
    Bind self(*this);
    while (!order_.empty()) {
        std::size_t id = order_.back();
        order_.pop_back();
        std::unique_ptr<SlotBase> doomed = std::move(slots_[id]);
    }
}

Context& Context::current() {
    if (!t_bound.empty()) return *t_bound.back();
    thread_local Context own;
    return own;
}

Context::Bind::Bind(Context& context) : context_(&context) { t_bound.push_back(context_); }
Context::Bind::~Bind() {
    for (auto it = t_bound.rbegin(); it != t_bound.rend(); ++it)
        if (*it == context_) {
            t_bound.erase(std::next(it).base());
            return;
        }
}

}  // namespace engine
