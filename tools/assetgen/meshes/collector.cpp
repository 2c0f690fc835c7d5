// The collector: a square tube 2.3 wide in which balls drop onto a floor at
// -10 and stack, slot i at (0, -9 + 2i, 0), with room above the fifth slot
// for the overflow of a full collector (balls up to +3), under a flared
// mouth that catches balls up to 3 to the side. The front has a tall window
// so the balls show; the tube holds them in z by itself.
//
// The slot meshes are the coloured discs in front of the window, one part
// (one buffer, one material) per slot, slot i first. The game paints each
// disc with its slot colour and swaps in the see-through filled disc when a
// ball arrives.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>
#include <string>

namespace {

using assetgen::Vec3;

// Barely wider than a ball, so balls stack straight: a ball that lands on
// the side of the one below is pushed over, and the stack leans.
const double TubeHalf = 1.1;
const double TubeHalfZ = 1.05;
const double Wall = 0.5;
const double Floor = -10.0;
const double TubeTop = 4.0;
const double MouthTop = 6.0;
const double MouthHalf = 3.0;
// Narrow enough that a ball cannot lean out through it by more than 0.16.
const double WindowHalf = 0.45;
const double SlotZ = -1.65;      // just in front of the front wall
const double DiscRadius = 0.92;

// A sloped plate of the mouth: from the tube wall at x = inner (at TubeTop)
// out to x = outer (at MouthTop), Wall thick, across the tube's depth.
assetgen::Mesh mouthPlate(double inner, double outer)
{
    const double depth = TubeHalfZ + Wall;
    assetgen::Mesh plate = assetgen::box({0, 0, -depth}, {Wall, 1, depth});
    const double sx = outer - inner, sy = MouthTop - TubeTop;
    // Shear the unit-high slab into the slope (its side normals stay
    // horizontal, close enough for a plate this short).
    plate = assetgen::warped(plate, [&](const Vec3& p) {
        return Vec3(inner + p.x + sx * p.y, TubeTop + sy * p.y, p.z);
    });
    return plate;
}

assetgen::Model makeCollector()
{
    const double outer = TubeHalf + Wall;
    const double outerZ = TubeHalfZ + Wall;
    assetgen::Mesh frame = assetgen::box({-outer, Floor - Wall, -outerZ}, {outer, Floor, outerZ});  // floor
    frame.append(assetgen::box({-outer, Floor, -outerZ}, {-TubeHalf, TubeTop, outerZ}));        // left wall
    frame.append(assetgen::box({TubeHalf, Floor, -outerZ}, {outer, TubeTop, outerZ}));          // right wall
    frame.append(assetgen::box({-TubeHalf, Floor, TubeHalfZ}, {TubeHalf, TubeTop, outerZ}));    // back wall
    // Front: a frame round the window.
    frame.append(assetgen::box({-TubeHalf, Floor, -outerZ}, {-WindowHalf, TubeTop, -TubeHalfZ}));
    frame.append(assetgen::box({WindowHalf, Floor, -outerZ}, {TubeHalf, TubeTop, -TubeHalfZ}));
    frame.append(assetgen::box({-WindowHalf, Floor, -outerZ}, {WindowHalf, Floor + 0.4, -TubeHalfZ}));
    frame.append(assetgen::box({-WindowHalf, TubeTop - 0.4, -outerZ}, {WindowHalf, TubeTop, -TubeHalfZ}));

    // The mouth: sloped plates left and right, upright plates front and back.
    assetgen::Mesh mouth = mouthPlate(TubeHalf, MouthHalf);
    mouth.append(assetgen::mirroredX(mouthPlate(TubeHalf, MouthHalf)));
    mouth.append(assetgen::box({-MouthHalf, TubeTop, TubeHalfZ}, {MouthHalf, MouthTop, outerZ}));
    mouth.append(assetgen::box({-MouthHalf, TubeTop, -outerZ}, {MouthHalf, MouthTop, -TubeHalfZ}));

    assetgen::Model model;
    model.addPart("CollectorTube", frame, assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"));
    model.addPart("CollectorMouth", mouth, assetgen::glossyPlastic("Data/Texture/track-plastic.png"));
    return model;
}

// A flat disc facing the player (-z), its texture spread over the disc.
assetgen::Mesh slotDisc(double y)
{
    assetgen::Mesh disc;
    const int segments = 32;
    const Vec3 normal(0, 0, -1);
    unsigned centre = disc.addVertex({0, y, SlotZ}, normal, {0.5, 0.5});
    for (int i = 0; i <= segments; ++i) {
        double a = 2 * 3.14159265358979323846 * i / segments;
        double c = i == segments ? 1 : std::cos(a), s = i == segments ? 0 : std::sin(a);
        disc.addVertex({DiscRadius * c, y + DiscRadius * s, SlotZ}, normal, {0.5 + 0.5 * c, 0.5 - 0.5 * s});
    }
    // Counter-clockwise seen from -z is clockwise in x-y: wind it so the
    // face looks at the player.
    for (int i = 0; i < segments; ++i)
        disc.addTriangle(centre, centre + 2 + i, centre + 1 + i);
    return disc;
}

assetgen::Model slots(int count)
{
    assetgen::Model model;
    for (int i = 0; i < count; ++i)
        model.addPart("Slot" + std::to_string(i + 1), slotDisc(Floor + 1.0 + 2.0 * i),
                      assetgen::glossyPlastic("Data/Texture/slot-white.png"));
    return model;
}

assetgen::Model oneSlot() { return slots(1); }
assetgen::Model twoSlots() { return slots(2); }
assetgen::Model threeSlots() { return slots(3); }
assetgen::Model fourSlots() { return slots(4); }
assetgen::Model fiveSlots() { return slots(5); }

const assetgen::MeshEntry collector("Data/Mesh/Collector.x", makeCollector);
const assetgen::MeshEntry slotOne("Data/Mesh/collector_slot_one.X", oneSlot);
const assetgen::MeshEntry slotTwo("Data/Mesh/collector_slot_two.X", twoSlots);
const assetgen::MeshEntry slotThree("Data/Mesh/collector_slot_three.X", threeSlots);
const assetgen::MeshEntry slotFour("Data/Mesh/collector_slot_four.X", fourSlots);
const assetgen::MeshEntry slotFive("Data/Mesh/collector_slot_five.X", fiveSlots);

} // namespace
