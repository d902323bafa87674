/*
 * Passes the world z turn of a followed object to a particle system on every update. OnCreate
 * looks for a particle system on its own object when none was set.
 */
#include "framework/ui/animation/ParticleFollowRotate.h"

#include "engine/render/sprite/ParticleSystem.h"

namespace Vorn {

void ParticleFollowRotate::Describe(Type<ParticleFollowRotate>& type) {
    type.Field("_particleSystem", &ParticleFollowRotate::_particleSystem)
        .Field("_followObject", &ParticleFollowRotate::_followObject);
}

void ParticleFollowRotate::OnCreate() {
    if (!_particleSystem) _particleSystem = GetComponent<ParticleSystem>();
    if (!_particleSystem || !_followObject) Object().SetActive(false);
}

void ParticleFollowRotate::OnUpdate() {
    if (!_particleSystem || !_followObject) return;
    // The angle is negated and in radians, so 90 degrees gives about -1.57.
    _particleSystem->SetStartRotationMultiplier(-glm::radians(ToEuler(_followObject->WorldRotation()).z));
}

}  // namespace Vorn
