// The mag, clone, painter and destroyer as the level loader makes them from
// a level's description, with their real meshes: each with the arguments of
// its element, in the toy manager's order, the mag before its subtoy.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "common/LevelEntry.h"
#include "level/LevelFile.h"
#include "level/LevelManager.h"
#include "ToyWorld.h"
#include "Types.h"
#include "toys/Clone.h"
#include "toys/Destroyer.h"
#include "toys/Mag.h"
#include "toys/Painter.h"
#include "toys/ToyManager.h"

using namespace irr;

TEST(ChangerLoading, EachKindIsMadeWithItsElementsArguments)
{
    ToyWorld world;
    std::vector<tolvar::LevelToy> toys;
    // The painter's colour and the destroyer's orientation are set on each entry after it is made,
    // so the checks below show that the loader carried those fields through to the toys.
    toys.push_back(levelEntry(ToyPainter, {-20, 0, 0}));
    toys.back().color = BallYellow;
    toys.push_back(levelEntry(ToyDestroyer, {0, -10, 0}));
    toys.back().orientation = OrientRight;
    toys.push_back(levelEntry(ToyMag, {20, 0, 0}));
    // The detector is given as the mag's subtoy, not as a top-level entry, yet it still appears in
    // the toy manager's list right after the mag: four entries make five toys.
    toys.back().subtoys.push_back(levelEntry(ToyDetector, {20, -10, 0}));
    toys.back().subtoys.back().orientation = OrientHorizontal;
    toys.push_back(levelEntry(ToyClone, {0, 20, 0}));
    ASSERT_TRUE(levelManager->loadToys(toys));

    const std::vector<Toy*>& made = world.toys().toys;
    ASSERT_EQ(5u, made.size());
    const s32 types[] = {ToyPainter, ToyDestroyer, ToyMag, ToyDetector, ToyClone};
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(types[i], made[i]->type) << "toy " << i << ": the mag comes right before its subtoy";

    const Painter* painter = static_cast<Painter*>(made[0]);
    EXPECT_EQ(BallYellow, painter->paintColor);
    ASSERT_NE(nullptr, painter->particles) << "the spray is made once the painter stands";
    auto* emitter = static_cast<scene::IParticleCylinderEmitter*>(painter->particles->getEmitter());
    // The spray's centre lies 7 units to the painter's -X side: the painter stands at x -20 and
    // the emitter centre is expected at -27.
    EXPECT_EQ(core::vector3df(-27, 0, 0), emitter->getCenter());

    const Destroyer* destroyer = static_cast<Destroyer*>(made[1]);
    EXPECT_EQ(OrientRight, destroyer->orientation);
    // With orientation right, the destroyer is expected to carry the mirrored mesh, compared by
    // pointer with the mesh the scene manager returns for that name.
    EXPECT_EQ(sceneManager->getMesh("Data/Mesh/destroyer_mirror.x"), destroyer->node->getMesh());
    EXPECT_EQ(core::vector3df(0, -10, 0), destroyer->getPosition());

    const Mag* mag = static_cast<Mag*>(made[2]);
    // A mag loaded with a subtoy is expected to be signal controlled and linked to that subtoy,
    // here the detector at index 3.
    EXPECT_EQ(1, mag->signalControlled);
    EXPECT_EQ(made[3], mag->linked);
    EXPECT_TRUE(mag->box.isPointInside(core::vector3df(20, 0, 0))) << "the hold point lies in the mag's box";

    const Clone* clone = static_cast<Clone*>(made[4]);
    ASSERT_NE(nullptr, clone->addNode);
    EXPECT_EQ(clone->node, clone->addNode->getParent()) << "the add node moves with the clone";
    EXPECT_FALSE(clone->bodies.empty());
}
