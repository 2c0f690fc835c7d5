/*
 * Declares three effect builders that take a world position, a rotation and a uniform scale. The
 * ball burst also takes a plane for its debris. Each returns nothing, so callers keep no handle.
 */
#pragma once
// Ready-made, fire-and-forget particle bursts. Each removes itself after its time.
#include <irrlicht.h>

void createSpawnEffect(const irr::core::vector3df& position, const irr::core::vector3df& rotation,
                       const irr::f32& scale);
void createTeleportEffect(const irr::core::vector3df& position, const irr::core::vector3df& rotation,
                          const irr::f32& scale);
void createBallBurstEffect(const irr::core::vector3df& position, const irr::core::vector3df& rotation,
                           const irr::f32& scale, const irr::core::plane3df& collisionPlane);
