/*
 * Looks up a skin by its index and copies its four pictures and one colour onto the page's
 * graphics.
 */
#include "game/mission/profile/SkinConverter.h"

#include "data/tables/lookups/SkinUtility.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void SkinConverter::Describe(Type<SkinConverter>& type) {
    using Self = SkinConverter;
    type.Field("_topBar", &Self::_topBar)
        .Field("_starBar", &Self::_starBar)
        .Field("_topBG", &Self::_topBG)
        .Field("_bottomBG", &Self::_bottomBG)
        .Field("_changeColorObject", &Self::_changeColorObject);
}

void SkinConverter::SetSkin(int skinIndex) {
    const Asset<SkinScriptableObject> skin = SkinUtility::GetSkinResource(skinIndex);
    // This check comes before the first assignment, so a failed lookup leaves the whole previous
    // look in place and never a mix of two.
    if (!skin) return;

    _topBar->SetSprite(skin->TopBar());
    _starBar->SetSprite(skin->StarBar());
    _topBG->SetSprite(skin->BGTop());
    _bottomBG->SetSprite(skin->BGBottom());
    for (const Ref<Graphic>& graphic : _changeColorObject) graphic->SetColor(skin->BGColor());
}

}  // namespace Vorn
