/*
 * Picks the analytics event that fits a stage's type and sends it.
 */
#include "game/mission/StageEvents.h"

#include "data/tables/lookups/StageUtility.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void StageEvent::Report(int stageIndex) const {
    const StageCSVData* stage = StageUtility::GetStageData(stageIndex);
    // A missing stage counts as None and sends nothing. Posted, for a Recommend stage, sends
    // mission_pop_clear_save_recommaled.
    switch (stage ? stage->StageType : StageType::None) {
        case StageType::BG: return FirebaseLogEvnet::FirebaseEventLog(bg);
        case StageType::Recommend: return FirebaseLogEvnet::FirebaseEventLog(recommend);
        case StageType::Free: return FirebaseLogEvnet::FirebaseEventLog(free);
        case StageType::None: return;
    }
}

}  // namespace Vorn
