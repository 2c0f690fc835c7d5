#pragma once
// A flickering lightning bolt between two points: three jagged strands, each
// drawn as thin coloured lines and as a ribbon of camera-facing textured
// quads, whose inner points jump to new random offsets about every 100 ms.
//
// Every layout reseeds the game's generator with 5, so the same call
// sequence gives the same bolt and the same random draws after it.
#include <irrlicht.h>

namespace irr {
namespace scene {

class CBoltSceneNode : public ISceneNode
{
public:
    // One jagged strand along the line.
    struct Bolt
    {
        u32 amplitude = 4;         // offsets are whole numbers -amplitude .. amplitude-1
        u32 updateInterval = 100;  // ms between re-draws of the offsets
        bool steadyEnd = false;    // when true the last point keeps its offset
        core::vector3df offsetAxis;  // unit length, or zero for a bolt of no length
        core::array<f32> offsets;    // per point, along offsetAxis
        core::array<core::vector3df> points;  // undisplaced, in the node's own space
        u32 currentTime = 0;       // engine time of the last animation pass
        u32 lastUpdate = 0;        // time of the last re-draw; 0: the next pass stamps it

        core::vector3df displaced(u32 k) const { return points[k] + offsetAxis * offsets[k]; }
        bool due() const { return currentTime - lastUpdate >= updateInterval; }
    };

    // Bolts run between toys, so they must never take a click or a hover
    // from them: the ID shares no bit with the game's pick masks.
    static constexpr s32 NodeId = 0;
    static constexpr u32 StrandCount = 3;
    static constexpr u32 PointsPerStrand = 5;

    explicit CBoltSceneNode(ISceneNode* parent);
    ~CBoltSceneNode() override;

    // Lays out three new strands from start to end (world space under the
    // scene root); the node moves to start and the strands are relative to it.
    void setLine(core::vector3df start, core::vector3df end, f32 width, video::SColor colour);

    void OnRegisterSceneNode() override;
    void OnAnimate(u32 timeMs) override;
    void render() override;
    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    video::SMaterial& getMaterial(u32) override { return material; }
    u32 getMaterialCount() const override { return 1; }

    // The ribbon of one strand as the camera at cameraPosition (world space)
    // sees it, under the node transformation `absolute`. Writes up to
    // PointsPerStrand - 1 quads and returns how many.
    u32 layoutRibbon(const Bolt& strand, const core::matrix4& absolute, const core::vector3df& cameraPosition,
                     video::S3DVertex quads[][4]) const;

    // Re-draws the offset of point k: 0 for the first point, else a whole
    // number -amplitude .. amplitude-1 from the game's generator.
    static void redrawOffset(Bolt& strand, u32 k);

    video::SMaterial material;
    core::array<Bolt> strands;
    core::aabbox3d<f32> box;
    core::vector3df boltStart;
    core::vector3df boltEnd;
    f32 width;

private:
    void drawLines(Bolt& strand, video::IVideoDriver* driver);
    // The box reaches round every point the strands can take, so the bolt is
    // culled where it is drawn, not by a small box round its start.
    void fitBoxToStrands();
};

}  // namespace scene
}  // namespace irr
