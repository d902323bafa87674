#pragma once

#include <string>
#include <vector>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class Canvas;
class Drawable;
class Renderer;

/// On its first frame, and only then, lifts its canvases and renderers above all that the scene has recorded on a
/// sorting layer, and records them in turn.
class SortingLayerController final : public CommonBehaviour {
public:
    static void Describe(Type<SortingLayerController>& type);

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// They keep the layers and orders of the scene data, and are only recorded.
    bool FixLayerAndOrder() const { return _fixLayerAndOrder; }

    /// These do nothing when there is no current scene.
    static void AddSortingLayerInfo(SceneObject& object, int layer, int order);
    static void RemoveSortingLayerInfo(SceneObject& object, int layer);

private:
    void OnStart() override;
    void OnDestroy() override;
    std::vector<Drawable*> Elements() const;

    std::string _sortingLayerName = "Forward";
    bool _fixLayerAndOrder = false;
    std::vector<Ref<Canvas>> _canvas;
    std::vector<Ref<Renderer>> _spriteRenderer;
    std::vector<Ref<Renderer>> _particleSystemRenderer;
    std::vector<Ref<Renderer>> _meshRenderer;
};

}  // namespace Vorn
