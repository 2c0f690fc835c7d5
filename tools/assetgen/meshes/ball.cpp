// The ball: a smooth sphere of radius 1 on its origin. Its skin is set by
// colour at run time; the file names the red one so it never loads bare.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace {

assetgen::Model makeBall()
{
    assetgen::Model model;
    model.addPart("Ball", assetgen::sphere(1.0, 64, 32), assetgen::glossyPlastic("Data/Texture/tolvar-red.png"));
    return model;
}

const assetgen::MeshEntry ball("Data/Mesh/ball.x", makeBall);

} // namespace
