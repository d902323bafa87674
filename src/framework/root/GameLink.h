#pragma once

#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "framework/root/LanguageType.h"

namespace Vorn {

/// All that the framework and its toolkit ask of the game above them. The application provides it to the Runtime
/// before the first scene loads.
class GameLink {
public:
    static GameLink& Instance() { return Runtime::Get<GameLink>(); }
    virtual ~GameLink() = default;

    /// The text of a description key in the current language.
    virtual std::string GetDescription(std::string_view key) const = 0;
    virtual LanguageType Language() const = 0;
    /// The built-in tables are there, so descriptions can be asked for.
    virtual bool AreTablesLoaded() const = 0;
    /// The login sequence has ended in success.
    virtual bool IsLoginDone() const = 0;

    /// Tells analytics of an event, by its name, and of the scene that became active.
    virtual void ReportEvent(std::string_view name) = 0;
    virtual void ReportScene(std::string_view name) = 0;
};

}  // namespace Vorn
