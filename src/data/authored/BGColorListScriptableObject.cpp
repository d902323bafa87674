/*
 * Binds the authored index and colour list to their fields, and turns the index into a colour.
 */
#include "data/authored/BGColorListScriptableObject.h"

namespace Vorn {

void BGColorListScriptableObject::Describe(Type<BGColorListScriptableObject>& type) {
    type.Field("_defaultSelectColorIndex", &BGColorListScriptableObject::_defaultSelectColorIndex)
        .Field("_bgColorList", &BGColorListScriptableObject::_bgColorList);
}

std::optional<Color> BGColorListScriptableObject::DefaultSelectColor() const {
    const auto index = static_cast<std::size_t>(_defaultSelectColorIndex);
    // The sign is tested on the int itself: with three colours, 0 to 2 pass, while -1 and 3 give
    // none.
    if (_defaultSelectColorIndex < 0 || index >= _bgColorList.size()) return std::nullopt;
    return _bgColorList[index];
}

}  // namespace Vorn
