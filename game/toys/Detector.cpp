/*
 * A subtoy whose sensor box signals the parent when a ball enters, beeping only when the signal
 * goes through. create picks the mesh by orientation. createBeam, called after placing, draws a
 * beam 12 long through the node's position, and the destructor removes the beam from the scene and
 * drops it.
 */
#include "Detector.h"

#include "format/ToyMeshes.h"
#include "app/Globals.h"
#include "extensions/CBeamNode.h"
#include "level/LevelFile.h"
#include "Types.h"

using namespace irr;

namespace {

const c8* const BeamTexture = "Data/Texture/laserlf6.png";
const f32 BeamThickness = 2.f;

}  // namespace

Detector::Detector(const ToyContext& toyContext)
    : Subtoy(toyContext, ToyDetector, PickLinked)
{
}

bool Detector::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.orientation); }

Detector::~Detector()
{
    if (beam) {
        beam->remove();
        beam->drop();
        beam = nullptr;
    }
}

bool Detector::create(s32 beamOrientation)
{
    orientation = beamOrientation;
    // The names are the other way round: "detector.x" is the one whose beam runs up and down.
    if (!createNode(tolvar::toyMeshes(ToyDetector, 0, orientation)->main, PickLinked))
        return false;
    loadSound("Data/Sound/detect_beep.ogg");
    return true;
}

void Detector::createBeam()
{
    // Does nothing while a beam exists, so the beam stays where the node stood when it was first
    // made.
    if (!sceneManager || !node || beam)
        return;
    beam = new scene::CBeamNode(sceneManager->getRootSceneNode(), BeamTexture, BeamTexture);
    const core::vector3df p = node->getPosition();
    // For example, a vertical detector at (10, 0, 0) gets a beam from (10, 6, 0) to (10, -6, 0).
    const core::vector3df half = orientation == OrientVertical ? core::vector3df(0.f, BeamHalfLength, 0.f)
                                                               : core::vector3df(BeamHalfLength, 0.f, 0.f);
    beam->setLine(p + half, p - half, BeamThickness);
}

void Detector::onBallEnter(Toy*)
{
    if (signalParent())
        playSound();
}
