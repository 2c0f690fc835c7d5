#pragma once
// A level's water: a flat grid of 25 x 25 tiles under the machine, drawn
// with the water shader and the level's water texture. The surface itself
// draws nothing; its one child, the grid's mesh node, does.
//
// The scene owns the surface: the constructor hangs it under the scene
// root and gives up its own reference. Keep a plain pointer and take it out
// with remove().
#include <irrlicht.h>

class CWaterSurface : public irr::scene::ISceneNode {
public:
    static constexpr irr::u32 TileCount = 25;

    // The grid's texture coordinates repeat once every 1 / this many units.
    static constexpr irr::f32 TextureRepeat = 0.05f;

    // The grid is made once and kept by the engine's mesh cache, so every
    // later surface shares the first one's tile size.
    CWaterSurface(irr::video::ITexture* waterTexture, const irr::core::vector3df& position, irr::f32 tileSize);
    ~CWaterSurface() override;

    void OnRegisterSceneNode() override;
    void OnAnimate(irr::u32 timeMs) override;
    void render() override {}
    const irr::core::aabbox3df& getBoundingBox() const override;

    irr::scene::IMeshSceneNode* grid() const { return inner; }

private:
    irr::video::IVideoDriver* driver;
    irr::scene::IMeshSceneNode* inner = nullptr;
};
