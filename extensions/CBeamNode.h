#pragma once
// A straight laser beam between two points: one camera-facing textured quad,
// or, when the beam points almost at the viewer, a square at its end.
#include <irrlicht.h>

namespace irr {
namespace scene {

class CBeamNode : public ISceneNode
{
public:
    // Which of the two shapes a frame shows.
    enum Shape { ShapeNone, ShapeBody, ShapeEnd };

    // The node ID. Beams run between toys, so they must never take a click or
    // a hover from them: the ID shares no bit with the game's pick masks.
    static constexpr s32 NodeId = 0;

    // Textures are looked up by path in the driver's cache; a missing one leaves its quad untextured.
    CBeamNode(ISceneNode* parent, const char* bodyTexture, const char* endTexture);

    // Aims the beam; the line is in the node's own space (world space under the scene root).
    void setLine(core::vector3df start, core::vector3df end, f32 width);

    void OnAnimate(u32 timeMs) override;
    void render() override;
    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    video::SMaterial& getMaterial(u32 index) override { return index == 1 ? materials[1] : materials[0]; }
    u32 getMaterialCount() const override { return 2; }

    // Lays out the frame's quad in the node's own space. `worldStart` is the line
    // start in world space; the camera values are world space too.
    static Shape layoutQuad(const core::vector3df& start, const core::vector3df& end, f32 thickness,
                            const core::vector3df& worldStart, const core::vector3df& cameraPosition,
                            const core::vector3df& cameraTarget, const core::vector3df& cameraUp,
                            video::S3DVertex quad[4]);

    video::SMaterial materials[2];  // 0: body, 1: end
    core::aabbox3d<f32> box;
    core::vector3df lineStart;
    core::vector3df lineEnd;
    f32 thickness;

private:
    // The box follows the line so the beam is culled where it is drawn, not at the origin.
    void fitBoxToLine();
};

}  // namespace scene
}  // namespace irr
