// A two-part mesh written by the kit and read back by the engine: the moving
// part's buffer matrix must be the pose its keys describe, as the engine's
// own setRotationDegrees and setTranslation build it.
#include "MeshInspection.h"
#include "kit/Shapes.h"
#include "kit/XWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace irr;

namespace {

core::matrix4 pose(const assetgen::Vec3& degrees, const assetgen::Vec3& position)
{
    core::matrix4 m;
    m.setRotationDegrees(core::vector3df(float(degrees.x), float(degrees.y), float(degrees.z)));
    m.setTranslation(core::vector3df(float(position.x), float(position.y), float(position.z)));
    return m;
}

class XWriterAnimation : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("tolvar-xwriter-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(XWriterAnimation, MovingPartFollowsItsKeysAndTheStaticPartStays)
{
    assetgen::Model model;
    model.addPart("Base", assetgen::box({-3, -1, -1}, {3, 0, 1}), assetgen::Material());
    assetgen::Part& arm = model.addPart("Arm", assetgen::box({0, -0.2, -0.5}, {4, 0.2, 0.5}), assetgen::Material());
    // Turns about z, then about y and x as well, and slides; the last key is
    // one frame after the last frame played, holding the pose of frame 0.
    arm.keys = {
        {0, {0, 0, 0}, {1, 2, 0}},
        {10, {0, 0, 60}, {1, 2, 0}},
        {20, {30, 45, 80}, {2, 3, -1}},
        {30, {0, 0, 0}, {1, 2, 0}},
        {31, {0, 0, 0}, {1, 2, 0}},
    };
    const std::string path = (folder / "two-part.x").string();
    std::string error;
    ASSERT_TRUE(assetgen::writeXFile(model, path, error)) << error;

    scene::IAnimatedMesh* mesh = meshtest::loadMesh(path);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->getFrameCount(), 31u) << "the keys did not load";
    ASSERT_EQ(mesh->getMesh(0)->getMeshBufferCount(), 2u);

    const struct {
        int frame;
        core::matrix4 expected;
    } cases[] = {
        {0, pose({0, 0, 0}, {1, 2, 0})},
        {5, pose({0, 0, 30}, {1, 2, 0})}, // halfway round one axis
        {10, pose({0, 0, 60}, {1, 2, 0})},
        {20, pose({30, 45, 80}, {2, 3, -1})},
        {30, pose({0, 0, 0}, {1, 2, 0})},
    };
    for (const auto& c : cases) {
        core::matrix4 arm = meshtest::bufferMatrix(mesh, c.frame, 1);
        EXPECT_TRUE(meshtest::matricesEqual(arm, c.expected, 1e-4f))
            << "frame " << c.frame << ": loaded " << meshtest::describe(arm) << "\n expected "
            << meshtest::describe(c.expected);
        core::matrix4 base = meshtest::bufferMatrix(mesh, c.frame, 0);
        EXPECT_TRUE(meshtest::matricesEqual(base, core::matrix4(), 1e-6f)) << "frame " << c.frame;
    }
    // The arm's vertices stay in its own space; only the matrix moves them.
    core::aabbox3df local = mesh->getMesh(0)->getMeshBuffer(1)->getBoundingBox();
    EXPECT_NEAR(local.MinEdge.X, 0.0f, 1e-5f);
    EXPECT_NEAR(local.MaxEdge.X, 4.0f, 1e-5f);
}

} // namespace
