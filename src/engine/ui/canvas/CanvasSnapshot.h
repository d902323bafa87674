#pragma once

#include <vector>

#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/ScreenPlane.h"

namespace Vorn {

/// Where the graphics and touch areas of all canvases lie on the screen. It holds plain pointers: take it anew after
/// anything has changed the scene.
class CanvasSnapshot final : private CanvasWalk {
public:
    struct Patch {
        bool TakesTouches() const;

        SceneObject* object;
        Graphic* graphic;  ///< Null for a bare touch area.
        ScreenPlane plane;
        Rect rect;    ///< In the object's coordinates.
        Rect bounds;  ///< On the screen, cut to it and to the masks; never empty.
        Inherited inherited;
        int gate;
    };

    void Take();

    /// From back to front.
    const std::vector<Patch>& Patches() const { return _patches; }
    /// The point is on the patch and inside its masks.
    bool Shows(const Patch& patch, Vec2 point) const { return Passes(patch, point, false); }
    /// The same, and its hit filters accept the point.
    bool Reaches(const Patch& patch, Vec2 point) const { return Passes(patch, point, true); }
    /// The frontmost patch that takes the touch, or null.
    const Patch* HitTest(Vec2 point) const;

private:
    /// A mask or a filter, inside the gate `outer`.
    struct Gate {
        const Mask* mask;
        const HitFilter* filter;
        std::optional<ScreenPlane> plane;
        Rect bounds;
        int outer;
    };

    void VisitGraphic(Graphic& graphic, Inherited inherited) override;
    void VisitTouchArea(SceneObject& object, Inherited inherited) override { Add(object, nullptr, inherited); }
    void EnterMask(const Mask& mask) override;
    void LeaveMask() override { _gate = _gates[_gate].outer; }
    void EnterFilter(const HitFilter& filter) override { Enter({nullptr, &filter, {}, _gates[_gate].bounds, _gate}); }
    void LeaveFilter() override { LeaveMask(); }

    void Enter(const Gate& gate);
    void Add(SceneObject& object, Graphic* graphic, Inherited inherited);
    bool Passes(const Patch& patch, Vec2 point, bool askFilters) const;

    std::vector<Canvas*> _canvases;
    std::vector<Patch> _patches;
    std::vector<Gate> _gates;  // The first is the screen.
    int _gate = 0;
    Rect _view;
};

}  // namespace Vorn
