#pragma once

#include <algorithm>
#include <string_view>

#include "framework/events/DelegateExtension.h"
#include "framework/events/MAJOR.h"

namespace Vorn {

/// A method of a listener that takes an event's parameters.
struct EventMethod {
    /// A method without parameters is always called; any other only with values of exactly its types.
    template <class Listener, class... Args>
    static EventMethod Of(std::string_view name, Listener* listener, void (Listener::*method)(Args...)) {
        return {name, [listener, method](DelegateExtension::Values values) {
                    const bool complete = values.size() == sizeof...(Args) &&
                                          std::all_of(values.begin(), values.end(), std::mem_fn(&std::any::has_value));
                    if (sizeof...(Args) > 0 && !complete) return;
                    DelegateExtension::InvokeIfTyped<Args...>(std::bind_front(method, listener), values);
                }};
    }

    std::string_view name;  ///< A literal that tells it from the listener's other methods.
    std::function<void(DelegateExtension::Values)> call;
};

/// An event that a listener wants: its result, or with a method its parameters.
///
///     return {{MAJOR::TUTORIAL, TUTORIAL::SELECT_HAIR}, {MAJOR::TUTORIAL, TUTORIAL::CONFIRM}};
struct EventSubscription {
    EventSubscription(auto major, auto minor, EventMethod receiver = {})
        : Major(static_cast<std::uint16_t>(major)),
          Minor(static_cast<std::uint16_t>(minor)),
          method(std::move(receiver)) {}

    std::uint16_t Major;
    std::uint16_t Minor;
    EventMethod method;
};

}  // namespace Vorn
