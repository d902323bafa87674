/*
 * Turns a one-finger drag into moves of the held object and drives the shared bin along the way.
 * The start of a drag shows the bin and records the grip, each move is checked against the current
 * limits, and the end reports a deletion if the finger is over the bin. Listeners hear of these
 * steps through the signals.
 */
#include "game/room/handles/DragMoveDecorationObject.h"

#include <utility>

#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/input/Input.h"
#include "game/room/handles/DecorationObjectDeleteUI.h"
#include "game/room/handles/DragLimits.h"

namespace Vorn {

namespace {

DragLimits Limits() {
    // Built afresh for each query, since the areas change with the mission state. Without a bin in
    // the scene both stay null and the drag is unlimited.
    const DecorationObjectDeleteUI* bin = DecorationObjectDeleteUI::Instance();
    return bin ? DragLimits{bin->OutsideCheckObject(), bin->OutsideOverlapsObject()} : DragLimits{};
}

}  // namespace

void DragMoveDecorationObject::Describe(Type<DragMoveDecorationObject>& type) {
    type.Field("_moveObject", &DragMoveDecorationObject::_moveObject)
        .Field("_rectTransform", &DragMoveDecorationObject::_rectTransform);
}

void DragMoveDecorationObject::SetPosition(Vec3 position) {
    if (_moveObject) _moveObject->SetLocalPosition(position);
}

void DragMoveDecorationObject::SetDragSizeDelta(float width, float height) {
    _rectTransform->SetSizeDelta({width, height});
}

void DragMoveDecorationObject::OnBeginDrag(const PointerEvent& event) {
    DragBeginCallback();
    if (DecorationObjectDeleteUI* bin = DecorationObjectDeleteUI::Instance()) {
        bin->SetEnable(true);
        // Remembers that this drag opened the bin, which other things share.
        _showsBin = true;
    }
    if (const auto finger = ScreenPoints::ToWorld(_rectTransform->Object(), event.position)) {
        // Keeps the grip point, so the thing does not jump to the finger. Grabbed at 5 with the
        // thing at 3, the offset is 2, and a finger at 9 puts the thing at 7.
        _offSetPos = *finger - _moveObject->WorldPosition();
    }
}

void DragMoveDecorationObject::OnDrag(const PointerEvent& event) {
    // A second finger stops the move, which leaves the gesture free for turning.
    if (Input::Instance().TouchCount() > 1) return;
    const auto finger = ScreenPoints::ToWorld(_rectTransform->Object(), event.position);
    if (!finger || !_moveObject) return;

    const Vec3 target = *finger - _offSetPos;
    // The rectangle is tested where it lies before this move, so the step that takes it out of the
    // overlap area can still happen, and the following ones wait for the finger.
    if (Limits().AllowsMove(*_rectTransform, target, *finger)) _moveObject->SetWorldPosition(target);
    if (auto* bin = DecorationObjectDeleteUI::Instance()) bin->SetInside(CheckInsideDeleteImage(*finger));
}

void DragMoveDecorationObject::OnEndDrag(const PointerEvent& event) {
    DragEndCallback();
    const auto finger = ScreenPoints::ToWorld(_rectTransform->Object(), event.position);
    if (finger && CheckInsideDeleteImage(*finger)) DeleteCallback();
    HideBin();
}

void DragMoveDecorationObject::HideBin() {
    DecorationObjectDeleteUI* bin = DecorationObjectDeleteUI::Instance();
    // The flag is cleared even if the bin is already gone. Since disabling also comes here, it
    // keeps an idle thing from closing a bin that another drag has opened, and makes a second call
    // do nothing.
    if (!std::exchange(_showsBin, false) || !bin) return;
    bin->SetEnable(false);
    bin->SetInside(false);
}

bool DragMoveDecorationObject::CheckOutsideObject(Vec3 point) const { return Limits().IsOutside(point); }
bool DragMoveDecorationObject::CheckOutsideOverlaps() const { return Limits().IsApart(*_rectTransform); }
bool DragMoveDecorationObject::CheckOutsideOverlaps(Vec3 point) const { return Limits().IsApart(point); }

bool DragMoveDecorationObject::CheckInsideDeleteImage(Vec3 point) const {
    const DecorationObjectDeleteUI* bin = DecorationObjectDeleteUI::Instance();
    return bin && WorldBounds(bin->InsideCheckObject()).Contains(point);
}

}  // namespace Vorn
