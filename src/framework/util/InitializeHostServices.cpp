/*
 * Starts the online services for the configured environment and turns a standard exception into a
 * logged warning, so that it does not leave OnStart.
 */
#include "framework/util/InitializeHostServices.h"

#include "engine/core/Log.h"
#include "platform/Device.h"

namespace Vorn {

void InitializeHostServices::Describe(Type<InitializeHostServices>& type) {
    type.Field("environment", &InitializeHostServices::environment);
}

void InitializeHostServices::OnStart() {
    try {
        Device::Instance().StartOnlineServices(environment);
    } catch (const std::exception& error) {
        Log::Warning("The online services did not start: {}", error.what());
    }
}

}  // namespace Vorn
