// The pinpoint: an escapement in a sloped channel that lets balls on one at
// a time. Drawn for orientation left (balls roll -x); the mirror meshes are
// the same turned into +x. The channel is a "tracksmall" (README.md): 10
// long, falling 1 in 8 through the origin, entered from above at x = 3.5,
// left over its open low end at x = -5.
//
// Two pins span the channel: the front pin at x = -2.4 (a waiting ball
// rests against it at -1.2, past the centre line x = 0) and the back pin at
// x = +1.3 (a second ball waits against it at +2.5, a first ball at -1.2 is
// clear of it). A pin that is down sinks below the floor into a housing.
//
//   frames  0..15  the back pin rises behind the first ball
//   frames 15..30  the front pin drops: the first ball rolls out
//   frames 30..45  the front pin rises, the back pin drops: the second ball
//                  rolls on to the front pin; pose 45 is pose 0
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Key;
using assetgen::Mesh;
using assetgen::Vec3;

const double Pi = 3.14159265358979323846;

const double Length = 10;
const double Slope = 1.0 / 8.0;
const double InnerHalfWidth = 1.25;
const double WallThickness = 0.35;
const double WallHeight = 1.4;
const double FloorThickness = 0.3;
const double EndWall = 0.4;

const double FrontPinX = -2.4;
const double BackPinX = 1.3;
const double PinHalf = 0.2;
const double PinLength = 1.5;
const double PinRise = 1.1;        // a raised pin's top above the floor
const double PinSunk = 0.05;       // a lowered pin's top below it
const double LampRise = 0.5;       // the signal lamp above the wall top

const char* const PlasticTexture = "Data/Texture/track-plastic.png";
const char* const MetalTexture = "Data/Texture/track-metal.png";
const assetgen::Colour MetalTint = assetgen::SteelTint;
const char* const TrimTexture = "Data/Texture/track-trim.png";

double floorAt(double x) { return x * Slope; }

// A box lying along the slope: x along the channel, y from the floor up.
Mesh sloped(double x0, double x1, double y0, double y1, double z0, double z1)
{
    const double degrees = std::atan(Slope) * 180.0 / Pi;
    const double stretch = 1.0 / std::cos(std::atan(Slope));
    return assetgen::rotated(assetgen::box({x0 * stretch, y0, z0}, {x1 * stretch, y1, z1}), {0, 0, degrees});
}

Mesh channel()
{
    const double half = Length / 2;
    Mesh m = sloped(-half, half, -FloorThickness, 0, -InnerHalfWidth - WallThickness, InnerHalfWidth + WallThickness);
    for (double side : {-1.0, 1.0}) {
        const double z0 = side * InnerHalfWidth, z1 = side * (InnerHalfWidth + WallThickness);
        m.append(sloped(-half, half, 0, WallHeight, std::fmin(z0, z1), std::fmax(z0, z1)));
    }
    // The closed high end.
    m.append(assetgen::box({half - EndWall, floorAt(half) - FloorThickness, -InnerHalfWidth},
                           {half, floorAt(half) + WallHeight, InnerHalfWidth}));
    // Housings under the floor that a lowered pin sinks into.
    for (double x : {FrontPinX, BackPinX})
        m.append(assetgen::box({x - PinHalf - 0.15, floorAt(x) - PinLength - PinSunk - 0.2, -InnerHalfWidth},
                               {x + PinHalf + 0.15, floorAt(x) - FloorThickness - 0.1, InnerHalfWidth}));
    return m;
}

// Position keys for a piece that is up or down in each pose.
std::vector<Key> pinKeys(double x, double upY, double downY, bool at0, bool at15, bool at30)
{
    auto at = [&](int frame, bool up) { return Key{frame, {0, 0, 0}, {x, up ? upY : downY, 0}}; };
    return {at(0, at0), at(15, at15), at(30, at30), at(45, at0), at(46, at0)};
}

// The front pin is up, down, up; the back pin down, up, up, down.
assetgen::Model makePinpoint()
{
    const Mesh pin = assetgen::box({-PinHalf, -PinLength, -InnerHalfWidth + 0.05}, {PinHalf, 0, InnerHalfWidth - 0.05});
    assetgen::Model model;
    model.addPart("PinpointChannel", channel(), assetgen::glossyPlastic(PlasticTexture));
    assetgen::Part& front = model.addPart("PinpointFrontPin", pin, assetgen::brushedMetal(MetalTexture, MetalTint));
    front.keys = pinKeys(FrontPinX, floorAt(FrontPinX) + PinRise, floorAt(FrontPinX) - PinSunk, true, true, false);
    assetgen::Part& back = model.addPart("PinpointBackPin", pin, assetgen::brushedMetal(MetalTexture, MetalTint));
    back.keys = pinKeys(BackPinX, floorAt(BackPinX) + PinRise, floorAt(BackPinX) - PinSunk, false, true, true);
    return model;
}

// A lamp in the back wall above each pin pops up while its pin is up.
assetgen::Model makePinpointAdd()
{
    const Mesh lamp = assetgen::box({-0.3, -LampRise, InnerHalfWidth + 0.05}, {0.3, 0, InnerHalfWidth + 0.3});
    const double top = WallHeight + LampRise, hidden = WallHeight - 0.05;
    assetgen::Model model;
    assetgen::Part& front = model.addPart("PinpointFrontLamp", lamp, assetgen::glossyPlastic(TrimTexture));
    front.keys = pinKeys(FrontPinX, floorAt(FrontPinX) + top, floorAt(FrontPinX) + hidden, true, true, false);
    assetgen::Part& back = model.addPart("PinpointBackLamp", lamp, assetgen::glossyPlastic(TrimTexture));
    back.keys = pinKeys(BackPinX, floorAt(BackPinX) + top, floorAt(BackPinX) + hidden, false, true, true);
    return model;
}

// Orientation right: the same escapement facing +x.
assetgen::Model mirrored(assetgen::Model model)
{
    for (assetgen::Part& part : model.parts) {
        part.mesh = assetgen::mirroredX(part.mesh);
        for (Key& key : part.keys) {
            key.position.x = -key.position.x;
            key.rotationDegrees = {key.rotationDegrees.x, -key.rotationDegrees.y, -key.rotationDegrees.z};
        }
    }
    return model;
}

assetgen::Model makePinpointMirror() { return mirrored(makePinpoint()); }
assetgen::Model makePinpointMirrorAdd() { return mirrored(makePinpointAdd()); }

const assetgen::MeshEntry pinpoint("Data/Mesh/pinpoint.x", makePinpoint);
const assetgen::MeshEntry pinpointAdd("Data/Mesh/pinpoint_add.x", makePinpointAdd);
const assetgen::MeshEntry pinpointMirror("Data/Mesh/pinpoint_mirror.X", makePinpointMirror);
const assetgen::MeshEntry pinpointMirrorAdd("Data/Mesh/pinpoint_mirror_add.X", makePinpointMirrorAdd);

} // namespace
