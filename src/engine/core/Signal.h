#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Vorn {

using Action = std::function<void()>;

/// Wraps a callback that is handed to someone else, so that it does nothing once `owner` is gone.
template <class Function>
auto OwnedBy(const Tracked* owner, Function function) {
    return [owner = RefBase(owner), function = std::move(function)](auto&&... args) {
        if (owner) function(std::forward<decltype(args)>(args)...);
    };
}

/// An event with any number of listeners, called in the order they connected. Each listener names its owner and is
/// never called after that owner's end. A listener may connect, disconnect, or destroy the signal.
template <class... Args>
class Signal {
public:
    void Connect(const Tracked* owner, std::function<void(Args...)> listener) {
        auto listeners = Living();
        listeners->push_back(std::make_shared<Listener>(Listener{RefBase(owner), std::move(listener)}));
        _listeners = std::move(listeners);
    }

    template <class Owner, class Class>
    void Connect(Owner* owner, void (Class::*method)(Args...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of `owner`.
    void Disconnect(const Tracked* owner) {
        if (!_listeners) return;
        for (const auto& listener : *_listeners) {
            if (listener->owner.Target() == owner) listener->owner = {};
        }
        _listeners = Living();
    }

    bool HasListeners() const { return !Living()->empty(); }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->owner) listener->call(args...);
        }
    }

private:
    struct Listener {
        RefBase owner;
        std::function<void(Args...)> call;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<List> Living() const {
        auto living = std::make_shared<List>();
        if (!_listeners) return living;
        for (const auto& listener : *_listeners) {
            if (listener->owner) living->push_back(listener);
        }
        return living;
    }

    std::shared_ptr<const List> _listeners;  // Replaced, never edited, so raising needs no copy.
};

}  // namespace Vorn
