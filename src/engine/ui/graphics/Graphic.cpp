/*
 * Settles whether a graphic takes touches, stores that three-way choice, and supplies the
 * rectangle it is drawn in.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {

template <>
struct Codec<Graphic::Choice> {
    using enum Graphic::Choice;

    static void Read(const Value& value, Graphic::Choice& choice, const ReadContext&) {
        choice = value.AsBool() ? Yes : No;
    }
    // Unsaid is written as an empty value, which keeps it apart from an explicit false.
    static Value Write(Graphic::Choice choice) { return choice == Unsaid ? Value() : Value(choice == Yes); }
};

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
}

bool Graphic::IsRaycastTarget() const {
    // An explicit choice wins both ways: a No silences even a panel.
    if (_raycastTarget != Choice::Unsaid) return _raycastTarget == Choice::Yes;
    return IsPanel() || HandlesTouches(Object());
}

RectTransform& Graphic::Rectangle() const {
    return Object().Rectangle() ? *Object().Rectangle() : Object().AddComponent<RectTransform>();
}

}  // namespace Vorn
