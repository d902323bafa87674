#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Screen.h"
#include "engine/core/describe/Enum.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// What a camera does to its target first. Cameras never share depth, so Depth keeps the picture as Nothing does.
enum class CameraClear { SolidColor, Depth, Nothing };
VORN_ENUM(CameraClear, SolidColor, Depth, Nothing)

/// A set of object layers. In data: a list of their names.
struct LayerMask {
    bool Has(int layer) const { return (bits >> layer & 1U) != 0; }

    std::uint32_t bits = ~0U;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Value& value, LayerMask& mask, const ReadContext& context);
    static Value Write(const LayerMask& mask) { return std::int64_t{mask.bits}; }
};

/// An orthographic view along +z, centred on its object, whose turn and scale play no part. In data: `depth`, `size`,
/// `clear`, `background` and `layers`.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// Those that are active and enabled, in the order they draw: lowest depth first.
    static std::vector<Camera*> All();

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    CameraClear Clear() const { return _clear; }
    void SetClear(CameraClear clear) { _clear = clear; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    LayerMask CullingMask() const { return _layers; }
    void SetCullingMask(LayerMask mask) { _layers = mask; }

    /// The part of the world that fills a target of that size.
    Rect View(Int2 targetSize = Screen::Instance().size) const;
    /// Screen points are pixels from the lower left corner. The world point has z 0.
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _depth = 0;
    float _size = 6.4F;
    CameraClear _clear = CameraClear::Depth;
    Color _background = Color::Black();
    LayerMask _layers;
};

}  // namespace Vorn
