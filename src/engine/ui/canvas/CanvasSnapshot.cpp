/*
 * Flattens the shown canvases into one back-to-front list of patches and answers touches from it.
 * Take runs the walk for each canvas, whose hooks add patches for graphics and touch areas and
 * gates for masks and filters. A gate holds the index of the one around it, so a patch stores its
 * innermost gate and Passes follows the chain outwards.
 */
#include "engine/ui/canvas/CanvasSnapshot.h"

#include "engine/core/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {
namespace {

Rect Shared(const Rect& a, const Rect& b) {
    return Rect::Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

}  // namespace

void CanvasSnapshot::Take() {
    const Int2 size = Screen::Instance().size;
    _patches.clear();
    _gates.clear();
    // Gate 0 has neither mask nor filter, so the loop in Passes must stop before it. Its bounds
    // cut the patches to the screen.
    Enter({.bounds = Rect::Between({}, size)});
    Canvas::ListShown(_canvases);
    for (const Canvas* canvas : _canvases) {
        _view = canvas->View(size);
        Run(*canvas);
    }
}

bool CanvasSnapshot::Patch::TakesTouches() const {
    return inherited.touchable && (!graphic || graphic->IsRaycastTarget());
}

const CanvasSnapshot::Patch* CanvasSnapshot::HitTest(Vec2 point) const {
    for (auto patch = _patches.rbegin(); patch != _patches.rend(); ++patch) {
        // A patch that refuses the touch does not stop the search, so the touch falls through to
        // what lies behind it.
        if (Reaches(*patch, point) && patch->TakesTouches()) return &*patch;
    }
    return nullptr;
}

void CanvasSnapshot::VisitGraphic(Graphic& graphic, Inherited inherited) { Add(graphic.Object(), &graphic, inherited); }

void CanvasSnapshot::EnterMask(const Mask& mask) {
    const ScreenPlane plane(mask.Object(), _view);
    const Rect bounds = plane.Bounds(mask.Object().Rectangle()->LocalRect());
    Enter({&mask, nullptr, plane, Shared(bounds, _gates[_gate].bounds), _gate});
}

void CanvasSnapshot::Enter(const Gate& gate) {
    // Leaving a gate moves only the index back. The gates stay in the list until the next Take, as
    // patches refer to them by position.
    _gate = static_cast<int>(_gates.size());
    _gates.push_back(gate);
}

void CanvasSnapshot::Add(SceneObject& object, Graphic* graphic, Inherited inherited) {
    const ScreenPlane plane(object, _view);
    const Rect rect = object.Rectangle()->LocalRect();
    const Rect bounds = Shared(plane.Bounds(rect), _gates[_gate].bounds);
    if (bounds.width <= 0 || bounds.height <= 0) return;
    _patches.push_back({&object, graphic, plane, rect, bounds, inherited, _gate});
}

bool CanvasSnapshot::Passes(const Patch& patch, Vec2 point, bool askFilters) const {
    // The bounds are a cheap first test. A turned rectangle fills only part of them, so the point
    // is tested again in local coordinates.
    if (!patch.bounds.Contains(point)) return false;
    const auto local = patch.plane.ToLocal(point);
    if (!local || !patch.rect.Contains(*local)) return false;

    for (int index = patch.gate; index > 0; index = _gates[index].outer) {
        const Gate& gate = _gates[index];
        if (gate.mask) {
            const auto inMask = gate.plane->ToLocal(point);
            if (!inMask || !gate.mask->Contains(*inMask)) return false;
        } else if (askFilters && !gate.filter->AcceptsTouch(point)) {
            return false;
        }
    }
    return true;
}

}  // namespace Vorn
