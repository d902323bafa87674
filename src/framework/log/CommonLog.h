#pragma once

#include <string>

#include "framework/log/LogSystem.h"

/// The system's log file, which is opened at the first use of these, and the user's.
namespace Vorn::CommonLog {

LogSystem& SystemLog();
LogSystem& UserLog();

/// The user's key. Setting it closes the user's log and, unless it is empty, opens the file named after it.
const std::string& SN();
void SetSN(std::string key);

/// Takes anything and writes nothing.
void Log(const auto&...) {}

/// Closes both, and the shared LogSystem.
void Close();

}  // namespace Vorn::CommonLog
