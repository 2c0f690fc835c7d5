/*
 * Turns a Model into DirectX text mesh format. writeXFile calls writeXText, which runs checkModel
 * first and stops at the first broken rule with its message in error. It then writes the header
 * and, for each part, one Frame holding an identity transform and a Mesh block. If any part has
 * keys, it adds one AnimationSet with an Animation for each keyed part. The helpers append into
 * one shared output string and print every number through num.
 */
#include "XWriter.h"

#include "FileOutput.h"

#include <irrlicht/quaternion.h>

#include <cstdio>

namespace assetgen {

namespace {

// Fixed-point text keeps the files identical from run to run and readable.
std::string num(double value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string s = buffer;
    // snprintf prints a tiny negative such as -1e-9 as "-0.000000"; folding it to zero keeps the
    // output identical whichever side of zero a coordinate rounds from.
    if (s == "-0.000000")
        s = "0.000000";
    return s;
}

void appendVector(std::string& out, const Vec3& v)
{
    // Each component ends in ';' and the caller adds the list separator: for example (1, 0, -2)
    // gives "1.000000;0.000000;-2.000000;".
    out += num(v.x) + ";" + num(v.y) + ";" + num(v.z) + ";";
}

void appendColour(std::string& out, const Colour& c, bool withAlpha)
{
    out += num(c.r) + ";" + num(c.g) + ";" + num(c.b) + ";";
    if (withAlpha)
        out += num(c.a) + ";";
    // The extra ';' closes the colour itself: diffuse is written as RGBA, while specular and
    // emissive are written as RGB.
    out += ";\n";
}

irr::core::quaternion engineRotation(const Vec3& degrees)
{
    // Going through the engine's own matrix and quaternion keeps the Euler order the same as the
    // engine's. Normalizing keeps the dot-product test in checkModel meaningful.
    irr::core::matrix4 m;
    m.setRotationDegrees(irr::core::vector3df(float(degrees.x), float(degrees.y), float(degrees.z)));
    irr::core::quaternion q(m);
    q.normalize();
    return q;
}

void appendMesh(std::string& out, const Part& part)
{
    const Mesh& mesh = part.mesh;
    const size_t vertexCount = mesh.vertices.size();
    // Any trailing indices past a multiple of three are ignored.
    const size_t faceCount = mesh.indices.size() / 3;
    out += "  Mesh " + part.name + "Mesh {\n   " + std::to_string(vertexCount) + ";\n";
    for (size_t i = 0; i < vertexCount; ++i) {
        out += "   ";
        appendVector(out, mesh.vertices[i].position);
        // List rule used throughout: every element ends in ',' except the last, which ends in ';'.
        out += i + 1 < vertexCount ? ",\n" : ";\n";
    }
    // The face list goes into its own string because it is written twice, once for positions and
    // once for normals, which share the vertex indices.
    std::string faces = "   " + std::to_string(faceCount) + ";\n";
    for (size_t f = 0; f < faceCount; ++f) {
        faces += "   3;" + std::to_string(mesh.indices[3 * f]) + "," + std::to_string(mesh.indices[3 * f + 1]) +
                 "," + std::to_string(mesh.indices[3 * f + 2]) + ";";
        faces += f + 1 < faceCount ? ",\n" : ";\n";
    }
    out += faces;

    out += "   MeshNormals {\n   " + std::to_string(vertexCount) + ";\n";
    for (size_t i = 0; i < vertexCount; ++i) {
        out += "   ";
        appendVector(out, mesh.vertices[i].normal);
        out += i + 1 < vertexCount ? ",\n" : ";\n";
    }
    out += faces + "   }\n";

    out += "   MeshTextureCoords {\n   " + std::to_string(vertexCount) + ";\n";
    for (size_t i = 0; i < vertexCount; ++i) {
        out += "   " + num(mesh.vertices[i].uv.u) + ";" + num(mesh.vertices[i].uv.v) + ";";
        out += i + 1 < vertexCount ? ",\n" : ";\n";
    }
    out += "   }\n";

    const Material& mat = part.material;
    // One material only, with every face given material index 0.
    out += "   MeshMaterialList {\n   1;\n   " + std::to_string(faceCount) + ";\n";
    for (size_t f = 0; f < faceCount; ++f)
        out += f + 1 < faceCount ? "   0,\n" : "   0;\n";
    out += "    Material {\n    ";
    appendColour(out, mat.diffuse, true);
    out += "    " + num(mat.shininess) + ";\n    ";
    appendColour(out, mat.specular, false);
    out += "    ";
    appendColour(out, mat.emissive, false);
    if (!mat.texture.empty())
        out += "     TextureFilename {\n      \"" + mat.texture + "\";\n     }\n";
    out += "    }\n   }\n  }\n";
}

void appendAnimation(std::string& out, const Part& part)
{
    out += " Animation " + part.name + "Anim {\n  {" + part.name + "}\n";
    // Key type 0 is rotation and type 2 (below) is position, each written as frame;count;values;;.
    out += "  AnimationKey {\n   0;\n   " + std::to_string(part.keys.size()) + ";\n";
    for (size_t i = 0; i < part.keys.size(); ++i) {
        irr::core::quaternion q = engineRotation(part.keys[i].rotationDegrees);
        // The loader applies the conjugate of what it reads.
        out += "   " + std::to_string(part.keys[i].frame) + ";4;" + num(q.W) + "," + num(-q.X) + "," +
               num(-q.Y) + "," + num(-q.Z) + ";;";
        out += i + 1 < part.keys.size() ? ",\n" : ";\n";
    }
    out += "  }\n  AnimationKey {\n   2;\n   " + std::to_string(part.keys.size()) + ";\n";
    for (size_t i = 0; i < part.keys.size(); ++i) {
        const Vec3& p = part.keys[i].position;
        out += "   " + std::to_string(part.keys[i].frame) + ";3;" + num(p.x) + "," + num(p.y) + "," +
               num(p.z) + ";;";
        out += i + 1 < part.keys.size() ? ",\n" : ";\n";
    }
    out += "  }\n }\n";
}

} // namespace

bool checkModel(const Model& model, std::string& error)
{
    if (model.parts.empty()) {
        error = "model has no parts";
        return false;
    }
    for (const Part& part : model.parts) {
        // An empty part is rejected before any other test.
        if (part.mesh.empty() || part.mesh.vertices.empty()) {
            error = "part " + part.name + " is empty (an empty buffer crashes the physics)";
            return false;
        }
        // At most 65534 vertices, so every index stays below 0xFFFF and fits a 16-bit buffer.
        if (part.mesh.vertices.size() >= 65535) {
            error = "part " + part.name + " has too many vertices for one buffer";
            return false;
        }
        for (unsigned i : part.mesh.indices)
            if (i >= part.mesh.vertices.size()) {
                error = "part " + part.name + " indexes a missing vertex";
                return false;
            }
        for (size_t k = 1; k < part.keys.size(); ++k) {
            // Frames must rise strictly, so a repeated frame fails too.
            if (part.keys[k].frame <= part.keys[k - 1].frame) {
                error = "part " + part.name + " has keys out of order";
                return false;
            }
            irr::core::quaternion a = engineRotation(part.keys[k - 1].rotationDegrees);
            irr::core::quaternion b = engineRotation(part.keys[k].rotationDegrees);
            // The absolute value is taken because q and -q are the same rotation; the dot product
            // is then the cosine of half the turn. For example, a 90-degree turn gives cos 45° ≈
            // 0.7071 and passes within 1e-6, while 100 degrees gives cos 50° ≈ 0.643 and fails.
            double d = std::fabs(a.dotProduct(b));
            if (d < std::cos(3.14159265358979323846 / 4.0) - 1e-6) {
                error = "part " + part.name + " turns more than 90 degrees between keys " +
                        std::to_string(part.keys[k - 1].frame) + " and " + std::to_string(part.keys[k].frame);
                return false;
            }
        }
    }
    return true;
}

bool writeXText(const Model& model, std::string& out, std::string& error)
{
    if (!checkModel(model, error))
        return false;
    out = "xof 0303txt 0032\n\n";
    bool animated = false;
    for (const Part& part : model.parts) {
        // The identity matrix means each part's placement lives in its vertex positions.
        out += "Frame " + part.name + " {\n  FrameTransformMatrix {\n   "
               "1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,"
               "0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000;;\n  }\n";
        appendMesh(out, part);
        out += "}\n\n";
        animated = animated || !part.keys.empty();
    }
    // Unkeyed parts get no Animation entry, and a model with no keys gets no AnimationSet.
    if (animated) {
        out += "AnimationSet Motion {\n";
        for (const Part& part : model.parts)
            if (!part.keys.empty())
                appendAnimation(out, part);
        out += "}\n";
    }
    return true;
}

bool writeXFile(const Model& model, const std::string& path, std::string& error)
{
    std::string text;
    if (!writeXText(model, text, error))
        return false;
    if (!writeFileIfChanged(path, text)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace assetgen
