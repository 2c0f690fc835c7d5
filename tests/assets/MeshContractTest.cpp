// Holds every generated mesh to what the game's code needs of it: the body
// per buffer, the engine's standard vertices, lit normals, the frames the
// code plays and the sizes the physics assumes.
#include "MeshContracts.h"
#include "MeshInspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

using namespace irr;

namespace {

// The unsigned char cast keeps bytes above 127 out of tolower's negative, undefined range.
std::string lowerCase(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One test instance runs for each row of the contract table.
class MeshContractTest : public ::testing::TestWithParam<MeshContract> {};

TEST_P(MeshContractTest, MeshGivesTheGameWhatItNeeds)
{
    const MeshContract& row = GetParam();
    std::string why;
    // On failure, the loader's reason is written to why and reported in the message below.
    scene::IAnimatedMesh* mesh = meshtest::loadMesh(row.path, &why);
    ASSERT_NE(mesh, nullptr) << row.path << " does not load (" << why << "); run the asset generator";
    ASSERT_EQ(mesh->getMeshType(), scene::EAMT_SKINNED) << row.path;

    EXPECT_EQ(mesh->getFrameCount(), row.frames)
        << row.path << ": wrong frame count (a malformed key block loads without animation)";

    // Buffers, normals and winding are checked in the pose at frame 0.
    scene::IMesh* posed = mesh->getMesh(0);
    ASSERT_EQ(posed->getMeshBufferCount(), row.buffers) << row.path << ": one buffer per body, in order";

    core::aabbox3df all;
    for (u32 b = 0; b < posed->getMeshBufferCount(); ++b) {
        scene::IMeshBuffer* mb = posed->getMeshBuffer(b);
        SCOPED_TRACE(std::string(row.path) + " buffer " + std::to_string(b));
        // A buffer with no indices is stopped here, before the triangle loop reads idx.
        ASSERT_GT(mb->getIndexCount(), 0u) << "empty buffer: a physics shape over it crashes";
        EXPECT_EQ(mb->getVertexType(), video::EVT_STANDARD);
        // Indices are u16, so every vertex number must fit below 65535.
        EXPECT_LT(mb->getVertexCount(), 65535u);
        if (row.textured) {
            EXPECT_NE(mb->getMaterial().getTexture(0), nullptr) << "texture missing";
        }

        const video::S3DVertex* v = static_cast<const video::S3DVertex*>(mb->getVertices());
        const u16* idx = mb->getIndices();
        unsigned badNormals = 0, backFacing = 0, offSphere = 0;
        for (u32 i = 0; i < mb->getVertexCount(); ++i) {
            if (std::fabs(v[i].Normal.getLength() - 1.0f) > 0.01f)
                ++badNormals;
            // A sphereRadius of 0 turns this check off. For ball.x, with radius 1, each vertex
            // must lie between 0.9999 and 1.0001 from the origin.
            if (row.sphereRadius > 0 && std::fabs(v[i].Pos.getLength() - row.sphereRadius) > 1e-4f)
                ++offSphere;
        }
        // Front faces must face where the normals point, or the engine
        // culls the lit side and shows the inside.
        for (u32 t = 0; t + 2 < mb->getIndexCount(); t += 3) {
            const video::S3DVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
            // The cross product of the two edges from a gives the triangle's front direction for
            // its index order.
            core::vector3df face = (b.Pos - a.Pos).crossProduct(c.Pos - a.Pos);
            // Degenerate triangles have no direction to test and are skipped.
            if (face.getLength() < 1e-7f)
                continue;
            // The sum of the three vertex normals stands for the surface normal. A dot product of
            // zero or less means the winding faces away from it.
            if (face.dotProduct(a.Normal + b.Normal + c.Normal) <= 0)
                ++backFacing;
        }
        EXPECT_EQ(badNormals, 0u) << "vertices without a unit normal render black";
        EXPECT_EQ(backFacing, 0u) << "triangles wound against their normals";
        EXPECT_EQ(offSphere, 0u) << "vertices off the sphere of radius " << row.sphereRadius;

        core::aabbox3df box = meshtest::posedBox(mesh, 0, b);
        // The first box is assigned rather than merged, so the default-constructed box of all
        // never enters the union.
        if (b == 0)
            all = box;
        else
            all.addInternalBox(box);
    }
    const float tol = row.boxTolerance;
    EXPECT_NEAR(all.MinEdge.X, row.box.MinEdge.X, tol) << row.path;
    EXPECT_NEAR(all.MinEdge.Y, row.box.MinEdge.Y, tol) << row.path;
    EXPECT_NEAR(all.MinEdge.Z, row.box.MinEdge.Z, tol) << row.path;
    EXPECT_NEAR(all.MaxEdge.X, row.box.MaxEdge.X, tol) << row.path;
    EXPECT_NEAR(all.MaxEdge.Y, row.box.MaxEdge.Y, tol) << row.path;
    EXPECT_NEAR(all.MaxEdge.Z, row.box.MaxEdge.Z, tol) << row.path;

    // A free spot needs every buffer, at that frame, to stay at least radius away from the centre,
    // leaving room for a ball.
    for (const FreeSpot& spot : row.freeSpots)
        for (u32 b = 0; b < row.buffers; ++b) {
            const float d = meshtest::distanceToBuffer(mesh, spot.frame, b, spot.centre);
            EXPECT_GE(d, spot.radius) << row.path << " buffer " << b << " reaches " << d << " from ("
                                      << spot.centre.X << ", " << spot.centre.Y << ", " << spot.centre.Z
                                      << ") in frame " << spot.frame << ", where a ball must fit within "
                                      << spot.radius;
        }
    // A held spot needs only the nearest of all buffers to come within radius, so some part
    // supports the ball.
    for (const FreeSpot& spot : row.heldSpots) {
        float nearest = 1e30f;
        for (u32 b = 0; b < row.buffers; ++b)
            nearest = std::fmin(nearest, meshtest::distanceToBuffer(mesh, spot.frame, b, spot.centre));
        EXPECT_LT(nearest, spot.radius) << row.path << ": nothing holds a ball at (" << spot.centre.X << ", "
                                        << spot.centre.Y << ", " << spot.centre.Z << ") in frame " << spot.frame;
    }

    // Each listed pair of frames must give the same matrix for every buffer, so a played loop ends
    // where it began.
    for (const auto& [first, second] : row.samePoses)
        for (u32 b = 0; b < row.buffers; ++b) {
            core::matrix4 a = meshtest::bufferMatrix(mesh, first, b);
            core::matrix4 c = meshtest::bufferMatrix(mesh, second, b);
            EXPECT_TRUE(meshtest::matricesEqual(a, c, 1e-5f))
                << row.path << " buffer " << b << ": pose at frame " << first << " " << meshtest::describe(a)
                << " differs from frame " << second << " " << meshtest::describe(c);
        }

    for (const auto& [first, second] : row.quarterTurnPoses)
        for (u32 b = 0; b < row.buffers; ++b) {
            core::matrix4 a = meshtest::bufferMatrix(mesh, first, b);
            core::matrix4 c = meshtest::bufferMatrix(mesh, second, b);
            bool matched = false;
            // Tries turns of 0, 90, 180 and 270 degrees about Z, stopping at the first one that
            // maps the second frame's pose onto the first.
            for (int quarter = 0; quarter < 4 && !matched; ++quarter) {
                core::matrix4 turn;
                turn.setRotationDegrees(core::vector3df(0, 0, 90.f * quarter));
                matched = meshtest::matricesEqual(a, c * turn, 1e-5f);
            }
            EXPECT_TRUE(matched) << row.path << " buffer " << b << ": pose at frame " << first << " "
                                 << meshtest::describe(a) << " is not a quarter turn of frame " << second << " "
                                 << meshtest::describe(c);
        }
}

// Test names drop the "Data/Mesh/" prefix and replace any character that is not a letter or digit
// with an underscore, so "Data/Mesh/ball.x" becomes "ball_x".
INSTANTIATE_TEST_SUITE_P(GeneratedMeshes, MeshContractTest, ::testing::ValuesIn(meshContracts()),
                         [](const ::testing::TestParamInfo<MeshContract>& info) {
                             std::string name;
                             for (const char* p = info.param.path + std::strlen("Data/Mesh/"); *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(MeshContractTable, EveryGeneratedMeshHasARow)
{
    std::set<std::string> rows;
    for (const MeshContract& row : meshContracts())
        rows.insert(lowerCase(row.path));
    unsigned files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Data/Mesh")) {
        const std::string name = entry.path().filename().string();
        if (name[0] == '.')
            continue; // the build's stamp
        const std::string path = "Data/Mesh/" + name;
        ++files;
        EXPECT_TRUE(rows.count(lowerCase(path))) << path << " has no row in tests/assets/MeshContracts.cpp";
    }
    // This catches rows whose files the generator did not produce, which the loop above cannot
    // see.
    EXPECT_GE(files, meshContracts().size()) << "some meshes of the table were not generated";
}

// One art direction for the whole machine: no toy shows a bare material,
// so no row may leave its texture out.
TEST(MeshContractTable, EveryMeshRowAsksForATextureOnEveryMaterial)
{
    // Only the row's flag is checked here; the per-buffer texture check itself runs in the
    // parameterised test.
    for (const MeshContract& row : meshContracts())
        EXPECT_TRUE(row.textured) << row.path << ": every material of a toy mesh carries a texture";
}

} // namespace
