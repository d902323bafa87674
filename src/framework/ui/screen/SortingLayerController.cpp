/*
 * Gives a group of canvases and renderers its place in the scene's drawing order. OnStart reads
 * the highest order that the scene has recorded on the layer, adds it to each element's own order
 * and records the result, so that a controller that starts later goes above this one. OnDestroy
 * takes the records out again. Both get their elements from the same helper.
 */
#include "framework/ui/screen/SortingLayerController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/scenes/SceneBase.h"

namespace Vorn {

void SortingLayerController::Describe(Type<SortingLayerController>& type) {
    using Self = SortingLayerController;
    type.Field("_sortingLayerName", &Self::_sortingLayerName)
        .Field("_fixLayerAndOrder", &Self::_fixLayerAndOrder)
        .Field("_canvas", &Self::_canvas)
        .Field("_spriteRenderer", &Self::_spriteRenderer)
        .Field("_particleSystemRenderer", &Self::_particleSystemRenderer)
        .Field("_meshRenderer", &Self::_meshRenderer);
}

// Gathers the four lists into one of plain pointers, without the empty references. It is built
// afresh for each use, since a kept pointer could outlive its element.
std::vector<Drawable*> SortingLayerController::Elements() const {
    std::vector<Drawable*> elements;
    for (const auto& canvas : _canvas) elements.push_back(canvas.Get());
    for (const auto* renderers : {&_spriteRenderer, &_particleSystemRenderer, &_meshRenderer}) {
        for (const auto& renderer : *renderers) elements.push_back(renderer.Get());
    }
    std::erase(elements, nullptr);
    return elements;
}

void SortingLayerController::OnStart() {
    // The name is read only here, so SetSortingLayerName has to be called before this to have an
    // effect.
    const int layer = Layers::SortingIndex(_sortingLayerName);
    const SceneBase* scene = SceneBase::Current();
    // Read once, before anything is recorded, so that all elements rise by the same amount and
    // keep their order among themselves: with a base of 10, orders 1 and 3 become 11 and 13. With
    // fixed orders the base is 0 and changes nothing.
    const int baseOrder = scene && !_fixLayerAndOrder ? scene->GetMaxSortingOrder(layer) : 0;
    for (Drawable* element : Elements()) {
        if (!_fixLayerAndOrder) element->SetSortingLayer(layer);
        element->SetSortingOrder(baseOrder + element->SortingOrder());
        // Reads the layer back from the element, because a fixed one may be on another layer than
        // the one named.
        AddSortingLayerInfo(element->Object(), element->SortingLayer(), element->SortingOrder());
    }
}

void SortingLayerController::OnDestroy() {
    // The record is looked up by object and layer, so an element should still be on the layer that
    // it was recorded with.
    for (const Drawable* element : Elements()) RemoveSortingLayerInfo(element->Object(), element->SortingLayer());
}

void SortingLayerController::AddSortingLayerInfo(SceneObject& object, int layer, int order) {
    if (SceneBase* scene = SceneBase::Current()) scene->AddSortingLayerAndOrder(object, layer, order);
}

void SortingLayerController::RemoveSortingLayerInfo(SceneObject& object, int layer) {
    if (SceneBase* scene = SceneBase::Current()) scene->RemoveSortingLayerAndOrder(object, layer);
}

}  // namespace Vorn
