#pragma once

#include <string>
#include <vector>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// The opening hours of mission events, with the text keys of a reminder for each.
struct MissionEventOpenTimeScriptableObject {
    struct MissionEventInfo {
        static void Describe(Type<MissionEventInfo>& type);

        int Index = 0;
        int StartHour = 0;
        int EndHour = 0;
        std::string PushTitleKey;
        std::string PushContentsKey;
    };

    static void Describe(Type<MissionEventOpenTimeScriptableObject>& type);

    std::vector<MissionEventInfo> _missionEventInfo;
};

}  // namespace Vorn
