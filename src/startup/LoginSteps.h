#pragma once

#include "engine/scene/Task.h"

/// The steps of LoginManager's sequence that need none of its state, in their order.
namespace Vorn::LoginSteps {

/// Waits for the answer about reminders, unless it was given before or the scene has no popup to ask with.
Task AskForConsent();
/// Finds out whether analytics can be used, and reports the start.
Task FirebaseInit();
/// The draw is made once; the two groups follow from it.
void DrawTestGroups();
/// Reloads the tables and the authored data, now that the cache is as new as it gets.
void DefaultLoadAndSetData();
Task RequestAds();
/// After the first run's login the tutorial is due.
void MarkFirstRun();

}  // namespace Vorn::LoginSteps
