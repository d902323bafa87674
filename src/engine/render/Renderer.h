#pragma once

#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Vorn {

/// A Drawable with a material of its own: a mesh, a sprite or particles.
class Renderer : public Drawable {
public:
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }
    void SetPropertyBlock(MaterialPropertyBlock block) { _block = std::move(block); }

    /// The main colour of the property block, or else of the material.
    Color Tint() const { return _block.FindColor(Material::MainColorName).value_or(_material.MainColor()); }

private:
    Material _material;
    MaterialPropertyBlock _block;
};

}  // namespace Vorn
