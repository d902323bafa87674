#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/RectTransform.h"

namespace Vorn {

/// Draws what is below it, parents first, and lets it be touched. A root canvas fills its camera's view: its
/// rectangle, place and scale are set for it, by its CanvasScaler's rule, before its children are created. A canvas
/// inside another is part of that one, unless it overrides the sorting. Disabling a canvas hides what is below it.
class Canvas final : public Drawable {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas around an object, or null.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }

    /// The canvases that are drawn by themselves, from back to front.
    static void ListShown(std::vector<Canvas*>& canvases);

    /// The root canvas's camera, or null. A canvas with none is drawn by the camera that draws last.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// The part of the world that a target of that size shows of it.
    Rect View(Int2 targetSize) const;
    /// The same for a canvas that no camera draws.
    static Rect DefaultView(Int2 targetSize);
    /// Sizes a root canvas for a target of that many pixels. It is back at the screen's size after drawing, and with
    /// each frame.
    void LayOut(Int2 targetSize);

    bool IsDrawnBy(const Camera& camera) const override;
    bool DrawsDescendants() const override { return true; }
    void FitTo(const Camera& camera, Int2 targetSize) override;
    void Draw(Painter& painter) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool IsShown() const;
    Camera* DrawingCamera() const;

    Ref<Camera> _camera;
    bool _overrideSorting = false;
};

}  // namespace Vorn
