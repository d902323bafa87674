/*
 * Sends named events to the platform's Analytics. The logging overloads end in the one that takes
 * a vector of parameters, and that is where the gate is tested.
 */
#include "services/analytics/FirebaseLogEvnet.h"

#include "platform/services/Analytics.h"

namespace Vorn::FirebaseLogEvnet {
namespace {

// Closed at the start: events logged before SetIsUserFirebase(true) are dropped and not kept for
// later.
struct EventGate {
    bool _isUseFirebase = false;
};

}  // namespace

bool IsUserFirebase() { return Runtime::Get<EventGate>()._isUseFirebase; }

void SetIsUserFirebase(bool available) { Runtime::Get<EventGate>()._isUseFirebase = available; }

// None is not filtered out; it would be sent like any other member.
void FirebaseEventLog(FirebaseEvent event) { FirebaseLogEvent(EnumName(event)); }

void FirebaseEventLog(std::string_view name) { FirebaseLogEvent(name); }

// The empty braces pick the vector overload, the only one with two parameters.
void FirebaseLogEvent(std::string_view name) { FirebaseLogEvent(name, {}); }

void FirebaseLogEvent(std::string_view name, std::string parameterName, int value) {
    FirebaseLogEvent(name, {{std::move(parameterName), value}});
}

void FirebaseLogEvent(std::string_view name, std::string parameterName, std::string value) {
    FirebaseLogEvent(name, {{std::move(parameterName), std::move(value)}});
}

void FirebaseLogEvent(std::string_view name, const std::vector<Value::Member>& parameters) {
    if (!IsUserFirebase()) return;
    // An event without parameters carries an empty Value, not an empty map.
    Value map = parameters.empty() ? Value() : Value::Map();
    for (const auto& [key, value] : parameters) map.Set(key, value);
    Analytics::Instance().LogEvent(std::string(name), map);
}

// Does not ask the gate, so the properties are set even while events are being dropped.
void SetUserProperty(ABTestType testType, UIABTestType uiTestType) {
    Analytics& analytics = Analytics::Instance();
    analytics.SetUserProperty("ABTestType", std::string(EnumName(testType)));
    analytics.SetUserProperty("UIABTestType", std::string(EnumName(uiTestType)));
}

}  // namespace Vorn::FirebaseLogEvnet
