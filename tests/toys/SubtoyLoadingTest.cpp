// Subtoys nested in a holder's element, made by the level loader from the
// reader's description with their real meshes and attached to the holder.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "extensions/CBeamNode.h"
#include "common/LevelEntry.h"
#include "level/LevelFile.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"
#include "SignalTarget.h"
#include "common/ToyWorld.h"
#include "Types.h"
#include "toys/Clock.h"
#include "toys/Detector.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// The holder is a counting SignalTarget given the funnel mesh, so links, pick flags and its node's
// ID can be checked. The three subtoys are built straight into a LevelToy and handed to
// loadSubtoys, with no text reader involved.
TEST(SubtoyLoading, NestedSubtoysAreMadePlacedAndLinkedToTheirHolder)
{
    ToyWorld world;
    SignalTarget holder;
    ASSERT_TRUE(holder.createNodes("Data/Mesh/Funnel.x", nullptr, 0));
    tolvar::LevelToy element;
    element.subtoys.push_back(levelEntry(ToyClock, {-8, 3, 0}));
    element.subtoys.back().duration = 2.5f;
    element.subtoys.push_back(levelEntry(ToyDetector, {4, -6, 0}));
    element.subtoys.back().orientation = OrientLeft;
    element.subtoys.push_back(levelEntry(ToySwitch, {10, 2, 0}));
    // The holder is a local object, not in the world's toy list, so the list is expected to hold
    // only the three subtoys.
    ASSERT_TRUE(levelManager->loadSubtoys(element, &holder));

    const std::vector<Toy*>& toys = world.toys().toys;
    ASSERT_EQ(3u, toys.size());
    const s32 types[] = {ToyClock, ToyDetector, ToySwitch};
    for (size_t i = 0; i < toys.size(); ++i) {
        SCOPED_TRACE("subtoy " + std::to_string(i));
        EXPECT_EQ(types[i], toys[i]->type) << "in document order";
        EXPECT_EQ(&holder, toys[i]->linked);
        EXPECT_EQ(element.subtoys[i].position, toys[i]->getPosition()) << "world coordinates, not offsets";
        EXPECT_TRUE(toys[i]->box.isPointInside(element.subtoys[i].position)) << "the box follows the node";
    }
    // Attachment follows list order, so the holder ends up linked to the switch, the third entry,
    // while each subtoy links back to the holder.
    EXPECT_EQ(toys[2], holder.linked) << "the last subtoy is the holder's link";
    EXPECT_EQ(1, holder.signalControlled);
    EXPECT_EQ(PickLinked, holder.pickFlags);
    EXPECT_EQ(PickLinked, holder.node->getID()) << "the hover finds the holder";
    EXPECT_EQ(PickLinked, toys[0]->pickFlags);
    EXPECT_EQ(PickLinked, toys[1]->pickFlags);
    // Only the switch is clickable; the clock and the detector carry just the linked flag.
    EXPECT_EQ(PickClickable | PickLinked, toys[2]->pickFlags);

    EXPECT_FLOAT_EQ(40.f, static_cast<Clock*>(toys[0])->node->getAnimationSpeed()) << "100 frames in 2.5 s";
    const scene::CBeamNode* beam = static_cast<Detector*>(toys[1])->beam;
    ASSERT_NE(beam, nullptr) << "the detector's beam is built once it is placed";
    // The detector stands at (4, -6, 0) facing left, and its beam is 12 long and centred on it:
    // from x 10, 6 to its right, to x -2, 6 to its left.
    EXPECT_EQ(core::vector3df(10, -6, 0), beam->lineStart);
    EXPECT_EQ(core::vector3df(-2, -6, 0), beam->lineEnd);
}

// Through the reader, as a level file gives them: each holder's subtoys in
// document order, right before the holder (a destroyer) or right after it
// (a mag), each attached to its own holder.
TEST(SubtoyLoading, ALevelFilesSubtoysStandBesideTheirHolderInTheToyList)
{
    ToyWorld world;
    tolvar::LevelDescription level;
    // Subtoys are given as child elements in the level text: the destroyer holds a clock and a
    // switch, and the mag holds a detector.
    ASSERT_TRUE(tolvar::readLevelText("<level><toys>"
                                      "<destroyer x=\"0\" y=\"0\" z=\"0\" orientation=\"left\">"
                                      "<clock x=\"6\" y=\"6\" z=\"0\" duration=\"2.5\"/>"
                                      "<switch x=\"-6\" y=\"6\" z=\"0\"/></destroyer>"
                                      "<mag x=\"20\" y=\"0\" z=\"0\">"
                                      "<detector x=\"20\" y=\"-9\" z=\"0\" orientation=\"horizontal\"/></mag>"
                                      "</toys></level>",
                                      level, tolvar::quietLog()));
    // Every element must have been read, none skipped, before the loader is checked.
    ASSERT_EQ(0, level.skipped);
    ASSERT_TRUE(levelManager->loadToys(level.toys));
    const std::vector<Toy*>& toys = world.toys().toys;
    ASSERT_EQ(5u, toys.size()) << "every toy and subtoy made";
    // The destroyer's two subtoys come before it and the mag's detector after it, each group in
    // document order.
    const s32 order[] = {ToyClock, ToySwitch, ToyDestroyer, ToyMag, ToyDetector};
    for (size_t i = 0; i < toys.size(); ++i)
        EXPECT_EQ(order[i], toys[i]->type) << "place " << i;
    EXPECT_EQ(toys[2], toys[0]->linked);
    EXPECT_EQ(toys[2], toys[1]->linked);
    EXPECT_EQ(toys[1], toys[2]->linked) << "the destroyer's last subtoy is its link";
    EXPECT_EQ(1, toys[2]->signalControlled);
    // The mag and its detector link each other both ways, like the destroyer and its last subtoy,
    // and the mag answers signals.
    EXPECT_EQ(toys[4], toys[3]->linked);
    EXPECT_EQ(toys[3], toys[4]->linked);
    EXPECT_EQ(1, toys[3]->signalControlled);
    // The clock's duration of 2.5 s comes through the reader, giving 100 frames / 2.5 s = 40.
    EXPECT_FLOAT_EQ(40.f, toys[0]->node->getAnimationSpeed());
    EXPECT_NE(nullptr, static_cast<Detector*>(toys[4])->beam);
}

}  // namespace
