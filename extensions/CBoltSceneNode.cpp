/*
 * Draws a lightning bolt whose strands are laid out by setLine: each strand has five points along
 * the line, pushed sideways along its own axis by whole-number offsets. OnAnimate stamps each
 * strand with the engine time. render then draws each strand's lines, which re-draws the strand's
 * offsets once its interval has passed, and afterwards lays out and draws its ribbon. The game's
 * shared generator is reseeded on each layout and drawn from on each re-draw.
 */
#include "extensions/CBoltSceneNode.h"
#include "extensions/EngineHandles.h"
#include "platform/Random.h"
#include "format/ImageFile.h"

namespace irr {
namespace scene {

namespace {

const char* const BoltTexture = "Data/Texture/bolt.png";
const u32 LayoutSeed = 5;
// Closer than this to a segment start the ribbon would fill the view.
const f32 BoltNearestViewDistance = 20.0f;
// A segment this close to the line of sight is seen end-on: it gets no quad.
const f32 BoltEndOnAlignment = 0.9999f;
const video::SColor White(0xFFFFFFFF);

// A direction across the step, chosen by a variant and a length m; always
// perpendicular to step, zero when step is.
core::vector3df crossAxis(const core::vector3df& step, bool variantOne, f32 m)
{
    const f32 sx = step.X, sy = step.Y, sz = step.Z;
    // For a step of (10, 0, 0) the first variant gives (0, 0, m) and the other (0, m, 0); each
    // one's dot product with the step is zero.
    if (sx != 0)
        return variantOne ? core::vector3df(-m * sz / sx, 0, m) : core::vector3df(-m * sy / sx, m, 0);
    if (sy != 0)
        return variantOne ? core::vector3df(0, -m * sz / sy, m) : core::vector3df(m, -m * sx / sy, 0);
    if (sz != 0)
        return variantOne ? core::vector3df(0, m, -m * sy / sz) : core::vector3df(m, 0, -m * sx / sz);
    return core::vector3df(0, 0, 0);
}

}  // namespace

CBoltSceneNode::CBoltSceneNode(ISceneNode* parent)
    : ISceneNode(parent, sceneManager, NodeId),
      box(-1, -1, -1, 1, 1, 1),
      boltStart(0, 0, 0),
      boltEnd(0, 0, 0),
      width(5.0f)
{
    // The material is unlit, writes no depth and adds to the colour behind it, so overlapping
    // strands brighten each other instead of hiding each other.
    material.Lighting = false;
    material.Wireframe = false;
    material.ZWriteEnable = false;
    material.MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
    video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
    if (driver)
        material.setTexture(0, tolvar::loadCheckedTexture(device, BoltTexture));
    setAutomaticCulling(EAC_FRUSTUM_SPHERE);
}

CBoltSceneNode::~CBoltSceneNode() { strands.clear(); }

void CBoltSceneNode::setLine(core::vector3df start, core::vector3df end, f32 boltWidth, video::SColor colour)
{
    // The node moves to start and the strands are built relative to it, so boltStart is the origin
    // and boltEnd is the line as a vector.
    setPosition(start);
    width = boltWidth;
    tolvar::seedRandom(LayoutSeed);
    strands.clear();
    boltStart = core::vector3df(0, 0, 0);
    boltEnd = end - start;
    material.DiffuseColor = colour;
    // Five points over four segments: the last one lands on the end.
    const core::vector3df step = (end - start) / static_cast<f32>(PointsPerStrand - 1);

    for (u32 s = 0; s < StrandCount; ++s) {
        strands.push_back(Bolt());
        Bolt& strand = strands.getLast();
        for (u32 k = 0; k < PointsPerStrand; ++k) {
            strand.points.push_back(boltStart + step * static_cast<f32>(k));
            const bool inner = k != 0 && k != PointsPerStrand - 1;
            // Inner offsets are random() & 7 minus 4, giving -4 .. 3, and the first and last
            // points get 0 so the ends touch start and end. Example: start (0,0,0) and end
            // (40,0,0) give a step of (10,0,0) and points at x = 0, 10, 20, 30 and 40.
            strand.offsets.push_back(inner ? static_cast<f32>(tolvar::random() & 7) - 4.0f : 0.0f);
        }
        const bool variantOne = (tolvar::random() % 2) == 1;
        const f32 m = static_cast<f32>(tolvar::random() % 10 + 1);
        strand.offsetAxis = crossAxis(step, variantOne, m);
        // Normalised so that an offset of 3 moves a point 3 units.
        strand.offsetAxis.normalize();
    }
    fitBoxToStrands();
}

void CBoltSceneNode::fitBoxToStrands()
{
    if (strands.empty())
        return;
    box.reset(boltStart);
    box.addInternalPoint(boltEnd);
    // The reach uses the first strand's amplitude; with the default amplitude of 4 and a width of
    // 5, the box grows 9 units each way around the line.
    const f32 reach = static_cast<f32>(strands[0].amplitude) + core::abs_(width);
    box.MinEdge -= core::vector3df(reach, reach, reach);
    box.MaxEdge += core::vector3df(reach, reach, reach);
}

void CBoltSceneNode::OnRegisterSceneNode()
{
    if (!IsVisible)
        return;
    SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
    ISceneNode::OnRegisterSceneNode();
}

void CBoltSceneNode::OnAnimate(u32 timeMs)
{
    if (!IsVisible)
        return;
    for (u32 s = 0; s < strands.size(); ++s) {
        strands[s].currentTime = timeMs;
        // A zero lastUpdate is stamped with the current time, so the interval after a re-draw
        // counts from the next animation pass.
        if (strands[s].lastUpdate == 0)
            strands[s].lastUpdate = timeMs;
    }
    ISceneNode::OnAnimate(timeMs);
}

void CBoltSceneNode::redrawOffset(Bolt& strand, u32 k)
{
    if (k == 0) {
        strand.offsets[0] = 0.0f;
        return;
    }
    // Kept signed: the offset is a whole number -amplitude .. amplitude-1.
    const s32 span = static_cast<s32>(2 * strand.amplitude);
    // With amplitude 4 the span is 8 and the offset is random() % 8 - 4, giving -4 .. 3.
    strand.offsets[k] = static_cast<f32>(tolvar::random() % span - static_cast<s32>(strand.amplitude));
}

void CBoltSceneNode::drawLines(Bolt& strand, video::IVideoDriver* driver)
{
    // The frame's lines show the offsets from before a re-draw, its quads the new ones.
    if (strand.points.empty())
        return;
    const bool due = strand.due();
    const u32 last = strand.points.size() - 1;
    for (u32 i = 0; i < last; ++i) {
        driver->draw3DLine(strand.displaced(i), strand.displaced(i + 1), material.DiffuseColor);
        // Point i is re-drawn only after its line has been drawn; the loop covers every point but
        // the last, and point 0 is set back to 0.
        if (due)
            redrawOffset(strand, i);
    }
    if (due && !strand.steadyEnd)
        redrawOffset(strand, last);
    if (due)
        strand.lastUpdate = 0;
}

u32 CBoltSceneNode::layoutRibbon(const Bolt& strand, const core::matrix4& absolute,
                                 const core::vector3df& cameraPosition, video::S3DVertex quads[][4]) const
{
    // The far corners of the last quad drawn; the next quad starts from them.
    video::S3DVertex stored[2] = {
        video::S3DVertex(core::vector3df(0, 0, 0), core::vector3df(0, 0, 0), White, core::vector2df(0, 0)),
        video::S3DVertex(core::vector3df(0, 0, 0), core::vector3df(0, 0, 0), White, core::vector2df(0, 0))};
    u32 count = 0;
    // A strand with fewer than two points has no segments and writes no quads.
    const u32 segments = strand.points.size() < 2 ? 0 : strand.points.size() - 1;
    for (u32 i = 0; i < segments; ++i) {
        const core::vector3df p0 = strand.displaced(i);
        const core::vector3df p1 = strand.displaced(i + 1);
        core::vector3df direction = p1 - p0;
        direction.normalize();
        core::vector3df eye = p0;
        absolute.transformVect(eye);
        eye -= cameraPosition;
        // Once a segment starts too near the camera, the rest of the strand is dropped; an end-on
        // segment is only skipped.
        if (eye.getLength() < BoltNearestViewDistance)
            break;
        eye.normalize();
        const f32 alignment = eye.dotProduct(direction);
        if (alignment >= BoltEndOnAlignment || alignment <= -BoltEndOnAlignment)
            continue;
        const core::vector3df side = direction.crossProduct(eye).normalize();
        const core::vector3df normal = direction.crossProduct(side);
        const core::vector3df offset = side * (width * 0.5f);
        video::S3DVertex* quad = quads[count++];
        const bool lastSegment = i + 1 >= segments;
        // Consecutive quads share corners: the first quad starts at p0, and each later one starts
        // at the far corners stored from the one before, so the ribbon has no gaps at its joints.
        if (i == 0) {
            quad[2] = video::S3DVertex(p0 - offset, normal, White, core::vector2df(1, 0));
            quad[3] = video::S3DVertex(p0 + offset, normal, White, core::vector2df(1, 1));
        } else {
            quad[2] = stored[0];
            quad[3] = stored[1];
        }
        // In a strand of two or more segments, the last quad folds both far corners onto p1, which
        // makes a triangle.
        if (i > 0 && lastSegment) {
            // The ribbon ends in a point.
            quad[0] = video::S3DVertex(p1, normal, White, core::vector2df(0.5f, 0.5f));
            quad[1] = quad[0];
        } else {
            quad[0] = video::S3DVertex(p1 - offset, normal, White, core::vector2df(0, 0));
            quad[1] = video::S3DVertex(p1 + offset, normal, White, core::vector2df(0, 1));
        }
        stored[0] = quad[0];
        stored[1] = quad[1];
    }
    return count;
}

void CBoltSceneNode::render()
{
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    ICameraSceneNode* camera = SceneManager->getActiveCamera();
    if (!IsVisible || !driver)
        return;
    driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
    driver->setMaterial(material);
    static const u16 indices[6] = {0, 1, 2, 1, 3, 2};
    // Four quads, one for each segment of a five-point strand, the most that layoutRibbon writes.
    video::S3DVertex quads[PointsPerStrand - 1][4];
    for (u32 s = 0; s < strands.size(); ++s) {
        drawLines(strands[s], driver);
        // Without an active camera only the lines are drawn.
        if (!camera)
            continue;
        const u32 count = layoutRibbon(strands[s], AbsoluteTransformation, camera->getAbsolutePosition(), quads);
        for (u32 q = 0; q < count; ++q) {
            driver->setMaterial(material);
            driver->drawVertexPrimitiveList(quads[q], 4, indices, 2, video::EVT_STANDARD, EPT_TRIANGLES,
                                            video::EIT_16BIT);
        }
    }
}

}  // namespace scene
}  // namespace irr
