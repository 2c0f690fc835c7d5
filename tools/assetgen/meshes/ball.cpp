// The ball: a smooth sphere of radius 1 on its origin. Its skin is set by
// colour at run time; the file names the red one so it never loads bare.
//
// Levels show dozens of balls at once, waiting ones included, so the ball is
// kept to 432 triangles (24 segments, 10 rings): at the home view it is some
// 16 pixels across, and its smooth normals and the skin painted by direction
// keep it round. Both counts stay multiples that put vertices on the poles,
// the equator and the four axes, so its box is exactly -1..1.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace {

const int BallSegments = 24;
const int BallRings = 10;

assetgen::Model makeBall()
{
    assetgen::Model model;
    model.addPart("Ball", assetgen::sphere(1.0, BallSegments, BallRings), assetgen::glossyPlastic("Data/Texture/tolvar-red.png"));
    return model;
}

const assetgen::MeshEntry ball("Data/Mesh/ball.x", makeBall);

} // namespace
