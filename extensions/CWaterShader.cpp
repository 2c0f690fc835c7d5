#include "extensions/CWaterShader.h"

#include "extensions/EngineHandles.h"

#include <string>
#include <utility>
#include "platform/ScreenPass.h"

using namespace irr;

namespace {

// Texture units the surface puts its three textures on.
const s32 ReflectionUnit = 0;
const s32 NormalMapUnit = 1;
const s32 DistortionUnit = 2;

}  // namespace

CWaterShader* CWaterShader::getInstance()
{
    static CWaterShader instance;
    return &instance;
}

s32 CWaterShader::loadShaders()
{
    if (!device || materialType != -1)
        return materialType;
    driver = device->getVideoDriver();
    scene = device->getSceneManager();
    clock = device->getTimer();
    startRealTime = clock->getRealTime();
    if (!driver->getGPUProgrammingServices())
        return materialType;
    switch (driver->getDriverType()) {
    case video::EDT_DIRECT3D9:
        materialType = addMaterialFromFiles("Data/Shaders/water_vs.hlsl", "Data/Shaders/water_ps.hlsl");
        break;
    case video::EDT_OPENGL:
        materialType = addMaterialFromFiles("Data/Shaders/water_vs.glsl", "Data/Shaders/water_ps.glsl");
        break;
    default:
        break;
    }
    if (materialType == -1)
        device->getLogger()->log("Water shader not available: levels are drawn without water", ELL_WARNING);
    return materialType;
}

s32 CWaterShader::addMaterialFromFiles(const io::path& vertexShader, const io::path& pixelShader)
{
    video::IGPUProgrammingServices* gpu = driver ? driver->getGPUProgrammingServices() : nullptr;
    if (!gpu)
        return -1;
    // Read under the same cap as the bloom's passes: the engine's own file
    // reading would take a file of any size whole, and hold it several
    // times over while it compiles.
    std::string vertexText, pixelText, why;
    for (const auto& shader : {std::make_pair(&vertexShader, &vertexText), std::make_pair(&pixelShader, &pixelText)}) {
        if (!tolvar::readShaderFile(shader.first->c_str(), *shader.second, why)) {
            if (device)
                device->getLogger()->log(("Water shader file " + why).c_str(), shader.first->c_str(), ELL_WARNING);
            return -1;
        }
    }
    // GLSL ignores the entry point names: its entry point is always main.
    return gpu->addHighLevelShaderMaterial(
        vertexText.c_str(), "vertexMain", video::EVST_VS_2_a, pixelText.c_str(), "pixelMain", video::EPST_PS_2_a,
        nullptr, "main", video::EGST_GS_4_0, scene::EPT_TRIANGLES, scene::EPT_TRIANGLE_STRIP, 0, this,
        video::EMT_TRANSPARENT_ALPHA_CHANNEL, 0, video::EGSL_DEFAULT);
}

void CWaterShader::forgetDevice()
{
    driver = nullptr;
    scene = nullptr;
    clock = nullptr;
    currentMaterial = nullptr;
    materialType = -1;
}

void CWaterShader::OnSetMaterial(const video::SMaterial& material) { currentMaterial = &material; }

f32 CWaterShader::waveTime() const
{
    // The system clock in milliseconds is far too large for a float to
    // step smoothly (its steps grow to a tenth of a second and more): the
    // time since the load, wrapped, stays exact to well under a millisecond.
    if (!clock)
        return 0.f;
    return static_cast<f32>((clock->getRealTime() - startRealTime) % WaveCycleMs);
}

void CWaterShader::OnSetConstants(video::IMaterialRendererServices* services, s32 userData)
{
    video::IVideoDriver* drawing = services->getVideoDriver();
    if (!drawing)
        drawing = driver;
    const core::matrix4& world = drawing->getTransform(video::ETS_WORLD);
    services->setVertexShaderConstant("mWorld", world.pointer(), 16);
    core::matrix4 worldViewProj = drawing->getTransform(video::ETS_PROJECTION);
    worldViewProj *= drawing->getTransform(video::ETS_VIEW);
    worldViewProj *= world;
    services->setVertexShaderConstant("mWorldViewProj", worldViewProj.pointer(), 16);
    services->setPixelShaderConstant("mWorldViewProjP", worldViewProj.pointer(), 16);

    core::vector3df eye;
    if (scene && scene->getActiveCamera())
        eye = scene->getActiveCamera()->getAbsolutePosition();
    const f32 camPos[4] = {eye.X, eye.Y, eye.Z, 0.f};
    services->setVertexShaderConstant("CamPos", camPos, 4);
    const f32 time = waveTime();
    services->setVertexShaderConstant("Time", &time, 1);

    const f32 wave = currentMaterial ? currentMaterial->Shininess : 1.f;
    const f32 refraction = currentMaterial ? currentMaterial->Thickness : 1.f;
    const f32 seaLevel = currentMaterial ? currentMaterial->MaterialTypeParam2 : 0.f;
    services->setVertexShaderConstant("sinWave", &wave, 1);
    services->setPixelShaderConstant("sinWaveP", &wave, 1);
    services->setPixelShaderConstant("refractionP", &refraction, 1);
    services->setPixelShaderConstant("seaLevel", &seaLevel, 1);

    // Direct3D binds samplers by register; everywhere else they are
    // uniforms and take integers (sent as floats they all read unit 0).
    if (drawing->getDriverType() != video::EDT_DIRECT3D9) {
        services->setPixelShaderConstant("ReflectionTexture", &ReflectionUnit, 1);
        services->setPixelShaderConstant("NormalMap", &NormalMapUnit, 1);
        services->setPixelShaderConstant("DUDVMap", &DistortionUnit, 1);
    }
}
