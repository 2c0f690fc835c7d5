// The collector: a square tube 2.3 wide in which balls drop onto a floor at
// -10 and stack, slot i at (0, -9 + 2i, 0), with room above the fifth slot
// for the overflow of a full collector (balls up to +3), under a flared
// mouth that catches balls up to 3 to the side. The front is open but for
// two thin upright bars, so the collected balls show; bars and tube hold
// them in z by themselves.
//
// The slot meshes mark each slot with its colour, one part (one buffer, one
// material) per slot, slot i first: a big tile on the back wall behind the
// ball, seen through the open front while the slot waits, and a badge on
// each side of the tube that stays in view once the ball sits in front. The
// game paints each part with its slot colour and swaps in the see-through
// filled look when a ball arrives.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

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
// The front bars' inner edges: close enough that a ball cannot lean out
// between them by more than 0.14 (1.05 - sqrt(1 - 0.4 * 0.4)).
const double BarInner = 0.4;
const double BarOuter = 0.6;
const double SillHeight = 0.25;
// Slot markers are square tiles 1.9 wide, 0.1 apart up the 2.0 slot pitch.
const double TileHalf = 0.95;
// The back tile stands clear of the back wall's inner face by more than a
// 16-bit depth buffer (the bloom's scene target) tells apart at the home
// camera's distance, about 0.15: with a hair's gap the wall flickered
// through it. It stands inside the waiting ball's back half, hidden by
// the ball's front once one sits there.
const double TileGap = 0.05;
const double BackTileZ = TubeHalfZ - 0.3;
// The badges hang on the side walls' outer faces, flush with the front,
// reaching out as far as the mouth does.
const double BadgeX = TubeHalf + Wall + TileHalf;
const double BadgeZ = -(TubeHalfZ + Wall) - TileGap;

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
    // Front: two thin bars between a low sill and the lintel.
    frame.append(assetgen::box({-BarOuter, Floor, -outerZ}, {-BarInner, TubeTop, -TubeHalfZ}));
    frame.append(assetgen::box({BarInner, Floor, -outerZ}, {BarOuter, TubeTop, -TubeHalfZ}));
    frame.append(assetgen::box({-TubeHalf, Floor, -outerZ}, {TubeHalf, Floor + SillHeight, -TubeHalfZ}));
    frame.append(assetgen::box({-TubeHalf, TubeTop - 0.4, -outerZ}, {TubeHalf, TubeTop, -TubeHalfZ}));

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

// A square tile facing the player (-z), its texture spread over the tile.
assetgen::Mesh slotTile(const Vec3& centre, double half)
{
    assetgen::Mesh tile;
    const Vec3 normal(0, 0, -1);
    const Vec3 c = centre;
    unsigned first = tile.addVertex({c.x - half, c.y - half, c.z}, normal, {0, 1});
    tile.addVertex({c.x + half, c.y - half, c.z}, normal, {1, 1});
    tile.addVertex({c.x + half, c.y + half, c.z}, normal, {1, 0});
    tile.addVertex({c.x - half, c.y + half, c.z}, normal, {0, 0});
    // Counter-clockwise seen from -z is clockwise in x-y.
    tile.addTriangle(first, first + 2, first + 1);
    tile.addTriangle(first, first + 3, first + 2);
    return tile;
}

assetgen::Model slots(int count)
{
    assetgen::Model model;
    for (int i = 0; i < count; ++i) {
        const double y = Floor + 1.0 + 2.0 * i;
        assetgen::Mesh marker = slotTile({0, y, BackTileZ}, TileHalf);
        marker.append(slotTile({-BadgeX, y, BadgeZ}, TileHalf));
        marker.append(slotTile({BadgeX, y, BadgeZ}, TileHalf));
        model.addPart("Slot" + std::to_string(i + 1), marker,
                      assetgen::glossyPlastic("Data/Texture/slot-white.png"));
    }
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
