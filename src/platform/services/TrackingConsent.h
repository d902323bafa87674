#pragma once

#include <functional>

#include "engine/core/Runtime.h"

namespace Vorn {

/// The system's question whether the user may be tracked across apps. As it stands it serves a device that has no
/// such question, where the answer is no.
class TrackingConsent {
public:
    static TrackingConsent& Instance() { return Runtime::Get<TrackingConsent>(); }
    virtual ~TrackingConsent() = default;

    /// Answers once, on the main thread, perhaps before returning.
    virtual void Request(std::function<void(bool allowed)> answer) { answer(false); }
};

}  // namespace Vorn
