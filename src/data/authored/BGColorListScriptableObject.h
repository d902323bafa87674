#pragma once

#include <vector>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// The paints offered behind a custom background.
class BGColorListScriptableObject {
public:
    static void Describe(Type<BGColorListScriptableObject>& type);

    const std::vector<Color>& BGColorLIst() const { return _bgColorList; }
    /// Throws std::out_of_range when the authored index is outside the list.
    Color DefaultSelectColor() const { return _bgColorList.at(_defaultSelectColorIndex); }

private:
    int _defaultSelectColorIndex = 0;
    std::vector<Color> _bgColorList;
};

}  // namespace Vorn
