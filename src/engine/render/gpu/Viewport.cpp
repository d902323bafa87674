#include "engine/render/gpu/Viewport.h"

#include <GLES3/gl3.h>

namespace Vorn {

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

void Viewport::ClearFramebuffer(Color color) const {
    Bind();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace Vorn
