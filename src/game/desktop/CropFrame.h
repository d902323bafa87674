#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {

class Image;
class RectTransform;
class Sprite;

/// Shows a picture within its own rectangle, under the largest square that fits. A drag slides the square along the
/// picture's longer side.
class CropFrame final : public Component, public DragHandler {
public:
    static void Describe(Type<CropFrame>& type);

    /// The square starts in the middle.
    void Show(const Asset<Sprite>& picture);
    /// From 0, at the left or the top, to 1.
    float At() const { return _at; }

    void OnDrag(const PointerEvent& event) override;

private:
    /// The square's way from 0 to 1, in canvas units.
    Vec2 Travel() const;
    void MoveTo(float at);

    Ref<Image> _picture;
    Ref<RectTransform> _square;  // Below the picture, centred.
    Ref<SceneObject> _upright;   // The arrows that say which way it can go.
    Ref<SceneObject> _sideways;
    float _at = 0.5F;
};

}  // namespace Vorn
