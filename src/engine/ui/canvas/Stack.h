#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Lines up its object's active children in a row from the left or a column from the top, closing the gaps of hidden
/// ones. They keep their sizes and their places on the other axis.
class Stack final : public Component {
public:
    static void Describe(Type<Stack>& type);

    /// Happens by itself late in every frame; call it to have the places at once.
    void Arrange();
    float Spacing() const { return _spacing; }

private:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    bool _vertical = false;
    float _spacing = 0;
    float _padding = 0;   // Before the first child and after the last.
    float _align = 0.5F;  // 0 packs them at the start, 1 at the end.
    bool _hug = false;    // The own length follows the children's.
};

}  // namespace Vorn
