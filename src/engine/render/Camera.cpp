/*
 * Turns an object's position and a half height into a rectangle of the world, and maps points
 * between it and the screen. Cameras enter a shared list while enabled, from which All takes them.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/EnabledList.h"
#include "engine/scene/Layers.h"

namespace Vorn {

void Codec<LayerMask>::Read(const Value& value, LayerMask& mask, const ReadContext&) {
    // Write saves the bits as a number, so that form is read too. Names of layers 0 and 3 give 1 |
    // 8 = 9.
    if (value.IsNumber()) {
        mask.bits = static_cast<std::uint32_t>(value.AsInteger());
        return;
    }
    mask.bits = 0;
    for (const Value& name : value.Items()) {
        const auto layer = Layers::Find(name.AsText());
        if (!layer) name.Fail("there is no layer " + name.AsText());
        mask.bits |= 1U << *layer;
    }
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("depth", &Camera::_depth)
        .Field("size", &Camera::_size)
        .Field("clear", &Camera::_clear)
        .Field("background", &Camera::_background)
        .Field("layers", &Camera::_layers);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = EnabledList<Camera>::Instance().Members();
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Rect Camera::View(Int2 targetSize) const {
    const Vec2 center(Object().WorldPosition());
    // The width follows the target's shape: size 6.4 on 720 by 1280 pixels gives half extents of
    // 3.6 by 6.4. The height must not be 0.
    const Vec2 half = Vec2(targetSize) * (_size / static_cast<float>(targetSize.y));
    return Rect::Between(center - half, center + half);
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const Rect view = View();
    return {view.Min() + point / Vec2(Screen::Instance().size) * view.Size(), 0};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Rect view = View();
    return (Vec2(point) - view.Min()) / view.Size() * Vec2(Screen::Instance().size);
}

void Camera::OnEnable() { EnabledList<Camera>::Instance().Add(*this); }

void Camera::OnDisable() { EnabledList<Camera>::Instance().Remove(*this); }

}  // namespace Vorn
