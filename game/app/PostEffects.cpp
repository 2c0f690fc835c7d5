#include "app/PostEffects.h"

#include "platform/EffectHandler.h"

using namespace irr;

ShaderSupport shaderSupport(video::IVideoDriver* driver)
{
    ShaderSupport support;
    if (driver) {
        support.vertexShaders2 = driver->queryFeature(video::EVDF_VERTEX_SHADER_2_0);
        support.pixelShaders2 = driver->queryFeature(video::EVDF_PIXEL_SHADER_2_0);
    }
    return support;
}

bool postEffectsWanted(int graphicsDetail, const ShaderSupport& support)
{
    return graphicsDetail == 2 && support.vertexShaders2 && support.pixelShaders2;
}

EffectHandler* createPostEffects(int graphicsDetail, IrrlichtDevice* device, const io::path& shaderFolder)
{
    video::IVideoDriver* driver = device ? device->getVideoDriver() : nullptr;
    if (!postEffectsWanted(graphicsDetail, shaderSupport(driver)))
        return nullptr;
    EffectHandler* kit = new EffectHandler(device, driver->getScreenSize());
    // Direct3D's files would be .hlsl; it does not exist on this platform.
    const c8* const extension = driver->getDriverType() == video::EDT_DIRECT3D9 ? ".hlsl" : ".glsl";
    bool complete = true;
    for (const c8* pass : {"BlurHP", "BlurVP", "BloomP"})
        complete = kit->addPostEffectFromFile(shaderFolder + pass + extension) && complete;
    // The three passes only make sense together: without the bright pass
    // the whole picture would glow, without the last one the screen would
    // show the glow alone. The kit then draws the plain scene.
    if (!complete) {
        kit->removePostEffects();
        device->getLogger()->log("Bloom left out: one of its passes did not load", ELL_WARNING);
    }
    return kit;
}
