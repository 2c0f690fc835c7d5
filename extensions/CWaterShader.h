#pragma once
// The water's shader: loads the water's vertex and pixel shaders into one
// engine material type and feeds their constants each time the engine
// draws with it. One instance for the whole program.
//
// The engine keeps a reference to the callback of every material it makes;
// the instance is a static object, so nobody may ever drop it (the engine's
// grab and drop of its own reference leave the count above zero).
#include <irrlicht.h>

class CWaterShader : public irr::video::IShaderConstantSetCallBack {
public:
    // "Time" runs from the first load and starts again at 0 after this many
    // milliseconds; the shaders make every motion repeat exactly over it.
    static constexpr irr::u32 WaveCycleMs = 600000;

    static CWaterShader* getInstance();

    // Loads the shaders once, on the program's device; the material type,
    // or -1 when there is no device, no shader support or a shader does not
    // compile (a later call tries again).
    irr::s32 loadShaders();
    irr::s32 addMaterialFromFiles(const irr::io::path& vertexShader, const irr::io::path& pixelShader);
    // The device that holds the material is going away: the next load
    // starts afresh on the next device.
    void forgetDevice();

    void OnSetMaterial(const irr::video::SMaterial& material) override;
    void OnSetConstants(irr::video::IMaterialRendererServices* services, irr::s32 userData) override;

    irr::video::IVideoDriver* driver = nullptr;
    irr::scene::ISceneManager* scene = nullptr;
    irr::ITimer* clock = nullptr;
    const irr::video::SMaterial* currentMaterial = nullptr;
    irr::s32 materialType = -1;

private:
    CWaterShader() = default;
    irr::f32 waveTime() const;

    irr::u32 startRealTime = 0;
};
