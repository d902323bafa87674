/*
 * Draws one tinted sprite centred on its object, or nothing without a sprite.
 */
#include "engine/render/sprite/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Vorn {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>().Field("sprite", &SpriteRenderer::_sprite).Field("color", &SpriteRenderer::_color);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite) return;
    // Half the size at 100 canvas units to one of the object's: a sprite 300 wide reaches from
    // -1.5 to 1.5.
    const Vec2 half = _sprite->Size() / 200.0F;
    const Quad quad = Quad::Of(Rect::Between(-half, half), _color * Tint());
    painter.Draw(_sprite.get(), Object().WorldMatrix(), {&quad, 1});
}

}  // namespace Vorn
