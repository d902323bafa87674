/*
 * Keeps two kinds of subscription for one major and delivers events to them. Result listeners sit
 * in a map of lists by minor and are told through `Receive`; parameter listeners sit in one flat
 * list, each entry carrying the method to call. Subscribe and Unsubscribe choose the kind by
 * whether the subscription has a method. Both ways of sending ask `Accepts` just before the call,
 * so a listener that declines now misses this event but stays subscribed.
 */
#pragma once

#include <map>
#include <vector>

#include "framework/events/EventSubscription.h"
#include "framework/util/RefList.h"

namespace Vorn {

/// The listeners to the events of one major, by minor, in the order they came. Listener is an interface that a Tracked
/// implements; `Accepts` asks one whether it takes events now, and `Receive` gives it a result.
template <class Listener, auto Accepts, auto Receive>
class EventFamily {
public:
    explicit EventFamily(std::uint16_t major) : _major(major) {}
    virtual ~EventFamily() = default;

    std::uint16_t Major() const { return _major; }

    void AddResultCallback(std::uint16_t minor, Listener* listener) { _resultCallback[minor].Append(listener); }
    void RemoveResultCallback(std::uint16_t minor, Listener* listener) { _resultCallback[minor].Remove(listener); }
    void RemoveAllResultCallback() {
        // Empties the lists but keeps the map's entries: clearing the map would destroy a list
        // that SendResult may be walking when a listener calls this.
        for (auto& [minor, listeners] : _resultCallback) listeners.Clear();
    }

    void AddParameterCallback(std::uint16_t minor, Listener* listener, EventMethod method) {
        ParameterCallbackInfo info{minor, listener, std::move(method)};
        if (!IsListed(info)) _parameterCallback.push_back(std::move(info));
    }
    void RemoveParameterCallback(std::uint16_t minor, Listener* listener, EventMethod method) {
        // The caller may pass a freshly built EventMethod, since entries are matched by minor,
        // listener and method name, not by the callable.
        std::erase(_parameterCallback, ParameterCallbackInfo{minor, listener, std::move(method)});
    }
    void RemoveAllParameterCallback() { _parameterCallback.clear(); }

    /// Adds or removes whichever of the two kinds the subscription is.
    void Subscribe(Listener* listener, const EventSubscription& wanted) {
        if (wanted.method.call) return AddParameterCallback(wanted.Minor, listener, wanted.method);
        AddResultCallback(wanted.Minor, listener);
    }
    void Unsubscribe(Listener* listener, const EventSubscription& wanted) {
        if (wanted.method.call) return RemoveParameterCallback(wanted.Minor, listener, wanted.method);
        RemoveResultCallback(wanted.Minor, listener);
    }

    void SendParameterCallback(std::uint16_t minor, DelegateExtension::Values parameter) {
        // Walks a copy, because a called method may add or remove subscriptions and so invalidate
        // iterators into the member. IsListed then looks in the live list: an entry removed by an
        // earlier call is skipped, and one added meanwhile waits for the next event.
        for (const ParameterCallbackInfo& info : std::vector(_parameterCallback)) {
            const bool wanted = info.minor == minor && info.listener && IsListed(info);
            if (wanted && std::invoke(Accepts, *info.listener)) info.method.call(parameter);
        }
    }

protected:
    void SendResult(std::uint16_t minor, std::int16_t result) {
        _resultCallback[minor].ForEach([&](Listener& listener) {
            if (std::invoke(Accepts, listener)) std::invoke(Receive, listener, _major, minor, result);
        });
    }

private:
    struct ParameterCallbackInfo {
        bool operator==(const ParameterCallbackInfo& other) const {
            // A std::function cannot be compared with another, so the name stands for the method.
            // Two methods of one listener under the same name and minor would count as one, and
            // the second would not be added.
            return minor == other.minor && listener == other.listener && method.name == other.method.name;
        }

        std::uint16_t minor;
        Ref<Listener> listener;
        EventMethod method;
    };

    bool IsListed(const ParameterCallbackInfo& info) const {
        return std::find(_parameterCallback.begin(), _parameterCallback.end(), info) != _parameterCallback.end();
    }

    std::uint16_t _major;
    std::map<std::uint16_t, RefList<Listener>> _resultCallback;
    std::vector<ParameterCallbackInfo> _parameterCallback;
};

}  // namespace Vorn
