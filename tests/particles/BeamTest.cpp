/*
 * Checks CBeamNode in two ways. First, the static layoutQuad is given a line, a thickness and a
 * camera, and must return the shape it chose along with the corners, normals, texture coordinates
 * and colour it writes. Second, a node built in a null-driver scene is checked for its materials,
 * its drawing, its bounding box and picking. The shape depends on how closely the line lines up
 * with the view and on the camera's distance from the start.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ParticleTestSupport.h"
#include "extensions/CBeamNode.h"

using irr::core::vector3df;
using irr::scene::CBeamNode;

namespace {

struct BeamCase
{
    const char* name;
    vector3df start, end;
    float thickness;
    vector3df camera, target;
    CBeamNode::Shape shape;
    // Expected positions in the order layoutQuad writes them, matched to the texture coordinates
    // (0,0), (0,1), (1,0), (1,1); left zero for ShapeNone.
    vector3df corners[4];
    vector3df normal;
};

}  // namespace

TEST(BeamNode, LaysOutItsQuadForAKnownLineAndCamera)
{
    // An end at (10s, 0, 10c) gives a unit direction (s, 0, c), so its alignment with a view along
    // +z is c itself: 0.97 falls below the 0.98 switch and 0.99 above it.
    const float c = 0.97f, s = std::sqrt(1 - 0.97f * 0.97f);  // just inside the body range
    const float c2 = 0.99f, s2 = std::sqrt(1 - 0.99f * 0.99f);  // past it
    // Side-on, the quad spans ±1 across the line, half of the thickness 2. Seen along its axis,
    // only a 2 by 2 square at the end remains. A camera 19.9 from the start gets nothing, while 20
    // is drawn, as checked below.
    const BeamCase cases[] = {
        {"side-on: a quad as wide as the thickness along the line", {0, 0, 0}, {10, 0, 0}, 2, {0, 0, -30},
         {0, 0, 0}, CBeamNode::ShapeBody, {{10, 1, 0}, {10, -1, 0}, {0, 1, 0}, {0, -1, 0}}, {0, 0, -1}},
        {"along its axis: only the end square, facing the camera", {0, 0, 0}, {0, 0, 10}, 2, {0, 0, -30},
         {0, 0, 0}, CBeamNode::ShapeEnd, {{-1, 1, 10}, {1, 1, 10}, {-1, -1, 10}, {1, -1, 10}}, {0, 0, -1}},
        {"zero length: the end square at the point", {0, 0, 0}, {0, 0, 0}, 2, {0, 0, -20}, {0, 0, 0},
         CBeamNode::ShapeEnd, {{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}, {0, 0, -1}},
        {"19.9 units from the start: nothing", {0, 0, 0}, {10, 0, 0}, 2, {0, 0, -19.9f}, {0, 0, 0},
         CBeamNode::ShapeNone, {}, {}},
    };
    for (const BeamCase& bc : cases) {
        SCOPED_TRACE(bc.name);
        irr::video::S3DVertex quad[4];
        const CBeamNode::Shape shape = CBeamNode::layoutQuad(bc.start, bc.end, bc.thickness, bc.start, bc.camera,
                                                             bc.target, vector3df(0, 1, 0), quad);
        ASSERT_EQ(bc.shape, shape);
        // Nothing is written for ShapeNone, so there are no corners to compare.
        if (shape == CBeamNode::ShapeNone)
            continue;
        const irr::core::vector2df uv[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int k = 0; k < 4; ++k) {
            expectNear(bc.corners[k], quad[k].Pos, "corner");
            expectNear(bc.normal, quad[k].Normal, "normal");
            EXPECT_EQ(uv[k], quad[k].TCoords);
            EXPECT_EQ(irr::video::SColor(0xFFFFFFFF), quad[k].Color);
        }
    }

    // The switch between body and end square sits at an alignment of 0.98.
    irr::video::S3DVertex quad[4];
    EXPECT_EQ(CBeamNode::ShapeBody, CBeamNode::layoutQuad({0, 0, 0}, {10 * s, 0, 10 * c}, 2, {0, 0, 0}, {0, 0, -30},
                                                          {0, 0, 0}, {0, 1, 0}, quad));
    EXPECT_EQ(CBeamNode::ShapeEnd, CBeamNode::layoutQuad({0, 0, 0}, {10 * s2, 0, 10 * c2}, 2, {0, 0, 0},
                                                         {0, 0, -30}, {0, 0, 0}, {0, 1, 0}, quad));
    EXPECT_EQ(CBeamNode::ShapeBody, CBeamNode::layoutQuad({0, 0, 0}, {10, 0, 0}, 2, {0, 0, 0}, {0, 0, -20},
                                                          {0, 0, 0}, {0, 1, 0}, quad))
        << "20 units away is drawn";
}

// Camera at z -50 looking at the origin, and a beam whose end texture path names no file, so the
// missing-texture case can be checked.
class BeamNodeTest : public NullEngineTest
{
protected:
    void SetUp() override
    {
        NullEngineTest::SetUp();
        addCamera(vector3df(0, 0, -50), vector3df(0, 0, 0));
        beam = new CBeamNode(sceneManager->getRootSceneNode(), "Data/Texture/laserlf8.png",
                             "Data/Texture/nonexistent.png");
    }
    void TearDown() override
    {
        // Releases the reference taken by new before the base tears down the engine the node lives
        // in.
        beam->drop();
        NullEngineTest::TearDown();
    }
    CBeamNode* beam = nullptr;
};

TEST_F(BeamNodeTest, HasTwoTransparentMaterialsAndFallsBackToTheBody)
{
    EXPECT_EQ(2u, beam->getMaterialCount());
    EXPECT_EQ(&beam->materials[1], &beam->getMaterial(1));
    // An index past the two materials gives the body material, index 0.
    EXPECT_EQ(&beam->materials[0], &beam->getMaterial(5));
    for (const irr::video::SMaterial& m : beam->materials) {
        EXPECT_EQ(irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL, m.MaterialType);
        EXPECT_FALSE(m.Lighting);
    }
    ASSERT_NE(nullptr, beam->materials[0].getTexture(0)) << "the laser strip is made by the build";
    EXPECT_EQ(nullptr, beam->materials[1].getTexture(0)) << "a missing texture leaves the end untextured";
    EXPECT_EQ(1.0f, beam->thickness);
}

TEST_F(BeamNodeTest, DrawsOneQuadPerFrameOnlyWhileVisible)
{
    beam->setLine(vector3df(-10, 0, 0), vector3df(10, 0, 0), 3);
    drawFrameAt(1000);
    drawFrameAt(1020);
    // The count covers the last frame only: one quad is two triangles.
    EXPECT_EQ(2u, videoDriver->getPrimitiveCountDrawn());
    beam->setVisible(false);
    drawFrameAt(1040);
    EXPECT_EQ(0u, videoDriver->getPrimitiveCountDrawn());
}

TEST_F(BeamNodeTest, BoxFollowsTheLineSoAFarBeamIsNotCulledAtTheOrigin)
{
    // Far off to the side of the origin, where a box around the origin would leave the view.
    sceneManager->getActiveCamera()->setPosition(vector3df(300, 0, -50));
    sceneManager->getActiveCamera()->setTarget(vector3df(300, 0, 0));
    // The fields are set without setLine, so only the frames drawn can move the box onto the line.
    beam->lineStart = vector3df(290, 0, 0);  // assigned directly, as callers may
    beam->lineEnd = vector3df(310, 0, 0);
    beam->thickness = 2;
    drawFrameAt(1000);
    drawFrameAt(1020);
    EXPECT_TRUE(beam->getBoundingBox().isPointInside(vector3df(290, 0, 0)));
    // One unit off the line is half the thickness of 2, so the box must also span the quad's
    // width.
    EXPECT_TRUE(beam->getBoundingBox().isPointInside(vector3df(310, 1, 0)));
    EXPECT_EQ(2u, videoDriver->getPrimitiveCountDrawn());
}

TEST_F(BeamNodeTest, NeverTakesAClickOrHoverFromTheToysItLinks)
{
    // A cube with id 6, binary 110, at z 20, behind the beam's line at z 0.
    irr::scene::ISceneNode* toy = sceneManager->addCubeSceneNode(4, nullptr, 6, vector3df(0, 0, 20));
    beam->setLine(vector3df(-10, 0, 0), vector3df(10, 0, 0), 3);
    drawFrameAt(1000);
    const irr::core::line3df ray(vector3df(0, 0, -50), vector3df(0, 0, 100));
    irr::scene::ISceneCollisionManager* picker = sceneManager->getSceneCollisionManager();
    // Masks 3 and 4 each share a bit with 6. The ray meets the beam first, so getting the toy back
    // means the beam is passed over under both masks.
    for (irr::s32 mask : {3, 4})
        EXPECT_EQ(toy, picker->getSceneNodeFromRayBB(ray, mask)) << "pick mask " << mask;
}
