/*
 * Throws a list of objects about at random around their first local positions for a set time, then
 * puts them back. OnCreate records the positions, and StartShake runs a tween that calls Scatter
 * at each step.
 */
#include "framework/ui/animation/ShakeObject.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

void ShakeObjectInfo::Describe(Type<ShakeObjectInfo>& type) {
    type.Field("transform", &ShakeObjectInfo::transform).Field("isUI", &ShakeObjectInfo::isUI);
}

void ShakeObject::Describe(Type<ShakeObject>& type) {
    type.Field("_shakeObjectList", &ShakeObject::_shakeObjectList)
        .Field("_shakeDistance", &ShakeObject::_shakeDistance)
        .Field("_shakeMoveTime", &ShakeObject::_shakeMoveTime)
        .Method("StartShake", &ShakeObject::StartShake);
}

void ShakeObject::OnCreate() {
    // Kept in the order of the list, since Scatter pairs the two by index.
    for (const ShakeObjectInfo& info : _shakeObjectList) _originePos.push_back(info.transform->LocalPosition());
}

void ShakeObject::StartShake() {
    // A new shake replaces a running one.
    _shake.Cancel();
    _shake = Tweens::Value(this, 0.0F, 1.0F, _shakeMoveTime, [this](float) { Scatter(_shakeDistance); });
    // A distance of 0 leaves no random part, so each object lands exactly on its recorded place.
    _shake.OnComplete([this] { Scatter(0); });
}

void ShakeObject::Scatter(float distance) {
    constexpr float CanvasUnitsPerWorldUnit = 100;
    for (std::size_t i = 0; i < _originePos.size(); ++i) {
        const auto& [object, isUI] = _shakeObjectList[i];
        // A distance of 0.1 reaches 0.1 for a world object and 10 for one on the canvas.
        const float reach = distance * (isUI ? CanvasUnitsPerWorldUnit : 1);
        object->SetLocalPosition(_originePos[i] + Vec3{Random::Range(-reach, reach), Random::Range(-reach, reach), 0});
    }
}

}  // namespace Vorn
