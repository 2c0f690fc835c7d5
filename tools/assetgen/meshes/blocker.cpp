// The blocker: a track falling 1 in 5 towards -x with a gate across it. At
// rest (frames 0 and 100) the gate stands 1.6 over the floor and holds the
// ball that rolls against it; on a signal it drops into the housing under
// the floor (frames 0..8), stays down while the ball rolls away (8..88) and
// comes back up (88..96). It moves only straight up and down in its own
// slot, so it can lift a ball but never pinch one. The add mesh is a
// signal arm over the gate that rises while the way is open.
// blocker_mirror.X is the same, mirrored. Placement numbers: README.md.
#include "MachineParts.h"
#include "kit/Animation.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double Slope = 1.0 / 5.0;
const double HighX = 5, LowX = -5;
const double GateX = -1;
const double GateHalf = 0.2;
const double GateHeight = 2.6;
const double GateTravel = 2.2;
const double HousingBottom = -3.6;

double floorAt(double x) { return x * Slope; }

// Where the gate's top is when closed and when open.
Vec3 closedAt() { return {GateX, floorAt(GateX) + 1.6, 0}; }
Vec3 openAt() { return closedAt() - Vec3(0, GateTravel, 0); }

std::vector<assetgen::Pose> gatePoses(const Vec3& closed, const Vec3& open)
{
    return {{0, {}, closed}, {8, {}, open}, {88, {}, open}, {96, {}, closed}, {100, {}, closed}};
}

assetgen::Model blocker()
{
    const Vec3 high(HighX, floorAt(HighX), 0), low(LowX, floorAt(LowX), 0);
    Mesh channel = machine::channel(high, low);
    channel.append(machine::channelEndWall(HighX, floorAt(HighX)));

    // The housing under the floor the gate drops into, and the post of the
    // signal arm behind the track.
    Mesh metal = assetgen::box({GateX - 0.6, HousingBottom, -1.6}, {GateX + 0.6, floorAt(GateX + 0.6) - 0.3, 1.6});
    metal.append(assetgen::box({GateX - 0.15, floorAt(GateX), 1.65}, {GateX + 0.15, 4.2, 1.95}));

    Mesh gate = assetgen::box({-GateHalf, -GateHeight, -1.2}, {GateHalf, 0, 1.2});

    assetgen::Model model;
    model.addPart("BlockerChannel", channel, machine::plastic());
    model.addPart("BlockerTrim", machine::channelTrim(high, low), machine::trim());
    model.addPart("BlockerMetal", metal, machine::metal());
    assetgen::Part& moving = model.addPart("BlockerGate", gate, machine::mover());
    moving.keys = assetgen::easedKeys(gatePoses(closedAt(), openAt()), 4);
    return model;
}

assetgen::Model blockerAdd()
{
    Mesh arm = assetgen::box({0, -0.15, 1.55}, {2.2, 0.15, 1.65});
    arm.append(assetgen::box({1.6, -0.3, 1.5}, {2.2, 0.3, 1.65}));
    assetgen::Model model;
    assetgen::Part& part = model.addPart("BlockerArm", arm, machine::trim());
    const Vec3 pivot(GateX, 3.9, 0);
    part.keys = assetgen::easedKeys({{0, {}, pivot}, {8, {0, 0, 60}, pivot}, {88, {0, 0, 60}, pivot},
                                     {96, {}, pivot}, {100, {}, pivot}}, 4);
    return model;
}

assetgen::Model blockerMirror() { return assetgen::mirroredX(blocker()); }
assetgen::Model blockerMirrorAdd() { return assetgen::mirroredX(blockerAdd()); }

const assetgen::MeshEntry blockerEntry("Data/Mesh/blocker.X", blocker);
const assetgen::MeshEntry blockerAddEntry("Data/Mesh/blocker_add.x", blockerAdd);
const assetgen::MeshEntry blockerMirrorEntry("Data/Mesh/blocker_mirror.X", blockerMirror);
const assetgen::MeshEntry blockerMirrorAddEntry("Data/Mesh/blocker_mirror_add.x", blockerMirrorAdd);

} // namespace
