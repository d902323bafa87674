#pragma once

#include <string_view>

#include "engine/render/Renderer.h"

/// Sets one shader value. A missing block, renderer or material is passed over.
namespace Vorn::MaterialUtility {

/// `block` becomes the renderer's own block with the value set, and the renderer takes it back.
void SetMaterialValue(MaterialPropertyBlock* block, Renderer* renderer, std::string_view name, float value);
void SetMaterialValue(MaterialPropertyBlock* block, Renderer* renderer, std::string_view name, Color value);
void SetMaterialValue(Material* material, std::string_view name, float value);
void SetMaterialValue(Material* material, std::string_view name, Color value);

}  // namespace Vorn::MaterialUtility
