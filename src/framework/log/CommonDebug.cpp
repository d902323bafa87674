/*
 * Formats messages and passes them to the engine's log. The three plain levels share Write, which
 * puts the time in front and the context's path behind. Logf, Logs and the coloured Log build
 * their text first and then go through the plain Log, so they come out at Info level with the
 * time.
 */
#include "framework/log/CommonDebug.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/CommonLog.h"
#include "framework/util/TimeUtility.h"

namespace Vorn::CommonDebug {

namespace {

using Level = Vorn::Log::Level;

std::string TextOf(const TextArgument& value) { return UString::Format("{}", {&value, 1}); }

std::string Suffix(const SceneObject* context) { return context ? " (" + context->Path() + ")" : ""; }

void Write(Level level, const TextArgument& message, const SceneObject* context = nullptr) {
    const std::string time = TimeUtility::GetCurrentTime().ToString();
    // The message goes in as an argument, not as part of the format, so braces in it are printed
    // as they are.
    Vorn::Log::Write(level, fmt::format("[{}]{}{}", time, TextOf(message), Suffix(context)));
}

}  // namespace

void Log(const TextArgument& message, const SceneObject* context) { Write(Level::Info, message, context); }
void LogWarning(const TextArgument& message, const SceneObject* context) { Write(Level::Warning, message, context); }
void LogError(const TextArgument& message, const SceneObject* context) { Write(Level::Error, message, context); }

void Log(const std::type_info& type, const TextArgument& text, std::string_view color) {
    // The colour is put in as given, between the markup's brackets.
    Logf("<color={0}><b>{1}</b>  {2}</color>", {color, TypeName(type), text});
}

void Logf(const TextArgument& format, Arguments arguments) { Log(UString::Format(TextOf(format), arguments)); }

void Logs(Arguments arguments) {
    // A lone argument without a value logs an empty message instead of whatever text Format would
    // give it.
    if (arguments.size() == 1 && arguments.begin()->IsNone()) return Log("");
    std::string joined;
    for (const TextArgument& argument : arguments)
        joined += (&argument == arguments.begin() ? "" : " ") + TextOf(argument);
    Log(joined);
}

void LogException(const std::exception& exception, const SceneObject* context) {
    // Goes straight to the engine's log instead of through Write, which is why the time is absent.
    Vorn::Log::Error("{}{}", exception.what(), Suffix(context));
}

void Close() { CommonLog::Close(); }

}  // namespace Vorn::CommonDebug
