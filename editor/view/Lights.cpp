/*
 * Lights the level with two orbiting lights of radius 130 about different centres, plus a grey
 * ambient light of 96 out of 255 per channel.
 */
#include "editor/view/Lights.h"

#include "extensions/EngineHandles.h"
#include "extensions/OrbitingLight.h"

using namespace irr;

namespace editor {

void addOrbitingLight(const core::vector3df& centre, f32 radius)
{
    if (!sceneManager)
        return;
    ::addOrbitingLight(sceneManager, centre, radius);
}

void addLights()
{
    addOrbitingLight(core::vector3df(30, -30, -30), 130.f);
    addOrbitingLight(core::vector3df(-20, 30, -30), 130.f);
    if (sceneManager)
        sceneManager->setAmbientLight(video::SColorf(96.f / 255.f, 96.f / 255.f, 96.f / 255.f, 0.f));
}

}  // namespace editor
