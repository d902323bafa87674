#pragma once

#include <string>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Starts the device's online services on its first frame. The game goes on without them if that fails.
class InitializeHostServices final : public CommonBehaviour {
public:
    static void Describe(Type<InitializeHostServices>& type);

    std::string environment = "production";

private:
    void OnStart() override;
};

}  // namespace Vorn
