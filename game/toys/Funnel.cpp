#include "Funnel.h"

#include "format/ToyMeshes.h"
#include "Types.h"

using namespace irr;

namespace {

// A dropped ball counts as over the funnel within this distance of its axis.
const f32 CatchHalfWidth = 4.f;

}  // namespace

Funnel::Funnel(const ToyContext& context)
    : Toy(context)
{
    type = ToyFunnel;
    followAnimation = 0;
}

bool Funnel::createFromLevel(const tolvar::LevelToy&) { return create(); }

bool Funnel::create()
{
    if (!createNodes(tolvar::toyMeshes(ToyFunnel)->main, tolvar::toyMeshes(ToyFunnel)->add, 0))
        return false;
    createBodiesFromMesh();
    return true;
}

bool Funnel::isOver(const core::vector3df& ballPosition) const
{
    const core::vector3df f = getPosition();
    return f.X - CatchHalfWidth < ballPosition.X && ballPosition.X < f.X + CatchHalfWidth && !occupied &&
           ballPosition.Y > f.Y;
}

void Funnel::onBallEnter(Toy*) { occupied = 1; }

void Funnel::onBallLeave(Toy* ball)
{
    // The ball leaves through the throat: it falls straight down onto
    // whatever lies below, in the play plane.
    holdBallInPlane(ball, 1);
    occupied = 0;
}

void Funnel::onFirstContact() { contactReported = 1; }
