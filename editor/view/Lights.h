#pragma once
// Two white lights circling the level and a grey ambient light, so every
// side of a toy is seen in turn.
#include <irrlicht.h>

namespace editor {

void addLights();
void addOrbitingLight(const irr::core::vector3df& centre, irr::f32 radius);

}  // namespace editor
