/*
 * Holds the system's and the user's log together with the user's key in one shared Logs object,
 * reached through Runtime. The user's log gets its file from SetSN.
 */
#include "framework/log/CommonLog.h"

#include <fmt/core.h>

namespace Vorn::CommonLog {

namespace {

struct Logs {
    LogSystem systemLog{"VLQ_log_System.txt"};
    LogSystem userLog;
    std::string sn;
};

/// The key with %XX for whatever could end a file's name or lead into another folder.
std::string Escaped(std::string_view key) {
    std::string escaped;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        // The percent sign is escaped too, so different keys cannot end up with the same text:
        // "a/b" becomes "a%2Fb", and a key "a%2Fb" becomes "a%252Fb".
        const bool plain = byte >= ' ' && c != '/' && c != '\\' && c != ':' && c != '%';
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

LogSystem& SystemLog() { return Runtime::Get<Logs>().systemLog; }
LogSystem& UserLog() { return Runtime::Get<Logs>().userLog; }
const std::string& SN() { return Runtime::Get<Logs>().sn; }

void SetSN(std::string key) {
    Runtime::Get<Logs>().sn = std::move(key);
    // Ends the old log before the new name is considered, so an empty key leaves no user file
    // open.
    UserLog().End();
    if (!SN().empty()) UserLog().Begin(fmt::format("VLQ_log_({}).txt", Escaped(SN())));
}

void Close() {
    SystemLog().End();
    UserLog().End();
    LogSystem::Instance().End();
}

}  // namespace Vorn::CommonLog
