#pragma once

#include <vector>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class Graphic;
class Image;

/// Dresses the player's page in a skin.
class SkinConverter final : public CommonBehaviour {
public:
    static void Describe(Type<SkinConverter>& type);

    /// A skin that does not load changes nothing.
    void SetSkin(int skinIndex);

private:
    Ref<Image> _topBar;
    Ref<Image> _starBar;
    Ref<Image> _topBG;
    Ref<Image> _bottomBG;
    std::vector<Ref<Graphic>> _changeColorObject;
};

}  // namespace Vorn
