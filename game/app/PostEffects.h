#pragma once
// When the game draws through the post-processing kit, and with which
// passes: only at graphics detail "high" on a driver with vertex and pixel
// shaders 2.0. A non-null effectHandler also switches the water on.
#include <irrlicht.h>

class EffectHandler;

struct ShaderSupport {
    bool vertexShaders2 = false;
    bool pixelShaders2 = false;
};

ShaderSupport shaderSupport(irr::video::IVideoDriver* driver);
bool postEffectsWanted(int graphicsDetail, const ShaderSupport& support);

// The kit with the bloom's three passes (horizontal blur, vertical blur,
// bloom), or null when it is not wanted. When a pass does not load the kit
// stays (the water needs only the kit) but draws the scene without bloom.
// The pass files are BlurHP, BlurVP and BloomP in the shader folder.
EffectHandler* createPostEffects(int graphicsDetail, irr::IrrlichtDevice* device,
                                 const irr::io::path& shaderFolder = "Data/Shaders/");
