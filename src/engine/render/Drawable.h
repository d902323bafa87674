#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

class Camera;
class Painter;

/// Something that a camera draws while it is active and enabled: by sorting layer, then by order, then far to near,
/// then in the order they were enabled. In data: `sortingLayer` (a name) and `sortingOrder`.
///
/// A canvas is a Drawable that answers DrawsDescendants. Cameras then leave the Renderers below it alone, and its own
/// walk calls `Draw` on each that is active and enabled, between its quads.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    /// An index of the sorting Layers.
    int SortingLayer() const { return _sortingLayer.index; }
    void SetSortingLayer(int layer) { _sortingLayer.index = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Unless overridden: the camera's mask has the object's layer.
    virtual bool IsDrawnBy(const Camera& camera) const;
    virtual bool DrawsDescendants() const { return false; }
    /// Tells the size in pixels of the target, before the camera draws anything into it. After a target of another
    /// size than the screen's, it is called once more with the screen's.
    virtual void FitTo(const Camera& /*camera*/, Int2 /*targetSize*/) {}
    /// Must not destroy, enable or disable anything.
    virtual void Draw(Painter& painter) = 0;

    /// A sorting layer, which data gives by name.
    struct LayerIndex {
        int index = 0;
    };

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    LayerIndex _sortingLayer;
    int _sortingOrder = 0;
};

template <>
struct Codec<Drawable::LayerIndex> {
    static void Read(const Value& value, Drawable::LayerIndex& layer, const ReadContext& context);
    static Value Write(const Drawable::LayerIndex& layer) { return layer.index; }
};

}  // namespace Vorn
