#pragma once

#include <exception>
#include <initializer_list>
#include <typeinfo>

#include "framework/log/TextArgument.h"

namespace Vorn {
class SceneObject;
}

/// Lines for the engine's log, each after the local time in square brackets. A context adds its path.
namespace Vorn::CommonDebug {

using Arguments = std::initializer_list<TextArgument>;

void Log(const TextArgument& message, const SceneObject* context = nullptr);
void LogWarning(const TextArgument& message, const SceneObject* context = nullptr);
void LogError(const TextArgument& message, const SceneObject* context = nullptr);
/// In colour markup, after the type's name in bold.
void Log(const std::type_info& type, const TextArgument& text, std::string_view color);
/// With the placeholders of UString::AppendFormat.
void Logf(const TextArgument& format, Arguments arguments);
/// With a blank between them.
void Logs(Arguments arguments);
/// As an error, without the time.
void LogException(const std::exception& exception, const SceneObject* context = nullptr);

/// The log cannot be taken back, so this does nothing.
inline void ClearConsole() {}
/// Closes the log files.
void Close();

}  // namespace Vorn::CommonDebug
