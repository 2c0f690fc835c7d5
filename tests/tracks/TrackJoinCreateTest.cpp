// Which mesh and which turn each track and join kind takes, the kinds that
// fail, and how a join settles a ball that leaves it.
#include <gtest/gtest.h>

#include <string>
#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "RealScene.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Join.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"
#include "common/LevelToyContext.h"

using namespace irr;

namespace {

// The path under which the mesh cache holds the node's mesh, as a std::string.
std::string meshPath(const Toy& toy)
{
    return sceneManager->getMeshCache()->getMeshName(toy.node->getMesh()).getPath().c_str();
}

bool endsWith(const std::string& s, const std::string& tail)
{
    // The size check comes first so that s.size() - tail.size() cannot wrap below zero; an empty
    // tail always matches.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Runs kinds 0 to 9 in four orientations: only OrientRight turns the node 180 degrees about y, and
// each mesh buffer gets one body.
TEST(TrackCreate, KindsTakeTheirMeshAndOnlyRightIsTurned)
{
    // Indexed by kind. endsWith compares exactly, so the mixed .x and .X endings must match the
    // cached names letter for letter.
    const char* const meshes[] = {"track_short.x",      "track_long.x",      "track_normal.x",
                                  "track_tiny.X",       "spiral_short.X",    "spiral_big.X",
                                  "track_row_normal.X", "track_row_short.X", "track_row_long.X",
                                  "track_row_tiny.X"};
    RealScene scene;
    for (s32 kind = 0; kind < 10; ++kind) {
        for (s32 orientation : {OrientLeft, OrientRight, OrientHorizontal, OrientVertical}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " orientation " + std::to_string(orientation));
            Track* track = new Track(levelToyContext());
            ASSERT_TRUE(track->create(kind, orientation));
            EXPECT_EQ(ToyTrack, track->type);
            EXPECT_EQ(0, track->node->getID());
            EXPECT_STREQ(track->name, track->node->getName());
            EXPECT_TRUE(endsWith(meshPath(*track), std::string("Data/Mesh/") + meshes[kind])) << meshPath(*track);
            EXPECT_EQ(orientation == OrientRight ? 180.f : 0.f, track->node->getRotation().Y);
            EXPECT_EQ(track->node->getMesh()->getMeshBufferCount(), track->bodies.size());
            // Each created track goes to the toy manager, which then owns it.
            scene.toys->add(track);
        }
    }
    // -1 and 10 lie just outside the kinds 0 to 9; a failed create must leave node null.
    for (s32 kind : {-1, 10}) {
        // A stack object that is never handed to the toy manager.
        Track track{levelToyContext()};
        EXPECT_FALSE(track.create(kind, OrientLeft)) << kind;
        EXPECT_EQ(nullptr, track.node);
    }
}

// Kinds 0 to 5. For OrientRight, edge (2) and cone (4) switch to their mirror meshes and back (1)
// turns 180 degrees, while the horizontal and vertical orientations act like left.
TEST(JoinCreate, EdgeAndConeTakeMirrorMeshesForRightAndOnlyBackIsTurned)
{
    struct Case {
        s32 kind;
        s32 orientation;
        const char* mesh;
        bool turned;
    };
    const Case cases[] = {
        {0, OrientLeft, "join_mirror.X", false},      {0, OrientRight, "join_mirror.X", false},
        {1, OrientLeft, "join_back.X", false},        {1, OrientRight, "join_back.X", true},
        {1, OrientVertical, "join_back.X", false},    {2, OrientLeft, "join_edge.X", false},
        {2, OrientRight, "join_edge_mirror.X", false}, {2, OrientHorizontal, "join_edge.X", false},
        {3, OrientLeft, "join_block.X", false},       {3, OrientRight, "join_block.X", false},
        {4, OrientLeft, "join_cone.X", false},        {4, OrientRight, "join_cone_mirror.X", false},
        {4, OrientVertical, "join_cone.X", false},    {5, OrientLeft, "join_sopo.X", false},
        {5, OrientRight, "join_sopo.X", false},
    };
    RealScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mesh) + " orientation " + std::to_string(c.orientation));
        Join* join = new Join(levelToyContext());
        ASSERT_TRUE(join->create(c.kind, c.orientation));
        EXPECT_EQ(ToyJoin, join->type);
        EXPECT_EQ(0, join->node->getID());
        EXPECT_TRUE(endsWith(meshPath(*join), std::string("Data/Mesh/") + c.mesh)) << meshPath(*join);
        EXPECT_EQ(c.turned ? 180.f : 0.f, join->node->getRotation().Y);
        EXPECT_FALSE(join->bodies.empty());
        scene.toys->add(join);
    }
    // -1 and 6 fall just outside the join kinds 0 to 5.
    for (s32 kind : {-1, 6}) {
        Join join{levelToyContext()};
        EXPECT_FALSE(join.create(kind, OrientLeft)) << kind;
        EXPECT_EQ(nullptr, join.node);
    }
}

TEST(JoinSettle, ALeavingBallKeepsOnlyItsVerticalMotionAndReturnsToThePlane)
{
    RealScene scene;
    Join* join = new Join(levelToyContext());
    ASSERT_TRUE(join->create(0, OrientLeft));
    scene.toys->add(join);
    // Placed 0.7 off the play plane so the reset of z shows up in the position checks.
    Ball* ball = scene.dropBall(core::vector3df(2.f, -3.f, 0.7f));
    ASSERT_NE(nullptr, ball);
    btRigidBody* body = ball->bodies[0];
    // Every component is nonzero, so the check can tell each kept component from each cleared one.
    body->setLinearVelocity(btVector3(3.f, -2.f, 4.f));
    body->setAngularVelocity(btVector3(1.f, 2.f, 3.f));

    // Expected result: linear (3, -2, 4) becomes (0, -2, 0), angular (1, 2, 3) becomes (0, 2, 0),
    // and the position (2, -3, 0.7) becomes (2, -3, 0).
    join->onBallLeave(ball);

    const btVector3 v = body->getLinearVelocity(), w = body->getAngularVelocity();
    EXPECT_EQ(btVector3(0.f, -2.f, 0.f), v);
    EXPECT_EQ(btVector3(0.f, 2.f, 0.f), w);
    EXPECT_EQ(core::vector3df(2.f, -3.f, 0.f), ball->getPosition());
    // The body's transform must be moved too, not just the scene node.
    EXPECT_EQ(0.f, body->getWorldTransform().getOrigin().z());
    join->onBallLeave(nullptr);  // nothing to settle
}
