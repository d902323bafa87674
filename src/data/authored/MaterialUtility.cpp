/*
 * Sets a float or a colour on a material directly, or on a single renderer by way of its property
 * block. Both block overloads go through one template, so they read, change and hand back the
 * block alike.
 */
#include "data/authored/MaterialUtility.h"

namespace Vorn::MaterialUtility {
namespace {

template <class T>
void SetInBlock(MaterialPropertyBlock* block, Renderer* renderer, std::string_view name, T value) {
    // Fetching the renderer's block first keeps values set earlier under other names; what the
    // caller's block held is overwritten.
    if (!block || !renderer) return;
    *block = renderer->PropertyBlock();
    SetMaterialValue(block, name, value);
    renderer->SetPropertyBlock(*block);
}

}  // namespace

void SetMaterialValue(MaterialPropertyBlock* block, Renderer* renderer, std::string_view name, float value) {
    SetInBlock(block, renderer, name, value);
}

void SetMaterialValue(MaterialPropertyBlock* block, Renderer* renderer, std::string_view name, Color value) {
    SetInBlock(block, renderer, name, value);
}

void SetMaterialValue(Material* material, std::string_view name, float value) {
    if (material) material->SetFloat(name, value);
}

void SetMaterialValue(Material* material, std::string_view name, Color value) {
    if (material) material->SetColor(name, value);
}

}  // namespace Vorn::MaterialUtility
