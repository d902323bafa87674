#pragma once

#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/describe/Type.h"
#include "engine/scene/SceneObject.h"

namespace Vorn {

class Button;
class Image;
class Sprite;

/// What a tab of either bar looks like: an icon on a face that is lit while the tab is chosen.
struct IconTab {
    static void Describe(Type<IconTab>& type);

    /// The button is named after `category`, as "HairTab", since one cell shows one tab after another.
    void Show(std::string_view category, Asset<Sprite> normalIcon, Asset<Sprite> chosenIcon, bool holdsNewItem) const;
    /// The chosen tab cannot be clicked.
    void SetChosen(bool chosen) const;

    Ref<Button> _button;
    Ref<Image> _normalIcon;
    Ref<Image> _chosenIcon;
    Ref<SceneObject> _chosenGroup;  ///< Lies over the normal face.
    Ref<SceneObject> _newImage;
};

}  // namespace Vorn
