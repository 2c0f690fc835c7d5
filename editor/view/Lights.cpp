#include "editor/view/Lights.h"

#include "extensions/EngineHandles.h"

using namespace irr;

namespace editor {

void addOrbitingLight(const core::vector3df& centre, f32 radius)
{
    if (!sceneManager)
        return;
    scene::ILightSceneNode* light =
        sceneManager->addLightSceneNode(nullptr, centre, video::SColorf(1.f, 1.f, 1.f, 0.7f), radius, -1);
    scene::ISceneNodeAnimator* circle =
        sceneManager->createFlyCircleAnimator(centre, 15.f, 0.001f, core::vector3df(0, 1, 0), 0.f, 0.f);
    light->addAnimator(circle);
    circle->drop();
}

void addLights()
{
    addOrbitingLight(core::vector3df(30, -30, -30), 130.f);
    addOrbitingLight(core::vector3df(-20, 30, -30), 130.f);
    if (sceneManager)
        sceneManager->setAmbientLight(video::SColorf(96.f / 255.f, 96.f / 255.f, 96.f / 255.f, 0.f));
}

}  // namespace editor
