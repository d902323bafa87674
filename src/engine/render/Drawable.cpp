/*
 * Keeps each Drawable in a shared list while it is enabled and matches its object's layer against
 * a camera's mask. Its sorting layer is read from data by name or by index.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Layers.h"

namespace Vorn {

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::_sortingLayer).Field("sortingOrder", &Drawable::_sortingOrder);
}

bool Drawable::IsDrawnBy(const Camera& camera) const { return camera.CullingMask().Has(Object().Layer()); }

void Drawable::OnEnable() { EnabledList<Drawable>::Instance().Add(*this); }

void Drawable::OnDisable() { EnabledList<Drawable>::Instance().Remove(*this); }

void Codec<Drawable::LayerIndex>::Read(const Value& value, Drawable::LayerIndex& layer, const ReadContext&) {
    // Write saves the index, so a number is taken as it is; only a name is looked up, and an
    // unknown one fails.
    const auto index = value.IsNumber() ? value.AsInt() : Layers::FindSorting(value.AsText());
    if (!index) value.Fail("there is no sorting layer " + value.AsText());
    layer.index = *index;
}

}  // namespace Vorn
