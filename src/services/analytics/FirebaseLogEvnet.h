#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Value.h"
#include "services/analytics/FirebaseEvent.h"

/// Tells analytics what the player does.
namespace Vorn::FirebaseLogEvnet {

/// Events are dropped until the login sequence has found the service available.
bool IsUserFirebase();
void SetIsUserFirebase(bool available);

void FirebaseEventLog(FirebaseEvent event);
void FirebaseEventLog(std::string_view name);

void FirebaseLogEvent(std::string_view name);
void FirebaseLogEvent(std::string_view name, std::string parameterName, int value);
void FirebaseLogEvent(std::string_view name, std::string parameterName, std::string value);
void FirebaseLogEvent(std::string_view name, const std::vector<Value::Member>& parameters);

/// Sends the player's two test groups, whether or not events are being dropped.
void SetUserProperty(ABTestType testType, UIABTestType uiTestType);

}  // namespace Vorn::FirebaseLogEvnet
