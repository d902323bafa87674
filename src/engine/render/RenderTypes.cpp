/*
 * Adds the component types of rendering to a ComponentTypes in a single call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/model/Animation.h"
#include "engine/render/model/ModelInstance.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "engine/render/sprite/ParticleSystem.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace Vorn {

void RegisterRenderTypes(ComponentTypes& types) {
    // A new component type of this kind has to join this list, with its header included above.
    types.Add<Animation, Camera, MeshRenderer, ModelGroup, ModelInstance, ParticleSystem, SkinnedMeshRenderer,
              SpriteRenderer>();
}

}  // namespace Vorn
