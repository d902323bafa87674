#pragma once

#include <string>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// A named text.
struct KeyValueInfoCSVData {
    static void Describe(Type<KeyValueInfoCSVData>& type);

    std::string Key;
    std::string Value;
};

/// A switch that the content server sets.
using PreferenceCSVData = KeyValueInfoCSVData;

}  // namespace Vorn
