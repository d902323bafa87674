#include "data/authored/BGColorListScriptableObject.h"

namespace Vorn {

void BGColorListScriptableObject::Describe(Type<BGColorListScriptableObject>& type) {
    type.Field("_defaultSelectColorIndex", &BGColorListScriptableObject::_defaultSelectColorIndex)
        .Field("_bgColorList", &BGColorListScriptableObject::_bgColorList);
}

}  // namespace Vorn
