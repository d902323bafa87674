#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/services/Analytics.h"

namespace Vorn {

/// Notes each event and property as a line of JSON in a file, and sends nothing anywhere. A file that has outgrown
/// `maxBytes` loses its older half. A line that cannot be written is lost.
class DesktopAnalytics final : public Analytics {
public:
    explicit DesktopAnalytics(std::filesystem::path file, std::size_t maxBytes = 512 * 1024)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    void CheckAvailability(std::function<void(bool)> answer) override { answer(true); }
    void LogEvent(const std::string& name, const Value& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Append(const Value& entry) const;
    void DropOlderHalf() const;

    std::filesystem::path _file;
    std::size_t _maxBytes;
};

}  // namespace Vorn
