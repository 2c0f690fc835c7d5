#pragma once
// One screen pass of the post-processing kit: a pixel shader run over a
// quad that covers the whole render target.
//
// A pass shader is GLSL and may read (names fixed here, used by the files):
//   uniform sampler2D PassTexture;   the previous pass's picture (the scene for the first pass)
//   uniform sampler2D SceneTexture;  the scene as it was drawn
//   uniform vec2 TexelSize;          one pixel of the target the pass draws into, in texture units
//   varying vec2 ScreenUV;           0..1 across the target, (0, 0) at the bottom left
#include <cstddef>
#include <string>
#include <irrlicht.h>

namespace tolvar {

// Texture units of the two pictures a pass reads.
const irr::s32 PassTextureUnit = 0;
const irr::s32 SceneTextureUnit = 1;

// Shaders are a few kilobytes; anything far larger is not one, and the
// engine would hold it whole (and more) while compiling.
const size_t MaxShaderBytes = 256 * 1024;

// Reads a data file of at most MaxShaderBytes into `text`: the one way our
// shaders (the passes and the water) are read. False, with `why`, when the
// file is missing, no regular file, empty or larger; a file over the limit
// is refused before a byte of it is read.
bool readShaderFile(const std::string& path, std::string& text, std::string& why);

// Feeds every pass its samplers and the size of the target it draws into.
class ScreenPassConstants : public irr::video::IShaderConstantSetCallBack {
public:
    void OnSetConstants(irr::video::IMaterialRendererServices* services, irr::s32 userData) override;

    irr::core::dimension2du targetSize{1, 1};
};

// The engine material type of a pass made from this pixel shader source
// with the kit's own quad vertex shader, or -1 when it does not compile
// (the engine logs the compiler's message).
irr::s32 compileScreenPass(irr::video::IVideoDriver* driver, const std::string& pixelShader,
                           ScreenPassConstants* constants);

// Draws the quad over the current render target with the pass material.
void drawScreenQuad(irr::video::IVideoDriver* driver, const irr::video::SMaterial& material);

// A material for a pass over `input`, with the scene on the second unit.
irr::video::SMaterial screenPassMaterial(irr::s32 materialType, irr::video::ITexture* input,
                                         irr::video::ITexture* scene);

}  // namespace tolvar
