/*
 * Binds the colour and the pictures of a look to private fields by name, so the class can do
 * without setters.
 */
#include "data/authored/SkinScriptableObject.h"

namespace Vorn {

void SkinScriptableObject::Describe(Type<SkinScriptableObject>& type) {
    using Self = SkinScriptableObject;
    type.Field("_bgColor", &Self::_bgColor)
        .Field("_thumbnail", &Self::_thumbnail)
        .Field("_topBar", &Self::_topBar)
        .Field("_starBar", &Self::_starBar)
        .Field("_bgTop", &Self::_bgTop)
        .Field("_bgBottom", &Self::_bgBottom);
}

}  // namespace Vorn
