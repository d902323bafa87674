#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vorn {

class Sprite;

/// How a picture meets a rectangle of another shape. Contain shows all of it, Cover crops it; both keep its aspect.
enum class ImageFit { Stretch, Contain, Cover };
VORN_ENUM(ImageFit, Stretch, Contain, Cover)

/// The edge from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };
VORN_ENUM(FillOrigin, Left, Right, Bottom, Top)

/// A picture, or with none a plain colour. A stretched picture that has a border is drawn in nine slices.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Shown in place of the sprite while it is not null; for a control's states.
    void SetOverrideSprite(Asset<Sprite> sprite) { _override = std::move(sprite); }

    ImageFit Fit() const { return _fit; }
    void SetFit(ImageFit fit) { _fit = fit; }
    /// How much of it is drawn, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    bool IsPanel() const override;
    void Paint(Painter& painter, float canvasScale) override;

private:
    Asset<Sprite> _sprite;
    Asset<Sprite> _override;
    ImageFit _fit = ImageFit::Stretch;
    float _borderScale = 1;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
};

}  // namespace Vorn
