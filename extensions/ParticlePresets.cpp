#include "extensions/ParticlePresets.h"

// Interim: the particle engine lands separately; until then the bursts show nothing.
void createSpawnEffect(const irr::core::vector3df&, const irr::core::vector3df&, const irr::f32&) {}
void createTeleportEffect(const irr::core::vector3df&, const irr::core::vector3df&, const irr::f32&) {}
void createBallBurstEffect(const irr::core::vector3df&, const irr::core::vector3df&, const irr::f32&,
                           const irr::core::plane3df&) {}
