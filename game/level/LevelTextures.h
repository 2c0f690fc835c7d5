#pragma once
// The textures a level's own images (its sky, its water) brought into the
// driver. The driver keeps every texture it made until it is told to drop
// it, and a shared level may name a picture of 8192 x 8192 pixels: kept,
// each level tried would add its pictures to what the game holds for the
// rest of the run. So a texture is noted when a level's image makes it,
// and given back once the level is over and nothing else draws with it.
//
// Only what a level's image made is noted: a texture the driver held before
// (the menu's sky, a picture an earlier level shares with this one, the
// game's own images) is not the level's to give back, and the textures the
// toys, balls and effects load are the game's own, the same few for every
// level, used again by the next one.
#include <string>
#include <vector>

namespace irr {
class IrrlichtDevice;
namespace scene {
class ISceneManager;
}
namespace video {
class ITexture;
class IVideoDriver;
}  // namespace video
}  // namespace irr

class LevelTextures {
public:
    // The texture of the level image at `file` (a data file), as
    // loadCheckedTexture gives it; noted when this load made it.
    irr::video::ITexture* load(irr::IrrlichtDevice* device, const std::string& file);

    // Gives back to the driver each noted texture that nothing but the
    // driver's cache uses any more. In use is: grabbed by someone (a GUI
    // image or button, a font, a texture unit of the driver), named by a
    // material of a node in the scene, or named by a material of a mesh in
    // the engine's mesh cache, which keeps every mesh loaded for the rest
    // of the run and would draw the next level with a texture given back.
    // One still in use stays noted and is tried again at the next call: a
    // node that outlives the level (an effect fading out) or the texture
    // unit that drew with it last lets go of it soon after.
    void release(irr::video::IVideoDriver* driver, irr::scene::ISceneManager* scene);

private:
    std::vector<irr::video::ITexture*> noted;
};

