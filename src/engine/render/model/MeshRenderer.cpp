/*
 * Registers the mesh field after Renderer's own and hands drawing over to the painter.
 */
#include "engine/render/model/MeshRenderer.h"

#include "engine/render/Painter.h"

namespace Vorn {

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh); }

void MeshRenderer::Draw(Painter& painter) { painter.Draw(*this); }

}  // namespace Vorn
