#pragma once

#include <string>

#include "engine/scene/RectTransform.h"

namespace Vorn {

class Camera;

/// Draws what is below it, parents first, and lets it be touched. A root canvas fills its camera's view around the
/// world's origin: its rectangle and scale are set for it, by its CanvasScaler's rule, before its children are created.
/// One with no camera is drawn over all cameras, on the screen only. A canvas inside another is part of that one,
/// unless it overrides the sorting. Disabling a canvas hides what is below it.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas around an object, or null.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }

    /// The root canvas's camera, or null.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    /// A sorting index of Layers. A camera draws its canvases by layer, then by order, then oldest first.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// Sizes a root canvas for a target of that many pixels. Drawing does this, and goes back to the screen's size.
    void LayOut(Int2 targetSize);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _camera;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace Vorn
