/*
 * Holds one look as a colour and sprite handles, which are bound by Describe and read through
 * const getters.
 */
#pragma once

#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// The colour and pictures of one look of the player's page.
class SkinScriptableObject {
public:
    static void Describe(Type<SkinScriptableObject>& type);

    Color BGColor() const { return _bgColor; }
    // The picture getters return references into this object; copy the handle to keep a picture
    // for longer than the object lives.
    const Asset<Sprite>& Thumbnail() const { return _thumbnail; }
    const Asset<Sprite>& TopBar() const { return _topBar; }
    const Asset<Sprite>& StarBar() const { return _starBar; }
    const Asset<Sprite>& BGTop() const { return _bgTop; }
    const Asset<Sprite>& BGBottom() const { return _bgBottom; }

private:
    Color _bgColor;
    Asset<Sprite> _thumbnail;
    Asset<Sprite> _topBar;
    Asset<Sprite> _starBar;
    Asset<Sprite> _bgTop;
    Asset<Sprite> _bgBottom;
};

}  // namespace Vorn
