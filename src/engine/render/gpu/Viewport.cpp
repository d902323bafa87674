/*
 * Directs drawing to a rectangle of a framebuffer and clears it, wholly or in parts. Colours come
 * in with straight alpha and are premultiplied on the way.
 */
#include "engine/render/gpu/Viewport.h"

#include <GLES3/gl3.h>

namespace Vorn {

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

// Clears beyond corner and size too, since glClear pays no heed to the viewport.
void Viewport::ClearFramebuffer(Color color) const {
    Bind();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Viewport::Clear(Color color, std::span<const Rect> only) const {
    Bind();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // The scissor does confine glClear. It is turned off at the end, or later drawing would be cut
    // to the last rectangle.
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& rect : only) {
        const Int2 low = glm::round(rect.Min()), high = glm::round(rect.Max());
        glScissor(corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Vorn
