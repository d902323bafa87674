#pragma once

#include <functional>

#include "engine/ui/input/PointerHandlers.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

enum class DragEvent { Horizontal, Vertical };
VORN_ENUM(DragEvent, Horizontal, Vertical)

/// Turns a drag along one axis into rates.
class DragCheck final : public CommonBehaviour, public DragHandler {
public:
    static void Describe(Type<DragCheck>& type);

    void OnBeginDrag(const PointerEvent& event) override { _beginPos = event.position; }
    void OnDrag(const PointerEvent& event) override { CheckEvent(event.position); }
    void OnEndDrag(const PointerEvent& event) override;
    /// Reports the move since the last position.
    void CheckEvent(Vec2 position);

    std::function<void(float)> RateCallback;  ///< The move over `_distance`, which is scaled to the screen.
    std::function<void(float)> PosCallback;   ///< The move over `_canvasDistance`.
    Action DragdoneCallback;

private:
    int CheckedAxis() const { return _checkEvent == DragEvent::Horizontal ? 0 : 1; }

    DragEvent _checkEvent = DragEvent::Horizontal;
    float _distance = 100;
    Vec2 _defaultResolution{1280, 720};
    float _canvasDistance = 100;
    Vec2 _beginPos;
};

}  // namespace Vorn
