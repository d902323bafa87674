#pragma once

#include "engine/scene/SceneObject.h"

namespace Vorn {

class Canvas;
class Graphic;
class HitFilter;
class Mask;
class ModelGroup;
class ModelRoster;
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
    /// The outermost ModelGroup whose tree holds nothing else that a canvas heeds, in place of visiting it: by default
    /// VisitRenderer for each of its meshes that is active and enabled.
    virtual void VisitModels(const ModelGroup& models, Inherited inherited);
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
    bool IsBare(const ModelRoster& roster);
    void VisitByDepth(const SceneObject& parent, Inherited inherited);

    Memory& _memory;
    const Canvas* _canvas = nullptr;
    int _modelsAbove = 0;  // Objects with a ModelGroup above the one being visited.
};

}  // namespace Vorn
