/*
 * Appends vertices and triangles to meshes, merges meshes, and adds parts to models.
 */
#include "Geometry.h"

namespace assetgen {

unsigned Mesh::addVertex(const Vec3& p, const Vec3& n, const Vec2& uv)
{
    // Stores a unit normal; a zero normal stays zero.
    vertices.push_back({p, n.normalized(), uv});
    return unsigned(vertices.size() - 1);
}

void Mesh::addTriangle(unsigned a, unsigned b, unsigned c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::addQuad(unsigned a, unsigned b, unsigned c, unsigned d)
{
    addTriangle(a, b, c);
    // Splits along the a-c diagonal, keeping the winding of both triangles.
    addTriangle(a, c, d);
}

void Mesh::append(const Mesh& other)
{
    // Shifts the other mesh's indices by the current vertex count, so with base 4 its index 0
    // becomes 4.
    unsigned base = unsigned(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (unsigned i : other.indices)
        indices.push_back(base + i);
}

Part& Model::addPart(const std::string& name, const Mesh& mesh, const Material& material)
{
    // New parts start with no keys. The reference stays valid only until the next addPart grows
    // the vector.
    parts.push_back({name, mesh, material, {}});
    return parts.back();
}

} // namespace assetgen
