/*
 * Writes box-shaped fixture meshes as text .x files and runs a headless scene inside a temporary
 * working folder. Each part becomes a frame holding its own eight-corner mesh. Parts with key
 * frames also get rotation and position tracks in one shared animation set. TestScene moves into
 * the temporary folder before writing ball.x and box.x and then starts the stepped device. On
 * destruction it drops the device and moves back before the temp member removes the files.
 */
#include "common/TestScene.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "common/SteppedDevice.h"

using namespace irr;

namespace {

void writeVector(std::ostream& out, const core::vector3df& v, const char* end)
{
    // The trailing separator is ',' for every entry but the last and ';' for the last, as the .x
    // list syntax needs.
    out << v.X << ";" << v.Y << ";" << v.Z << ";" << end << "\n";
}

// The twelve triangles of a box, as the mesh and its normals list them.
void writeFaces(std::ostream& out)
{
    // Indices into the eight corners of writeBoxPart. Faces 0 and 1 cover the min-z side (corners
    // 0 to 3) and faces 2 and 3 the max-z side (corners 4 to 7). The remaining eight close the
    // four sides between them.
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {3, 7, 6}, {3, 6, 2}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
    out << " 12;\n";
    for (int i = 0; i < 12; ++i)
        out << " 3;" << faces[i][0] << "," << faces[i][1] << "," << faces[i][2] << ";" << (i < 11 ? "," : ";")
            << "\n";
}

void writeBoxPart(std::ostream& out, const FixturePart& part)
{
    const core::vector3df& a = part.min;
    const core::vector3df& b = part.max;
    const core::vector3df corners[8] = {{a.X, a.Y, a.Z}, {b.X, a.Y, a.Z}, {b.X, b.Y, a.Z}, {a.X, b.Y, a.Z},
                                        {a.X, a.Y, b.Z}, {b.X, a.Y, b.Z}, {b.X, b.Y, b.Z}, {a.X, b.Y, b.Z}};
    // Used only for the normals. For the block from (-2,-1,-1) to (2,1,1) the centre is the
    // origin.
    const core::vector3df centre = (a + b) * 0.5f;
    out << "Frame " << part.name << " {\n FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1;; }\n";
    out << " Mesh " << part.name << "Mesh {\n 8;\n";
    for (int i = 0; i < 8; ++i)
        writeVector(out, corners[i], i < 7 ? "," : ";");
    writeFaces(out);
    out << " MeshNormals {\n 8;\n";
    for (int i = 0; i < 8; ++i)
        writeVector(out, (corners[i] - centre).normalize(), i < 7 ? "," : ";");
    writeFaces(out);
    out << " }\n MeshTextureCoords {\n 8;\n";
    for (int i = 0; i < 8; ++i)
        out << " " << (i & 1) << ";" << ((i >> 1) & 1) << ";" << (i < 7 ? "," : ";") << "\n";
    out << " }\n MeshMaterialList {\n 1;\n 12;\n";
    // One material, and all twelve faces point at material 0.
    for (int i = 0; i < 12; ++i)
        out << " 0" << (i < 11 ? "," : ";") << "\n";
    out << " Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n }\n }\n}\n";
}

void writeAnimation(std::ostream& out, const FixturePart& part)
{
    // Key type 0 is the rotation track and type 2 (below) the position track. Both use the same
    // frame numbers from part.keys.
    out << " Animation {\n  {" << part.name << "}\n  AnimationKey {\n  0;\n  " << part.keys.size() << ";\n";
    for (size_t i = 0; i < part.keys.size(); ++i) {
        // The angle is halved for the quaternion. For zDegrees 90, half is about 0.785 rad, so the
        // key is written as 0.707,0,0,-0.707.
        const f32 half = part.keys[i].zDegrees * core::DEGTORAD * 0.5f;
        // The loader applies the conjugate of the written quaternion.
        out << "  " << part.keys[i].frame << ";4;" << std::cos(half) << ",0,0," << -std::sin(half) << ";;"
            << (i + 1 < part.keys.size() ? "," : ";") << "\n";
    }
    out << "  }\n  AnimationKey {\n  2;\n  " << part.keys.size() << ";\n";
    for (size_t i = 0; i < part.keys.size(); ++i) {
        const core::vector3df& p = part.keys[i].position;
        out << "  " << part.keys[i].frame << ";3;" << p.X << "," << p.Y << "," << p.Z << ";;"
            << (i + 1 < part.keys.size() ? "," : ";") << "\n";
    }
    out << "  }\n }\n";
}

}  // namespace

void writeFixtureMesh(const std::string& path, const std::vector<FixturePart>& parts)
{
    std::ofstream out(path);
    out << "xof 0303txt 0032\n\n";
    // The AnimationSet is written only when at least one part has keys. Parts without keys are
    // left out of it, so they stay static.
    bool animated = false;
    for (const FixturePart& part : parts) {
        writeBoxPart(out, part);
        animated = animated || !part.keys.empty();
    }
    if (animated) {
        out << "AnimationSet Move {\n";
        for (const FixturePart& part : parts)
            if (!part.keys.empty())
                writeAnimation(out, part);
        out << "}\n";
    }
}

TestScene::TestScene()
{
    char cwd[4096];
    // If getcwd fails, previousFolder stays empty and the destructor does not change folder.
    if (getcwd(cwd, sizeof cwd))
        previousFolder = cwd;
    std::error_code ignored;
    std::filesystem::create_directories(temp.file("Data/Mesh"), ignored);
    // Moving into the temporary folder makes the relative Data/Mesh paths, and any later relative
    // loads, land there. A failed chdir is only reported.
    if (chdir(temp.path.c_str()) != 0)
        std::perror("chdir");
    // The ball mesh is a cube of half size 1: its box is the ball's box.
    writeFixtureMesh("Data/Mesh/ball.x", {{"Ball", {-1, -1, -1}, {1, 1, 1}, {}}});
    // The min (-2,-1,-1) and max (2,1,1) give the 4 x 2 x 2 block.
    writeFixtureMesh("Data/Mesh/box.x", {{"Block", {-2, -1, -1}, {2, 1, 1}, {}}});

    startSteppedDevice();
}

TestScene::~TestScene()
{
    // The destructor body runs before the member temp is destroyed. So the chdir back happens
    // first, and the process is no longer inside the folder when it is removed.
    device->drop();
    setEngineHandles(nullptr);
    if (!previousFolder.empty() && chdir(previousFolder.c_str()) != 0)
        std::perror("chdir");
}

u32 TestScene::advance(u32 ms)
{
    // Moves the clock only and runs no frame, unlike stepFrame.
    timer->setTime(timer->getTime() + ms);
    return timer->getTime();
}

void TestScene::animate()
{
    // drawAll is the call that runs the scene's animators and then renders. Begin and end scene
    // are needed around it even with the null driver.
    videoDriver->beginScene(true, true, video::SColor(255, 255, 255, 255));
    sceneManager->drawAll();
    videoDriver->endScene();
}

namespace {
u32 countBelow(const scene::ISceneNode* node)
{
    u32 n = 0;
    for (const scene::ISceneNode* child : node->getChildren())
        n += 1 + countBelow(child);
    return n;
}
}  // namespace

u32 TestScene::nodeCount() const { return countBelow(sceneManager->getRootSceneNode()); }

core::vector3df bodyOrigin(const btRigidBody* body)
{
    const btVector3& o = body->getWorldTransform().getOrigin();
    return core::vector3df(o.x(), o.y(), o.z());
}
