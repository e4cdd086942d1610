#pragma once
// A game-wide event without arguments: an ordered list of handlers, each a subscriber
// and one of its operations. The list holds its subscribers weakly, so the handler of a
// destroyed subscriber is never called, however long the event lives.
//
//   hub->OnPlayerMove.subscribe(this, &CubeMovement_SC::DisableBlock);
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include <algorithm>
#include <type_traits>
#include <vector>

class SingletonEventSystem_SC;

class HubEvent {
public:
    // Appends the handler; the same one may be in the list more than once.
    template <class T, class B> void subscribe(T* subscriber, void (B::*operation)()) {
        static_assert(std::is_base_of_v<engine::Component, B> && std::is_base_of_v<B, T>,
                      "a handler is an operation of the subscribing component");
        // Pruned when the list has doubled since the last time, so many subscribers in a row
        // cost a little each, not a walk of the whole list each.
        if (handlers_.size() >= 2 * prunedSize_ + 16) {
            pruneDestroyed();
            prunedSize_ = handlers_.size();
        }
        // A subscriber that is already gone would never be called.
        if (subscriber && operation && subscriber->alive()) handlers_.push_back(handler(subscriber, operation));
    }
    // Removes the most recently added equal handler (same subscriber, same operation).
    template <class T, class B> void unsubscribe(T* subscriber, void (B::*operation)()) {
        static_assert(std::is_base_of_v<engine::Component, B> && std::is_base_of_v<B, T>,
                      "a handler is an operation of the subscribing component");
        if (!subscriber || !operation || !subscriber->alive()) return;
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler(subscriber, operation));
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }

private:
    friend class SingletonEventSystem_SC;
    using Operation = void (engine::Component::*)();
    struct Handler {
        engine::Ref<engine::Component> subscriber;
        Operation operation;
        bool operator==(const Handler& o) const { return subscriber == o.subscriber && operation == o.operation; }
    };
    template <class T, class B> static Handler handler(T* subscriber, void (B::*operation)()) {
        return {engine::Ref<engine::Component>(static_cast<engine::Component*>(subscriber)), static_cast<Operation>(operation)};
    }

    // Calls a copy of the list, so handlers that subscribe or unsubscribe change the next
    // raise, not this one; a subscriber destroyed meanwhile is skipped.
    void raise() {
        pruneDestroyed();
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (engine::Component* c = h.subscriber.get()) (c->*h.operation)();
    }
    void pruneDestroyed() {
        std::erase_if(handlers_, [](const Handler& h) { return h.subscriber.get() == nullptr; });
    }

    std::vector<Handler> handlers_;
    size_t prunedSize_ = 0;
};
