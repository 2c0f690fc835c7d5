#include "Painter.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "Types.h"
#include "extensions/EngineHandles.h"
#include "level/LevelFile.h"
#include "format/ImageFile.h"

using namespace irr;

const core::vector3df Painter::Nozzle(-7.f, 0.f, 0.f);

namespace {

struct SprayColours {
    video::SColor low, high;   // minimum and maximum start colour
};

// Paint outside the six colours sprays (and paints) white. White's second
// start colour is a soft grey, so a white spray still shows its droplets.
SprayColours sprayColours(s32 colour)
{
    switch (colour) {
    case BallRed: return {0xFFFF0101, 0xFF9E0606};
    case BallGreen: return {0xFF01FF06, 0xFF109E06};
    case BallBlue: return {0xFF01AEFF, 0xFF063B9E};
    case BallYellow: return {0xFFF6FF01, 0xFF959E06};
    case BallBlack: return {0xFF010101, 0xFF202020};
    default: return {0xFFFFFFFF, 0xFFD0D4DC};
    }
}

const core::vector3df StrongDirection(0.015f, 0.f, 0.f);   // units per ms: 15 a second
const core::vector3df DriftDirection(0.f, 0.005f, 0.f);
const u32 FadeMs = 300;

}  // namespace

Painter::Painter(const ToyContext& context)
    : Toy(context)
{
    type = ToyPainter;
    followAnimation = 0;
}

Painter::~Painter()
{
    if (particles) {
        particles->removeAll();
        particles->remove();
        particles = nullptr;
    }
}

bool Painter::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.color); }

bool Painter::create(s32 colour)
{
    if (!createNodes(tolvar::toyMeshes(ToyPainter)->main, tolvar::toyMeshes(ToyPainter)->add, 0))
        return false;
    createBodiesFromMesh();
    attachAddNode();
    paintColor = colour >= BallRed && colour <= BallWhite ? colour : BallWhite;
    return true;
}

void Painter::createParticles()
{
    if (particles || !sceneManager || !node)
        return;
    particles = sceneManager->addParticleSystemSceneNode(false);
    // Never picked: the spray lies over the play plane, and a node that
    // matched the pick masks would take clicks meant for the toys behind it.
    particles->setID(0);
    const SprayColours colours = sprayColours(paintColor);
    scene::IParticleEmitter* emitter = particles->createCylinderEmitter(
        getPosition() + Nozzle, 0.1f, core::vector3df(0, 1, 0), 0.5f, false, StrongDirection, 20, 35, colours.low,
        colours.high, 950, 1050, 7, core::dimension2df(2.f, 2.f), core::dimension2df(3.f, 3.f));
    particles->setEmitter(emitter);
    emitter->drop();
    scene::IParticleAffector* fade = particles->createFadeOutParticleAffector(colours.low, FadeMs);
    particles->addAffector(fade);
    fade->drop();
    particles->setMaterialFlag(video::EMF_LIGHTING, false);
    particles->setMaterialFlag(video::EMF_ZWRITE_ENABLE, true);
    if (videoDriver)
        particles->setMaterialTexture(0, tolvar::loadCheckedTexture(device, "Data/Texture/particle-blur.png"));
    particles->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
}

void Painter::aimSpray(bool strong)
{
    scene::IParticleEmitter* emitter = particles ? particles->getEmitter() : nullptr;
    if (!emitter)
        return;
    emitter->setDirection(strong ? StrongDirection : DriftDirection);
    emitter->setMaxParticlesPerSecond(strong ? 35 : 5);
    emitter->setMinParticlesPerSecond(strong ? 25 : 2);
}

void Painter::onSignal(const c8*, s32 code)
{
    if (code != 0 || !signalControlled)
        return;
    active = active ? 0 : 1;
    aimSpray(active != 0);
}

void Painter::onBallEnter(Toy* toy)
{
    if (active && toy && toy->type == ToyBall)
        heldBall = static_cast<Ball*>(toy);
}

void Painter::update(u32)
{
    if (!heldBall || !active || !(heldBall->getPosition().Y < getPosition().Y))
        return;
    heldBall->setColor(paintColor);
    heldBall = nullptr;
}

void Painter::onBallLeave(Toy* ball)
{
    // The ball leaves through the bottom of the chute: it falls straight
    // down onto whatever lies below, in the play plane.
    holdBallInPlane(ball, 1);
    heldBall = nullptr;
}
