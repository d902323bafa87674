#pragma once

#include <optional>
#include <vector>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// The paints offered behind a custom background.
class BGColorListScriptableObject {
public:
    static void Describe(Type<BGColorListScriptableObject>& type);

    const std::vector<Color>& BGColorLIst() const { return _bgColorList; }
    /// None when the authored index is outside the list.
    std::optional<Color> DefaultSelectColor() const;
    int DefaultSelectColorIndex() const { return _defaultSelectColorIndex; }

private:
    int _defaultSelectColorIndex = 0;
    std::vector<Color> _bgColorList;
};

}  // namespace Vorn
