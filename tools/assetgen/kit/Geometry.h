// Plain geometry the modelling kit builds meshes from: vertices with
// normals and texture coordinates, triangles, and the model made of parts.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

struct Vec3 {
    double x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    double dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const { double l = length(); return l > 0 ? *this * (1.0 / l) : Vec3(); }
};

struct Vec2 {
    double u = 0, v = 0;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// A triangle list. Front faces follow the engine's rule: (b - a) x (c - a)
// points out of the surface, towards the viewer.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;

    unsigned addVertex(const Vec3& p, const Vec3& n, const Vec2& uv);
    void addTriangle(unsigned a, unsigned b, unsigned c);
    // Two triangles a-b-c and a-c-d of a quad given in front-face order.
    void addQuad(unsigned a, unsigned b, unsigned c, unsigned d);
    void append(const Mesh& other);
    bool empty() const { return indices.empty(); }
};

struct Colour {
    double r = 1, g = 1, b = 1, a = 1;
};

struct Material {
    Colour diffuse;
    double shininess = 0;           // specular power; 0 = no highlight
    Colour specular{0, 0, 0, 1};
    Colour emissive{0, 0, 0, 1};
    std::string texture;            // path from the working folder, may be empty
};

// One rigid-part animation key. Rotation in degrees, applied like the
// engine's setRotationDegrees; position is the part's pivot at that frame.
struct Key {
    int frame = 0;
    Vec3 rotationDegrees;
    Vec3 position;
};

// One Mesh block of the file, in its own Frame, with exactly one material.
// A part with keys is a moving piece: its vertices live in the part's own
// space around its pivot, and the keys move that space.
struct Part {
    std::string name;
    Mesh mesh;
    Material material;
    std::vector<Key> keys;
};

struct Model {
    std::vector<Part> parts;

    Part& addPart(const std::string& name, const Mesh& mesh, const Material& material);
};

} // namespace assetgen
