#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"

namespace Vorn {

/// Where the root and the scene controller report to. It sends nothing: events go through FirebaseLogEvnet.
class AnalyticsManager {
public:
    static AnalyticsManager& Instance() { return Runtime::Get<AnalyticsManager>(); }

    void Init() {}
    void InitializeFirebase() { _firebaseInitialized = true; }
    bool IsInit() const { return _firebaseInitialized; }

    void LogEvent(std::string_view /*name*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, int /*value*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, double /*value*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, std::int64_t /*value*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, std::string_view /*value*/) {}
    void LogCurScene(std::string_view /*sceneName*/) {}

private:
    bool _firebaseInitialized = false;
};

}  // namespace Vorn
