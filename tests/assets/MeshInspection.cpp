#include "MeshInspection.h"
#include "platform/DataLookup.h"

#include <cmath>
#include <cstdio>

namespace meshtest {

using namespace irr;

IrrlichtDevice* nullDevice()
{
    static IrrlichtDevice* device = [] {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_NULL;
        params.LoggingLevel = ELL_ERROR;
        IrrlichtDevice* d = createDeviceEx(params);
        tolvar::mountDataFolder(d->getFileSystem());
        return d;
    }();
    return device;
}

scene::IAnimatedMesh* loadMesh(const std::string& path)
{
    scene::ISceneManager* smgr = nullDevice()->getSceneManager();
    if (scene::IAnimatedMesh* cached = smgr->getMeshCache()->getMeshByName(path.c_str()))
        smgr->getMeshCache()->removeMesh(cached);
    return smgr->getMesh(path.c_str());
}

core::matrix4 bufferMatrix(scene::IAnimatedMesh* mesh, int frame, unsigned buffer)
{
    scene::IMesh* posed = mesh->getMesh(frame);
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
        if (i == 0)
            box.reset(p);
        else
            box.addInternalPoint(p);
    }
    return box;
}

bool matricesEqual(const core::matrix4& a, const core::matrix4& b, float tolerance)
{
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
        std::snprintf(buffer, sizeof buffer, "%s%.4f", i % 4 ? " " : (i ? " | " : ""), m[i]);
        s += buffer;
    }
    return s;
}

} // namespace meshtest
