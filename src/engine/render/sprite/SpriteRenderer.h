#pragma once

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// A sprite centred on its object, a hundred canvas units to one of the object's. In data: `sprite` and `color`.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(Painter& painter) override;

private:
    Asset<Sprite> _sprite;
    Color _color;
};

}  // namespace Vorn
