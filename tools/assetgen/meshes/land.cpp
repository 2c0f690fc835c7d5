// The land of a level and the decoration ball that may lie on it.
//
// globe.x: the level's node sits at (x, y, 0) and its physics is a box
// 30 wide, 20 deep whose top face is y, so the mesh's top is a flat felt
// table at height 0 filling that rectangle with rounded corners, on a
// lacquered wooden half-globe that hangs below.
// soccerball.X: radius 2.5, centred, since it is dropped 2.5 above the land
// at a random turn.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Vec2;
using assetgen::Vec3;

const double HalfWidth = 15.0;
const double HalfDepth = 10.0;

// Pushes a unit-circle outline out to a rounded rectangle, so the top
// covers the physics box up to its corners.
Vec3 toRoundedRectangle(const Vec3& p)
{
    const double exponent = 10.0;
    double r = std::sqrt(p.x * p.x + p.z * p.z);
    if (r == 0)
        return p;
    double c = std::fabs(p.x / r), s = std::fabs(p.z / r);
    double stretch = 1.0 / std::pow(std::pow(c, exponent) + std::pow(s, exponent), 1.0 / exponent);
    return {p.x * stretch * HalfWidth, p.y, p.z * stretch * HalfDepth};
}

assetgen::Model makeGlobe()
{
    // The top: flat felt out to the rim, then a soft lip rolling over.
    assetgen::Mesh top = assetgen::revolve(
        assetgen::polylineProfile({{0, 0}, {0.9, 0}, {0.97, -0.03}, {1.0, -0.25}, {1.0, -0.5}}, 60), 64);
    top = assetgen::warped(top, toRoundedRectangle);
    assetgen::smoothNormals(top);
    assetgen::projectUvFromAbove(top, 10.0, 10.0);

    // The wooden body: a straight band under the lip, then the half-globe.
    std::vector<Vec2> body{{1.0, -0.5}, {0.99, -2.0}};
    for (int i = 1; i <= 12; ++i) {
        double a = 1.5707963267948966 * i / 12;
        body.push_back({0.99 * std::cos(a), -2.0 - 9.0 * std::sin(a)});
    }
    assetgen::Mesh base = assetgen::revolve(assetgen::polylineProfile(body, 40), 64);
    base = assetgen::warped(base, toRoundedRectangle);
    assetgen::smoothNormals(base);

    assetgen::Model model;
    model.addPart("LandTop", top, assetgen::matte("Data/Texture/land-felt.png"));
    model.addPart("LandBase", base, assetgen::lacqueredWood("Data/Texture/land-wood.png"));
    return model;
}

assetgen::Model makeSoccerBall()
{
    assetgen::Model model;
    model.addPart("SoccerBall", assetgen::sphere(2.5, 48, 24),
                  assetgen::glossyPlastic("Data/Texture/soccerball.png"));
    return model;
}

const assetgen::MeshEntry globe("Data/Mesh/globe.x", makeGlobe);
const assetgen::MeshEntry soccerBall("Data/Mesh/soccerball.X", makeSoccerBall);

} // namespace
