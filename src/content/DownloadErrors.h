#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// How AssetBundleManager's downloads pass their failures to callbacks, any of which may be empty.
namespace Vorn::DownloadErrors {

using Callback = std::function<void(const std::string&)>;

constexpr std::string_view NoManifest = "Manifest Download Fail";

inline void Report(const Callback& callback, std::string_view error) {
    if (callback) callback(std::string(error));
}

/// A callback that sets `failed` and passes the error on.
inline Callback Noting(bool& failed, Callback callback) {
    return [&failed, callback = std::move(callback)](const std::string& error) {
        failed = true;
        Report(callback, error);
    };
}

/// Runs the step, and gives the text of what it threw.
template <class Step>
std::optional<std::string> ErrorOf(Step step) {
    try {
        step();
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace Vorn::DownloadErrors
