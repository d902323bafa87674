/*
 * Maps authored names to fields, once for the list of events and once for the record that the list
 * is made of.
 */
#include "data/authored/MissionEventOpenTimeScriptableObject.h"

namespace Vorn {

void MissionEventOpenTimeScriptableObject::MissionEventInfo::Describe(Type<MissionEventInfo>& type) {
    using Self = MissionEventInfo;
    // The text is separate from the member's own name, so renaming a member need not change it.
    type.Field("Index", &Self::Index)
        .Field("StartHour", &Self::StartHour)
        .Field("EndHour", &Self::EndHour)
        .Field("PushTitleKey", &Self::PushTitleKey)
        .Field("PushContentsKey", &Self::PushContentsKey);
}

void MissionEventOpenTimeScriptableObject::Describe(Type<MissionEventOpenTimeScriptableObject>& type) {
    type.Field("_missionEventInfo", &MissionEventOpenTimeScriptableObject::_missionEventInfo);
}

}  // namespace Vorn
