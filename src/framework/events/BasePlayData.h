#pragma once

#include "framework/events/EventFamily.h"
#include "framework/events/IPlayDataCallbackBase.h"

namespace Vorn {

/// Delivers the play events of one major, inside the reporting call.
class BasePlayData : public EventFamily<IPlayDataCallbackBase, &IPlayDataCallbackBase::ValidPlayDataRecvState,
                                        &IPlayDataCallbackBase::PlayDataResultCallback> {
public:
    using EventFamily::EventFamily;

    void PlayDataResultProcess(std::uint16_t minor, std::int16_t result) { SendResult(minor, result); }
};

}  // namespace Vorn
