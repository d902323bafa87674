#pragma once

#include "engine/core/Color.h"
#include "engine/scene/RectTransform.h"

namespace Vorn {

class Painter;

/// Something flat that a canvas draws in its object's rectangle.
///
/// Unless `raycastTarget` says otherwise, a graphic takes touches when it is a panel (a plain colour, even a clear one,
/// a nine-slice picture or a covering one) or when its own object handles them. Icons and texts let them through.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A factor on the colour, by which a control shows its state.
    void SetTint(Color tint) { _tint = tint; }
    Color ShownColor() const { return _color * _tint; }

    bool IsRaycastTarget() const;
    void SetRaycastTarget(bool target) { _raycastTarget = target ? Choice::Yes : Choice::No; }

    /// The object's rectangle, which it is given if it has none.
    RectTransform& Rectangle() const;

    virtual bool IsPanel() const { return false; }
    /// `canvasScale` is the world units to one unit of the root canvas.
    virtual void Paint(Painter& painter, float canvasScale) = 0;

protected:
    explicit Graphic(Color color = Color::White()) : _color(color) {}

    /// An override must call this.
    void OnEnable() override { Rectangle(); }

private:
    enum class Choice { Unsaid, No, Yes };
    friend struct Codec<Choice>;

    Color _color;
    Color _tint;
    Choice _raycastTarget = Choice::Unsaid;
};

}  // namespace Vorn
