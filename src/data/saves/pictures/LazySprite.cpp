/*
 * Loads a picture when it is first asked for and keeps the result.
 */
#include "data/saves/pictures/LazySprite.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/resources/ResourceLoad.h"

namespace Vorn {

const Asset<Sprite>& LazySprite::Get() const {
    // The source is marked resolved before loading, so a missing picture is neither tried nor
    // logged again.
    const Source source = std::exchange(_source, Source::Resolved);
    if (source == Source::File) _sprite = Sprite::FromFile(_path);
    if (source == Source::Resource) {
        _sprite = ResourceLoad::Load<Sprite>(_path);
        if (!_sprite) Log::Error("there is no picture '{}'", _path);
    }
    return _sprite;
}

void Codec<LazySprite>::Read(const Value& value, LazySprite& field, const ReadContext& context) {
    // Save files are read leniently, so their text is ignored.
    field = context.lenient || value.IsNull() ? LazySprite() : LazySprite::OfResource(value.AsText());
}

}  // namespace Vorn
