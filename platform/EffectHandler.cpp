/*
 * Draws the scene into a full-size render target and then runs the compiled passes over it,
 * alternating between two reduced work targets, with the last pass drawn onto the back buffer.
 * Targets are remade whenever the driver's screen size differs from theirs. Without targets, or
 * without passes, the scene is drawn directly. A constants object created here is given to each
 * compiled pass and receives the output size before each pass is drawn.
 */
#include "platform/EffectHandler.h"

#include <string>

using namespace irr;

EffectHandler::EffectHandler(IrrlichtDevice* dev, const core::dimension2du& size)
    : device(dev), driver(dev->getVideoDriver()), scene(dev->getSceneManager()),
      constants(new tolvar::ScreenPassConstants())
{
    // If targets cannot be made here, the handler still works and draws the scene directly.
    makeTargets(size);
}

EffectHandler::~EffectHandler()
{
    removeTargets();
    // The pass materials hold their own references to it.
    constants->drop();
}

void EffectHandler::log(const char* text, const io::path& about) const
{
    device->getLogger()->log(text, about.c_str(), ELL_WARNING);
}

bool EffectHandler::addPostEffectFromFile(const io::path& file)
{
    std::string source, why;
    // On failure the reason is logged and the chain is left as it was.
    if (!tolvar::readShaderFile(file.c_str(), source, why)) {
        log(("Post effect file " + why + ", drawing without it").c_str(), file);
        return false;
    }
    // A negative material type means the shader did not compile.
    const s32 type = tolvar::compileScreenPass(driver, source, constants);
    if (type < 0) {
        log("Post effect does not compile, drawing without it", file);
        return false;
    }
    passes.push_back(type);
    return true;
}

core::dimension2du EffectHandler::targetSize() const
{
    return sceneTarget ? sceneTarget->getSize() : core::dimension2du(0, 0);
}

bool EffectHandler::makeTargets(const core::dimension2du& size)
{
    removeTargets();
    // A zero size or a driver without render-to-texture leaves no targets, so renderFrame draws
    // directly.
    if (size.Width == 0 || size.Height == 0 || !driver->queryFeature(video::EVDF_RENDER_TO_TARGET))
        return false;
    sceneTarget = driver->addRenderTargetTexture(size, "post-scene");
    const u32 d = WorkTargetDivisor;
    // Rounds up, so no edge pixels are lost: a 1366x768 window gives 342x192 work targets.
    const core::dimension2du small((size.Width + d - 1) / d, (size.Height + d - 1) / d);
    work[0] = driver->addRenderTargetTexture(small, "post-work-a");
    work[1] = driver->addRenderTargetTexture(small, "post-work-b");
    // A driver that rounds targets up to powers of two would stretch the
    // picture: better no post-processing than a wrong one.
    bool ok = sceneTarget && work[0] && work[1] && sceneTarget->getSize() == size && work[0]->getSize() == small &&
              work[1]->getSize() == small;
    if (!ok) {
        removeTargets();
        log("Screen render targets not available, drawing without post effects", "");
        return false;
    }
    return true;
}

void EffectHandler::removeTargets()
{
    for (video::ITexture** t : {&sceneTarget, &work[0], &work[1]}) {
        if (*t)
            driver->removeTexture(*t);
        *t = nullptr;
    }
}

void EffectHandler::renderFrame()
{
    const core::dimension2du screen = driver->getScreenSize();
    // Resizing only happens while targets exist; if makeTargets fails here, sceneTarget is null
    // and the branch below takes over.
    if (sceneTarget && targetSize() != screen)
        makeTargets(screen);
    if (!sceneTarget || passes.empty()) {
        scene->drawAll();
        return;
    }
    driver->setRenderTarget(sceneTarget, true, true, clearColour);
    scene->drawAll();

    video::ITexture* input = sceneTarget;
    for (size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        // Non-final passes alternate between work targets, so a pass never reads the target it
        // writes. With three passes: pass 0 reads the scene into work[0], pass 1 reads work[0]
        // into work[1], and pass 2 reads work[1] onto the back buffer.
        video::ITexture* output = last ? nullptr : work[i % 2];
        // No clearing: the quad covers every pixel.
        driver->setRenderTarget(output, false, false);
        // The shaders get the size they are drawing at: the small target's size for work passes,
        // the screen's size for the last pass.
        constants->targetSize = last ? screen : output->getSize();
        tolvar::drawScreenQuad(driver, tolvar::screenPassMaterial(passes[i], input, sceneTarget));
        input = output;
    }
}
