/*
 * Makes the exit's main and add nodes with pick ID 0, with followAnimation off; create builds no
 * bodies.
 */
#include "Teleport.h"

#include "format/ToyMeshes.h"
#include "Types.h"

Teleport::Teleport(const ToyContext& context)
    : Toy(context)
{
    type = ToyTeleport;
    followAnimation = 0;
}

bool Teleport::create() { return createNodes(tolvar::toyMeshes(ToyTeleport)->main, tolvar::toyMeshes(ToyTeleport)->add, 0); }
