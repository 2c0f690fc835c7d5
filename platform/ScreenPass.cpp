#include "platform/ScreenPass.h"

#include "platform/DataLookup.h"

using namespace irr;

namespace tolvar {

namespace {

// The quad's corners are given in clip space, so no transformation of the
// driver reaches it; the texture coordinates follow the target's own
// bottom-up rows, which keeps every pass pixel-exact.
const char* const QuadVertexShader =
    "varying vec2 ScreenUV;\n"
    "void main()\n"
    "{\n"
    "    ScreenUV = gl_Vertex.xy * 0.5 + 0.5;\n"
    "    gl_Position = vec4(gl_Vertex.xy, 0.0, 1.0);\n"
    "}\n";

}  // namespace

bool readShaderFile(const std::string& path, std::string& text, std::string& why)
{
    // The data reader knows the size before it reads a byte.
    if (!readDataFile(path, MaxShaderBytes, text, why))
        return false;
    if (text.empty()) {
        why = "is empty";
        return false;
    }
    return true;
}

void ScreenPassConstants::OnSetConstants(video::IMaterialRendererServices* services, s32 userData)
{
    // Samplers take integers: sent as floats they would all read unit 0.
    services->setPixelShaderConstant("PassTexture", &PassTextureUnit, 1);
    services->setPixelShaderConstant("SceneTexture", &SceneTextureUnit, 1);
    const f32 texel[2] = {1.f / static_cast<f32>(targetSize.Width), 1.f / static_cast<f32>(targetSize.Height)};
    services->setPixelShaderConstant("TexelSize", texel, 2);
}

s32 compileScreenPass(video::IVideoDriver* driver, const std::string& pixelShader, ScreenPassConstants* constants)
{
    video::IGPUProgrammingServices* gpu = driver ? driver->getGPUProgrammingServices() : nullptr;
    if (!gpu || driver->getDriverType() != video::EDT_OPENGL)
        return -1;
    return gpu->addHighLevelShaderMaterial(QuadVertexShader, "main", video::EVST_VS_2_0, pixelShader.c_str(), "main",
                                           video::EPST_PS_2_0, constants, video::EMT_SOLID, 0);
}

video::SMaterial screenPassMaterial(s32 materialType, video::ITexture* input, video::ITexture* scene)
{
    video::SMaterial m;
    m.MaterialType = static_cast<video::E_MATERIAL_TYPE>(materialType);
    m.Lighting = false;
    m.BackfaceCulling = false;
    m.ZBuffer = video::ECFN_NEVER;  // no depth test: the quad covers everything
    m.ZWriteEnable = false;
    m.UseMipMaps = false;
    m.setTexture(PassTextureUnit, input);
    m.setTexture(SceneTextureUnit, scene);
    for (u32 i = 0; i < 2; ++i) {
        m.TextureLayer[i].TextureWrapU = video::ETC_CLAMP_TO_EDGE;
        m.TextureLayer[i].TextureWrapV = video::ETC_CLAMP_TO_EDGE;
        m.TextureLayer[i].BilinearFilter = true;
        m.TextureLayer[i].TrilinearFilter = false;
    }
    return m;
}

void drawScreenQuad(video::IVideoDriver* driver, const video::SMaterial& material)
{
    const video::SColor white(255, 255, 255, 255);
    const video::S3DVertex corners[4] = {
        video::S3DVertex(-1.f, -1.f, 0.f, 0.f, 0.f, -1.f, white, 0.f, 0.f),
        video::S3DVertex(1.f, -1.f, 0.f, 0.f, 0.f, -1.f, white, 1.f, 0.f),
        video::S3DVertex(1.f, 1.f, 0.f, 0.f, 0.f, -1.f, white, 1.f, 1.f),
        video::S3DVertex(-1.f, 1.f, 0.f, 0.f, 0.f, -1.f, white, 0.f, 1.f),
    };
    const u16 triangles[6] = {0, 1, 2, 0, 2, 3};
    driver->setMaterial(material);
    driver->drawIndexedTriangleList(corners, 4, triangles, 2);
}

}  // namespace tolvar
