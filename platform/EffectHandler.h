#pragma once
// The post-processing kit: the scene is drawn into a render target the
// size of the window, then a chain of screen passes runs over it, the last
// one onto the back buffer. Each pass is a GLSL pixel shader from a file
// (see ScreenPass.h for what a pass may read).
//
// The passes before the last draw into targets a quarter of the window's
// width and height: blurs and glows lose nothing by it and cost a
// sixteenth. The last pass draws at full size and reads the full-size scene.
//
// Anything that fails (no render targets, a shader that does not compile)
// is logged and left out: the frame is then drawn without that pass, and
// without any pass at all the scene goes straight to the back buffer.
#include <irrlicht.h>
#include <vector>
#include "platform/ScreenPass.h"

class EffectHandler {
public:
    static constexpr irr::u32 WorkTargetDivisor = 4;

    // The device's driver must be OpenGL for passes to compile.
    EffectHandler(irr::IrrlichtDevice* device, const irr::core::dimension2du& targetSize);
    ~EffectHandler();
    EffectHandler(const EffectHandler&) = delete;
    EffectHandler& operator=(const EffectHandler&) = delete;

    // Appends a pass made from the pixel shader in the file. False, with a
    // log line, when the file cannot be read or does not compile.
    bool addPostEffectFromFile(const irr::io::path& file);
    // Empties the chain: the scene is then drawn straight to the back buffer.
    void removePostEffects() { passes.clear(); }

    // Draws the scene through the passes; call it between beginScene and
    // endScene in place of the scene manager's drawAll. Follows the window:
    // a new window size makes new targets first.
    void renderFrame();

    // What the scene target is cleared to before the scene is drawn.
    void setClearColour(irr::video::SColor colour) { clearColour = colour; }

    size_t passCount() const { return passes.size(); }
    // 0x0 while the kit has no targets.
    irr::core::dimension2du targetSize() const;

private:
    bool makeTargets(const irr::core::dimension2du& size);
    void removeTargets();
    void log(const char* text, const irr::io::path& about) const;

    irr::IrrlichtDevice* device;
    irr::video::IVideoDriver* driver;
    irr::scene::ISceneManager* scene;
    // The scene, and two small targets the passes before the last take turns on.
    irr::video::ITexture* sceneTarget = nullptr;
    irr::video::ITexture* work[2] = {nullptr, nullptr};
    std::vector<irr::s32> passes;  // engine material types, in order
    tolvar::ScreenPassConstants* constants;
    irr::video::SColor clearColour{255, 255, 255, 255};
};
