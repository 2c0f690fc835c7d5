#include "extensions/OrbitingLight.h"

using namespace irr;

scene::ILightSceneNode* addOrbitingLight(scene::ISceneManager* scene, const core::vector3df& centre, f32 radius)
{
    scene::ILightSceneNode* light =
        scene->addLightSceneNode(nullptr, centre, video::SColorf(1.f, 1.f, 1.f, 0.7f), radius, -1);
    // The engine's falloff for a radius (strength radius / distance) is
    // several times full strength this close to the toys: lit faces burnt
    // white and flashed as the light came round. The light reaches the
    // whole level at full strength instead, like the sun.
    light->getLightData().Attenuation = core::vector3df(1.f, 0.f, 0.f);
    scene::ISceneNodeAnimator* circle =
        scene->createFlyCircleAnimator(centre, 15.f, 0.001f, core::vector3df(0.f, 1.f, 0.f), 0.f, 0.f);
    light->addAnimator(circle);
    circle->drop();
    return light;
}
