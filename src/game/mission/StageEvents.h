#pragma once

#include "services/analytics/FirebaseEvent.h"

namespace Vorn {

/// One step of playing a stage, which analytics knows by a different name for each type of stage.
struct StageEvent {
    /// Nothing is reported for a stage that is not in the table.
    void Report(int stageIndex) const;

    FirebaseEvent bg;
    FirebaseEvent recommend;
    FirebaseEvent free;
};

namespace StageEvents {

constexpr StageEvent Entered{FirebaseEvent::mission_btn_stage_in_bg, FirebaseEvent::mission_btn_stage_in_recommaled,
                             FirebaseEvent::mission_btn_stage_in_free};
constexpr StageEvent WentBack{FirebaseEvent::mission_pop_clear_back_bg, FirebaseEvent::mission_pop_clear_back_recommand,
                              FirebaseEvent::mission_pop_clear_back_free};
constexpr StageEvent Posted{FirebaseEvent::mission_pop_clear_save_bg, FirebaseEvent::mission_pop_clear_save_recommaled,
                            FirebaseEvent::mission_pop_clear_save_free};
constexpr StageEvent Shared{FirebaseEvent::mission_pop_clear_share_bg,
                            FirebaseEvent::mission_pop_clear_share_recommaled,
                            FirebaseEvent::mission_pop_clear_share_free};

}  // namespace StageEvents

}  // namespace Vorn
