#include "Teleport.h"

#include "Types.h"

Teleport::Teleport(const ToyContext& context)
    : Toy(context)
{
    type = ToyTeleport;
    followAnimation = 0;
}

bool Teleport::create() { return createNodes("Data/Mesh/teleport_out.X", nullptr, 0); }
