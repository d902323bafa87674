#pragma once

#include <any>
#include <functional>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"

/// Calls callbacks with values whose types are known only when the program runs. An empty value stands for none.
namespace Vorn::DelegateExtension {

using Values = std::span<const std::any>;

template <class... Args>
bool IsValid(const std::function<void(Args...)>& callback) {
    return static_cast<bool>(callback);
}

template <class... Args>
bool IsValid(const Signal<Args...>& callback) {
    return callback.HasListeners();
}

/// Calls with one value for each of Args, unless one is of any other type. None becomes the type's empty value.
template <class... Args, class Callback>
void InvokeIfTyped(const Callback& callback, Values values) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        if (((values[I].has_value() && values[I].type() != typeid(Args)) || ...)) return;
        callback((values[I].has_value() ? std::any_cast<std::decay_t<Args>>(values[I]) : std::decay_t<Args>{})...);
    }
    (std::index_sequence_for<Args...>{});
}

template <class... Args>
void ValidInvoke(const Signal<Args...>& callback, Values values) {
    if (!IsValid(callback)) return;
    if (values.size() != sizeof...(Args)) return Log::Error("Parameters Error");
    InvokeIfTyped<Args...>(callback, values);
}

}  // namespace Vorn::DelegateExtension
