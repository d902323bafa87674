#pragma once

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Value.h"

namespace Vorn {

/// Takes note of what the user does.
class Analytics {
public:
    static Analytics& Instance() { return Runtime::Get<Analytics>(); }
    virtual ~Analytics() = default;

    /// Answers once, on the main thread, perhaps before returning.
    virtual void CheckAvailability(std::function<void(bool available)> answer) = 0;
    /// `parameters` is a map of numbers and texts, or null.
    virtual void LogEvent(const std::string& name, const Value& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace Vorn
