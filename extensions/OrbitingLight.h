#pragma once
// A white light going round a horizontal circle of radius 15 about its
// centre, one turn in about 6.3 s: the game and the editor light a level
// with two of these, so a toy looks the same in both.
#include <irrlicht.h>

irr::scene::ILightSceneNode* addOrbitingLight(irr::scene::ISceneManager* scene, const irr::core::vector3df& centre,
                                              irr::f32 radius);
