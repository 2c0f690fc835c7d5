// Meshes loaded the way every toy, the ball and the land load theirs. The
// engine's mesh loader trusts what it reads, so no damaged copy of a
// generated mesh may reach it: each is refused with its reason. What the
// check does take, the engine reads as the check read it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include "common/TestScene.h"
#include "toys/Toy.h"

using namespace irr;

namespace {

std::string generatedMesh(const std::string& name)
{
    std::ifstream in("Data/Mesh/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool isCountLine(const std::string& line)
{
    const size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.size() > first + 1 && line.back() == ';' &&
           line.find_first_not_of("0123456789", first) == line.size() - 1;
}

// The text with the nth line after `marker` that holds only a count
// ("   12;") raised by 1000.
std::string raiseCount(const std::string& text, const std::string& marker, int nth)
{
    size_t at = text.find(marker);
    while (at != std::string::npos && (at = text.find('\n', at)) != std::string::npos) {
        ++at;
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (isCountLine(line) && --nth == 0) {
            const size_t first = line.find_first_not_of(' ');
            return text.substr(0, at + first) + std::to_string(std::stol(line.substr(first)) + 1000) + ";" +
                   text.substr(end);
        }
    }
    ADD_FAILURE() << "no count to raise after " << marker;
    return text;
}

// The first face of the first mesh naming a vertex far past the list.
std::string faceBeyondTheVertices(const std::string& text)
{
    const size_t face = text.find("\n   3;", text.find("Mesh "));
    const size_t index = face + 6;
    return text.substr(0, index) + "60000" + text.substr(text.find(',', index));
}

// The first coordinate of the first mesh written with 40 digits after the
// point, which the engine's number reader gives up on halfway.
std::string longCoordinate(const std::string& text)
{
    const size_t point = text.find('.', text.find("Mesh "));
    return text.substr(0, point + 1) + std::string(34, '5') + text.substr(point + 1);
}

struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> make;
    const char* reason;  // what the refusal must say
};

const Damage Damages[] = {
    {"cut to half its size", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "cut short"},
    {"cut to a third", [](const std::string& t) { return t.substr(0, t.size() / 3); }, "cut short"},
    {"cut 3 bytes before its end", [](const std::string& t) { return t.substr(0, t.size() - 3); }, "cut short"},
    {"cut inside its header", [](const std::string& t) { return t.substr(0, 10); }, "cut short in its header"},
    {"cut right after its header", [](const std::string& t) { return t.substr(0, 17); }, "no mesh"},
    {"a vertex count raised past the file", [](const std::string& t) { return raiseCount(t, "Mesh ", 1); },
     "vertex list of mesh"},
    {"a face count raised past the file", [](const std::string& t) { return raiseCount(t, "Mesh ", 2); },
     "fewer entries than the count"},
    {"a normal count raised past the file", [](const std::string& t) { return raiseCount(t, "MeshNormals", 1); },
     "fewer entries than the count"},
    {"a texture coordinate count raised", [](const std::string& t) { return raiseCount(t, "MeshTextureCoords", 1); },
     "texture coordinates"},
    {"a material count raised", [](const std::string& t) { return raiseCount(t, "MeshMaterialList", 1); },
     "material list"},
    {"a face naming a vertex past the list", faceBeyondTheVertices, "naming vertex 60000"},
    {"a coordinate of 40 digits", longCoordinate, "more digits than the engine's loader reads"},
    {"text appended", [](const std::string& t) { return t + "Garbage { 1; }\n"; }, "bytes after its last block"},
    {"the file appended again", [](const std::string& t) { return t + t; }, "bytes after its last block"},
    {"a zero byte appended", [](const std::string& t) { return t + std::string(1, '\0'); },
     "bytes after its last block"},
};

TEST(MeshCheck, DamagedCopiesOfGeneratedMeshesAreRefusedWithTheirReason)
{
    // A static main mesh, a large one, and an animated add mesh.
    const char* const meshes[] = {"Collector.x", "join_cone_mirror.X", "separator_add.x"};
    std::vector<std::pair<std::string, std::string>> generated;
    for (const char* name : meshes) {
        generated.emplace_back(name, generatedMesh(name));
        ASSERT_GT(generated.back().second.size(), 1000u) << name << " is not generated; run the build";
    }
    TestScene scene;
    int written = 0;
    for (const auto& [name, text] : generated) {
        std::vector<Damage> damages(std::begin(Damages), std::end(Damages));
        if (text.find("AnimationKey") != std::string::npos)
            damages.push_back({"a key count raised past the file",
                               [](const std::string& t) { return raiseCount(t, "AnimationKey", 2); },
                               "key list of the animation"});
        for (const Damage& damage : damages) {
            SCOPED_TRACE(name + ", " + damage.what);
            // A name of its own each: a mesh the engine loaded stays cached under its name.
            const std::string path = "Data/Mesh/damaged" + std::to_string(++written) + ".x";
            const std::string damaged = damage.make(text);
            ASSERT_NE(text, damaged);
            std::ofstream(path, std::ios::binary) << damaged;
            tolvar::MeshRefusal refused;
            EXPECT_EQ(nullptr, Toy::loadMesh(path.c_str(), &refused));
            EXPECT_EQ(path, refused.file);
            EXPECT_NE(std::string::npos, refused.why.find(damage.reason)) << refused.why;
        }
        // The same file whole loads, and is loaded once.
        const std::string path = "Data/Mesh/whole" + std::to_string(++written) + ".x";
        std::ofstream(path, std::ios::binary) << text;
        tolvar::MeshRefusal refused;
        scene::IAnimatedMesh* mesh = Toy::loadMesh(path.c_str(), &refused);
        ASSERT_NE(nullptr, mesh) << name << ": " << refused.why;
        EXPECT_TRUE(refused.file.empty());
        EXPECT_EQ(mesh, Toy::loadMesh(path.c_str()));
    }
    tolvar::MeshRefusal refused;
    EXPECT_EQ(nullptr, Toy::loadMesh("Data/Mesh/missing.x", &refused));
    EXPECT_EQ("not found", refused.why);
}

}  // namespace

// What the check takes beyond what the generator writes today (a quad, a
// frame in a frame, matrix keys) the engine reads as the check does.
TEST(MeshCheck, FormsBeyondTheGeneratorsLoadAsWritten)
{
    TestScene scene;
    const std::string material = "MeshMaterialList { 1; 1; 0; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }";
    std::ofstream("Data/Mesh/forms.x")
        << "xof 0303txt 0032\n"
           "Frame Base {\n"
           " FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1;; }\n"
           " Mesh Plate {\n"
           "  4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;;\n"
           "  1; 4;0,1,2,3;;\n"
           "  MeshNormals { 1; 0;0;-1;; 1; 4;0,0,0,0;; }\n"
           "  MeshTextureCoords { 4; 0;0;, 1;0;, 1;1;, 0;1;; }\n  "
        << material
        << "\n }\n"
           " Frame Arm {\n"
           "  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,2,0,1;; }\n"
           "  Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
           "   MeshNormals { 1; 0;0;-1;; 1; 3;0,0,0;; }\n"
           "   MeshTextureCoords { 3; 0;0;, 1;0;, 0;1;; }\n   "
        << material
        << "\n  }\n }\n}\n"
           "AnimationSet { Animation { {Arm} AnimationKey { 4; 2;\n"
           " 0;16;1,0,0,0,0,1,0,0,0,0,1,0,0,2,0,1;;,\n"
           " 10;16;1,0,0,0,0,1,0,0,0,0,1,0,0,3,0,1;;; } } }\n";
    tolvar::MeshRefusal refused;
    scene::IAnimatedMesh* mesh = Toy::loadMesh("Data/Mesh/forms.x", &refused);
    ASSERT_NE(nullptr, mesh) << refused.why;
    EXPECT_EQ(10u, mesh->getFrameCount());
    scene::IMesh* posed = mesh->getMesh(0);
    ASSERT_EQ(2u, posed->getMeshBufferCount());
    EXPECT_EQ(6u, posed->getMeshBuffer(0)->getIndexCount()) << "the quad as two triangles";
    EXPECT_EQ(3u, posed->getMeshBuffer(1)->getIndexCount());
}
