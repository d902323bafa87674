#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace Vorn {

/// A typeface installed on the system, chosen by family. What it lacks comes from other installed fonts.
struct Font {
    static void Describe(Type<Font>& type);

    std::string family = "Noto Sans";
    bool bold = true;
};

}  // namespace Vorn
