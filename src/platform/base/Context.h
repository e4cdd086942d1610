#pragma once
// Everything one simulation owns: its clocks, input, scenes, physics, tweens, voices, caches,
// data folder, and whatever the game hangs on it. Each engine instance owns one; so does a
// test fixture that runs engine parts without an engine. A module keeps its state in a slot
// of its own type (Time's `context.slot<Clocks>()`), made on first use, so the base layer names
// no module and the game adds its own slots without the engine naming game types.
//
// The thread that runs an instance binds its context (`Context::Bind`) for as long as it
// runs it; the static faces of the modules (`Time::`, `Input::`, `SceneManager::current()`)
// read the context bound on the calling thread. Two instances on two threads therefore share
// nothing they could change. A thread that binds none gets a context of its own.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Context {
public:
    // A fresh context; with a parent, it starts with a copy of the parent's inherited slots
    // (a slot type says so with `static constexpr bool kInherited = true`): the settings a
    // program gives before its engine exists, such as the asset folders and the log's sink.
    Context() = default;
    explicit Context(const Context& parent);
    ~Context();
    Context& operator=(const Context&) = delete;

    template <class T> T& slot() {
        const std::size_t id = idOf<T>();
        if (id >= slots_.size()) slots_.resize(id + 1);
        if (!slots_[id]) {
            slots_[id] = std::make_unique<Holder<T>>();
            order_.push_back(id);
        }
        return static_cast<Holder<T>&>(*slots_[id]).value;
    }

    // The context bound on this thread (its own one when none is bound).
    static Context& current();

    // Binds a context on this thread for its lifetime; the one bound before comes back after
    // (bindings may end in any order).
    class Bind {
    public:
        explicit Bind(Context& context);
        ~Bind();
        Bind(const Bind&) = delete;
        Bind& operator=(const Bind&) = delete;

    private:
        Context* context_;
    };

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
        virtual std::unique_ptr<SlotBase> inherited() const = 0;
    };
    template <class T> struct Holder final : SlotBase {
        T value{};
        Holder() = default;
        explicit Holder(const T& v) : value(v) {}
        std::unique_ptr<SlotBase> inherited() const override {
            if constexpr (requires { T::kInherited; })
                if constexpr (T::kInherited) return std::make_unique<Holder<T>>(value);
            return nullptr;
        }
    };
    static std::size_t nextId();
    template <class T> static std::size_t idOf() {
        static const std::size_t id = nextId();
        return id;
    }
    std::vector<std::unique_ptr<SlotBase>> slots_;
    std::vector<std::size_t> order_;  // creation order; slots go in reverse
};

}  // namespace engine
