/*
 * Gives rendering tests a small stage on which one world unit is one pixel. The constructor sets
 * up a camera through SetStage, Capture draws what it sees, and At picks a pixel to compare by
 * IsAbout. World y counts upwards but bitmap rows count downwards, so At reads y = 0 from row 63.
 */
#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/image/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"

namespace Vorn {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << '(' << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a << ')';
}

// The limit is inclusive and holds for each channel by itself: against a wanted 255, 252 passes
// and 251 fails.
MATCHER_P(IsAbout, wanted, "") {
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3 &&
           std::abs(arg.a - wanted.a) <= 3;
}

/// A screen of 64 x 64 pixels, and a camera that shows the world from (0, 0) to (64, 64) on it.
class RenderTest : public EngineTest {
protected:
    static constexpr Pixel Red{255, 0, 0, 255};
    static constexpr Pixel Green{0, 255, 0, 255};
    static constexpr Pixel Blue{0, 0, 255, 255};
    static constexpr Pixel Nothing{};

    RenderTest() { SetStage(); }

    void SetStage() {
        // The render types must be registered before AddCamera, whose scene data names one of
        // them.
        RegisterRenderTypes(ComponentTypes::Instance());
        Screen::Instance().size = {64, 64};
        camera = &AddCamera();
    }
    static Camera& AddCamera() {
        // The size is half the visible height: 32 on either side of y = 32 gives 0 to 64.
        return Build("{name: Camera, position: [32, 32, 0], components: {Camera: {size: 32}}}")
            .RequireComponent<Camera>();
    }

    Bitmap Capture() const { return Rendering::Capture({camera}, {64, 64}); }
    /// The pixel at a point of the world.
    static Pixel At(const Bitmap& bitmap, int x, int y) { return bitmap.At(x, bitmap.Height() - 1 - y); }

    Camera* camera = nullptr;
};

}  // namespace Vorn
