/*
 * Loads meshes through one null-driver device, made on first use, and reads back what the engine
 * built for a given frame. loadMesh drops any cached copy before handing the path to
 * tolvar::loadCheckedMesh, so each call reads the file as it is on disk now. bufferMatrix,
 * posedBox and distanceToBuffer each pose the mesh with getMesh(frame), treat the buffer as an
 * SSkinMeshBuffer and read its Transformation. The posed mesh is shared, so their results must be
 * read before the mesh is posed again. matricesEqual and describe compare matrices and print them
 * for failure messages.
 */
#include "MeshInspection.h"
#include "format/MeshFile.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

#include <cmath>
#include <cstdio>

namespace meshtest {

using namespace irr;

IrrlichtDevice* nullDevice()
{
    // The lambda runs once, on the first call, as a function-local static. Every later call
    // returns the same device, with the data folder already mounted and the image decoder
    // installed.
    static IrrlichtDevice* device = [] {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_NULL;
        params.LoggingLevel = ELL_ERROR;
        IrrlichtDevice* d = createDeviceEx(params);
        tolvar::mountDataFolder(d->getFileSystem());
        tolvar::installImageDecoder(d);
        return d;
    }();
    return device;
}

scene::IAnimatedMesh* loadMesh(const std::string& path, std::string* why)
{
    scene::ISceneManager* smgr = nullDevice()->getSceneManager();
    // If the cached copy stayed, the scene manager would hand back the mesh from an earlier load
    // of this path, even after the file was rewritten.
    if (scene::IAnimatedMesh* cached = smgr->getMeshCache()->getMeshByName(path.c_str()))
        smgr->getMeshCache()->removeMesh(cached);
    std::string refused;
    scene::IAnimatedMesh* mesh = tolvar::loadCheckedMesh(smgr, path.c_str(), refused);
    // `why` is assigned on every call, whether the load succeeds or not.
    if (why)
        *why = refused;
    return mesh;
}

core::matrix4 bufferMatrix(scene::IAnimatedMesh* mesh, int frame, unsigned buffer)
{
    scene::IMesh* posed = mesh->getMesh(frame);
    // The cast assumes the posed buffer is a skinned buffer. Its Transformation is the part's
    // matrix at that frame.
    return static_cast<scene::SSkinMeshBuffer*>(posed->getMeshBuffer(buffer))->Transformation;
}

core::aabbox3df posedBox(scene::IAnimatedMesh* mesh, int frame, unsigned buffer)
{
    scene::IMesh* posed = mesh->getMesh(frame);
    scene::IMeshBuffer* mb = posed->getMeshBuffer(buffer);
    const core::matrix4 m = static_cast<scene::SSkinMeshBuffer*>(mb)->Transformation;
    core::aabbox3df box;
    for (u32 i = 0; i < mb->getVertexCount(); ++i) {
        core::vector3df p = mb->getPosition(i);
        m.transformVect(p);
        // The first vertex resets the box so it does not keep the default box's corners. A buffer
        // with no vertices returns the default-constructed box.
        if (i == 0)
            box.reset(p);
        else
            box.addInternalPoint(p);
    }
    return box;
}

namespace {

// Closest point on triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
core::vector3df closestOnTriangle(const core::vector3df& p, const core::vector3df& a, const core::vector3df& b,
                                  const core::vector3df& c)
{
    const core::vector3df ab = b - a, ac = c - a, ap = p - a;
    const float d1 = ab.dotProduct(ap), d2 = ac.dotProduct(ap);
    // Regions are told apart by dot products. If p lies behind a along both edges, corner a is the
    // nearest point.
    if (d1 <= 0 && d2 <= 0)
        return a;
    const core::vector3df bp = p - b;
    const float d3 = ab.dotProduct(bp), d4 = ac.dotProduct(bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    // When vc <= 0 and p falls between a and b along ab, the nearest point is on edge ab, at
    // fraction d1/(d1-d3) of the way from a.
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const core::vector3df cp = p - c;
    const float d5 = ab.dotProduct(cp), d6 = ac.dotProduct(cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Otherwise p projects inside the triangle, and vb and vc divided by their sum are its
    // barycentric weights for b and c.
    const float denom = 1.f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

} // namespace

float distanceToBuffer(scene::IAnimatedMesh* mesh, int frame, unsigned buffer, const core::vector3df& p)
{
    scene::IMesh* posed = mesh->getMesh(frame);
    scene::IMeshBuffer* mb = posed->getMeshBuffer(buffer);
    const core::matrix4 m = static_cast<scene::SSkinMeshBuffer*>(mb)->Transformation;
    const u16* idx = mb->getIndices();
    // 1e30 stands for "no triangle": a buffer with fewer than three indices returns it unchanged.
    float nearest = 1e30f;
    // Indices are read as 16-bit and taken three at a time. The t + 2 test drops a trailing
    // partial triangle.
    for (u32 t = 0; t + 2 < mb->getIndexCount(); t += 3) {
        core::vector3df corner[3];
        for (u32 k = 0; k < 3; ++k) {
            corner[k] = mb->getPosition(idx[t + k]);
            m.transformVect(corner[k]);
        }
        // For example, p = (0,0,1) over triangle (0,0,0),(1,0,0),(0,1,0) gives d1 = d2 = 0, so
        // corner a is nearest and the distance is 1.
        nearest = std::fmin(nearest, p.getDistanceFrom(closestOnTriangle(p, corner[0], corner[1], corner[2])));
    }
    return nearest;
}

bool matricesEqual(const core::matrix4& a, const core::matrix4& b, float tolerance)
{
    // Each of the 16 entries is compared by absolute difference, so one entry off by more than the
    // tolerance fails the whole match.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

std::string describe(const core::matrix4& m)
{
    std::string s;
    char buffer[32];
    for (int i = 0; i < 16; ++i) {
        // Entries within a group of four are joined by a space and groups by " | ", four decimals
        // each. The identity prints as "1.0000 0.0000 0.0000 0.0000 | 0.0000 1.0000 ...".
        std::snprintf(buffer, sizeof buffer, "%s%.4f", i % 4 ? " " : (i ? " | " : ""), m[i]);
        s += buffer;
    }
    return s;
}

} // namespace meshtest
