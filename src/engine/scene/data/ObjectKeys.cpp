/*
 * Applies named settings from data to a scene object. Apply finds the key in one table and hands
 * the value to the function beside it; an unknown key is passed over silently, so a caller that
 * wants to report it asks Has first. The rectangle is the involved case, because its size and
 * position mean different things on an axis that stretches.
 */
#include "engine/scene/data/ObjectKeys.h"

#include <algorithm>

#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"

namespace Vorn::ObjectKeys {
namespace {

struct NamedAnchor {
    std::string_view name;
    // The minimum anchor is in x and y, the maximum in z and w, with y = 1 at the top. They are
    // equal along an axis with a fixed point and differ along one that stretches.
    Vec4 corners;
};

const NamedAnchor Anchors[] = {
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},      {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},  {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},        {"stretch-top", {0, 1, 1, 1}},  {"stretch-middle", {0, 0.5, 1, 0.5}},
    {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}}, {"stretch-center", {0.5, 0, 0.5, 1}},
    {"stretch-right", {1, 0, 1, 1}},
};

Vec4 NamedCorners(const Value& value) {
    const auto* found = std::ranges::find(Anchors, value.AsText(), &NamedAnchor::name);
    if (found == std::end(Anchors)) value.Fail("unknown anchor '" + value.AsText() + "'");
    return found->corners;
}

void SetRect(SceneObject& object, const Value& value) {
    value.AllowOnly({"anchor", "pivot", "at", "size", "inset"});
    RectTransform& rect = object.Rectangle() ? *object.Rectangle() : object.AddComponent<RectTransform>();

    const Value* anchor = value.Find("anchor");
    if (anchor) {
        const Vec4 corners = anchor->IsText() ? NamedCorners(*anchor) : FromValue<Vec4>(*anchor);
        rect.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
    }
    // A named pivot uses only the minimum corner, so "top" gives (0.5, 1).
    if (const Value* pivot = value.Find("pivot"))
        rect.SetPivot(pivot->IsText() ? Vec2(NamedCorners(*pivot)) : FromValue<Vec2>(*pivot));

    const Value* sizeValue = value.Find("size");
    const Value* atValue = value.Find("at");
    const Value* insetValue = value.Find("inset");
    Vec2 size = sizeValue ? FromValue<Vec2>(*sizeValue) : rect.SizeDelta();
    Vec2 at = atValue ? FromValue<Vec2>(*atValue) : rect.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // Where the anchors coincide, size and position stand as read and an inset has no effect.
        if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) continue;
        if (insetValue) {
            const auto inset = FromValue<Inset>(*insetValue);
            const float near = axis == 0 ? inset.left : inset.bottom;
            // With insets of 10 on the left and 20 on the right and a pivot of 0.5, the size
            // becomes -30 and the position 10 - 15 = -5.
            size[axis] = -near - (axis == 0 ? inset.right : inset.top);
            at[axis] = near + size[axis] * rect.Pivot()[axis];
        } else if (!sizeValue || sizeValue->IsNumber()) {
            size[axis] = anchor ? 0 : rect.SizeDelta()[axis];
        }
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
}

void SetPosition(SceneObject& object, const Value& value) {
    const auto position = FromValue<Vec3>(value);
    RectTransform* rect = object.Rectangle();
    // Read before SetLocalPosition so that the move cannot affect it. For a rectangle, x and y are
    // added to it: (10, 0) with a position of (5, 5, 0) becomes (15, 5).
    const Vec2 anchored = rect ? rect->AnchoredPosition() : Vec2();
    object.SetLocalPosition(position);
    if (rect) rect->SetAnchoredPosition(anchored + Vec2(position));
}

void SetScale(SceneObject& object, const Value& value) {
    // An axis that Read leaves alone keeps a scale of 1.
    Vec3 scale(1);
    Codec<Vec3>::Read(value, scale, {});
    object.SetLocalScale(scale);
}

void SetLayer(SceneObject& object, const Value& value) {
    const auto layer = Layers::Find(value.AsText());
    if (!layer) value.Fail("unknown layer '" + value.AsText() + "'");
    object.ForEach([&layer](SceneObject& each) { each.SetLayer(*layer); });
}

struct Key {
    std::string_view name;
    void (*apply)(SceneObject&, const Value&);
};

// The order of the entries does not matter, because Apply handles one key per call and its caller
// sets the sequence. The lambdas must capture nothing, or they would not convert to the plain
// function pointer in Key.
constexpr Key Keys[] = {
    {"active", [](SceneObject& object, const Value& value) { object.SetActive(value.AsBool()); }},
    {"tag", [](SceneObject& object, const Value& value) { object.SetTag(value.AsText()); }},
    {"rotation", [](SceneObject& object, const Value& value) { object.SetLocalRotation(FromValue<Quat>(value)); }},
    {"layer", SetLayer},
    {"position", SetPosition},
    {"rect", SetRect},
    {"scale", SetScale},
};

}  // namespace

bool Has(std::string_view key) { return std::ranges::find(Keys, key, &Key::name) != std::end(Keys); }

void Apply(SceneObject& object, std::string_view key, const Value& value) {
    if (Has(key)) std::ranges::find(Keys, key, &Key::name)->apply(object, value);
}

}  // namespace Vorn::ObjectKeys
