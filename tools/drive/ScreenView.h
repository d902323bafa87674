#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/ui/ScreenQuery.h"

namespace Vorn {

/// What the running game shows at one moment.
struct ScreenView {
    static ScreenView Now();
    /// The reachable controls of that name, or for "@Method" those that call it, in reading order.
    static std::vector<ScreenQuery::Control> Find(std::string_view target);
    /// Counted from the top left, as scripts do.
    static Int2 PixelOf(Vec2 screenPoint);

    /// As the `view` command answers it.
    Value ToValue() const;

    std::string scene;
    std::vector<std::string> popups;  ///< Type names, newest first.
    std::vector<std::string> texts;
    std::vector<ScreenQuery::Control> controls;
};

}  // namespace Vorn
