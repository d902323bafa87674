#pragma once

#include "engine/scene/SceneObject.h"

namespace Vorn {

class Canvas;
class Graphic;
class HitFilter;
class Mask;
class Renderer;

/// Goes through what a canvas shows, from back to front. Drawing and touching both use it, so they cannot disagree.
/// It allocates nothing once it has seen a scene; the hooks must leave the scene alone.
class CanvasWalk {
public:
    /// What the groups above an object have made of it.
    struct Inherited {
        float opacity = 1;
        bool touchable = true;
    };

    void Run(const Canvas& canvas);

protected:
    CanvasWalk();
    ~CanvasWalk() = default;

    virtual void VisitGraphic(Graphic& graphic, Inherited inherited) = 0;
    virtual void VisitRenderer(Renderer&, Inherited) {}
    /// An object that handles touches and has a rectangle but no graphic.
    virtual void VisitTouchArea(SceneObject&, Inherited) {}

    /// Each holds until the matching Leave. A mask's object has a rectangle.
    virtual void EnterMask(const Mask& mask) = 0;
    virtual void LeaveMask() = 0;
    virtual void EnterFilter(const HitFilter&) {}
    virtual void LeaveFilter() {}

private:
    struct Memory;
    struct Parts;

    Parts PartsOf(const SceneObject& object);
    Inherited EnterAncestors(const SceneObject* object);
    void LeaveAncestors(const SceneObject* object);
    void Visit(SceneObject& object, Inherited inherited);
    void VisitByDepth(const SceneObject& parent, Inherited inherited);

    Memory& _memory;
    const Canvas* _canvas = nullptr;
};

}  // namespace Vorn
