/*
 * Shows, places and tints the drop target of a drag, and hands out the rectangles that the drag is
 * tested against. On creation it fits the four limit areas to the screen, then starts unlit and
 * hidden. Drag code enables it, reports whether the finger is over it, and disables it at the end.
 * The limit areas and the height of the bin depend on the mission state, which is asked anew at
 * each call.
 */
#include "game/room/handles/DecorationObjectDeleteUI.h"

#include "data/GlobalValueUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

void DecorationObjectDeleteUI::Describe(Type<DecorationObjectDeleteUI>& type) {
    using Self = DecorationObjectDeleteUI;
    type.Field("_bgImage", &Self::_bgImage)
        .Field("_defaultBGColor", &Self::_defaultBGColor)
        .Field("_insideBGColor", &Self::_insideBGColor)
        .Field("_iconImage", &Self::_iconImage)
        .Field("_defaultIconColor", &Self::_defaultIconColor)
        .Field("_insideIconColor", &Self::_insideIconColor)
        .Field("_outSideRectTransform", &Self::_outSideRectTransform)
        .Field("_outSideOverlapsRectTransform", &Self::_outSideOverlapsRectTransform)
        .Field("_missionOutSideRectTransform", &Self::_missionOutSideRectTransform)
        .Field("_missionOutSideOverlapsRectTransform", &Self::_missionOutSideOverlapsRectTransform)
        .Field("_deleteDefaultPosY", &Self::_deleteDefaultPosY)
        .Field("_deleteMissionPosY", &Self::_deleteMissionPosY)
        .Field("_coveredGroup", &Self::_coveredGroup);
}

void DecorationObjectDeleteUI::OnInstanceCreated() {
    for (const auto& area : {_outSideRectTransform, _outSideOverlapsRectTransform, _missionOutSideRectTransform,
                             _missionOutSideOverlapsRectTransform}) {
        // The size is multiplied in place, so this must run once per instance: at a ratio of 1.5 a
        // width of 100 becomes 150, and a second pass would make it 225.
        if (area) area->SetSizeDelta(area->SizeDelta() * CommonUtility::GetResolutionRatio());
    }
    SetInside(false);
    SetEnable(false);
}

void DecorationObjectDeleteUI::SetEnable(bool enable) {
    Object().SetActive(enable);
    // The covered group is faded through its alpha and its object stays active.
    if (_coveredGroup) _coveredGroup->SetAlpha(enable ? 0 : 1);
    if (!enable) return;

    RectTransform& zone = _bgImage->Rectangle();
    // Chosen at each showing, so a change of mission state between two drags is picked up. The x
    // set in the scene is kept.
    const float y = GlobalValueUtility::IsMissionState() ? _deleteMissionPosY : _deleteDefaultPosY;
    zone.SetAnchoredPosition({zone.AnchoredPosition().x, y});
}

void DecorationObjectDeleteUI::SetInside(bool isInside) {
    _bgImage->SetColor(isInside ? _insideBGColor : _defaultBGColor);
    _iconImage->SetColor(isInside ? _insideIconColor : _defaultIconColor);
}

const RectTransform& DecorationObjectDeleteUI::InsideCheckObject() const { return _bgImage->Rectangle(); }

const RectTransform* DecorationObjectDeleteUI::OutsideCheckObject() const {
    return (GlobalValueUtility::IsMissionState() ? _missionOutSideRectTransform : _outSideRectTransform).Get();
}

const RectTransform* DecorationObjectDeleteUI::OutsideOverlapsObject() const {
    return (GlobalValueUtility::IsMissionState() ? _missionOutSideOverlapsRectTransform : _outSideOverlapsRectTransform)
        .Get();
}

}  // namespace Vorn
