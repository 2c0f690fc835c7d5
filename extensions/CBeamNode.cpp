/*
 * Draws a beam as one textured quad per frame. render lays the quad out with layoutQuad from the
 * line, the width and the active camera. It chooses either a camera-facing strip along the line
 * or, when the line points nearly at the viewer, a screen-facing square at its end. setLine and
 * OnAnimate keep the bounding box around the line, and the two materials hold the body and end
 * textures.
 */
#include "extensions/CBeamNode.h"
#include "extensions/EngineHandles.h"
#include "format/ImageFile.h"

namespace irr {
namespace scene {

namespace {
// Closer than this to the line start the beam would fill the view, so it is not drawn.
const f32 NearestViewDistance = 20.0f;
// Beyond this alignment with the view the body quad turns edge-on: the end square takes over.
const f32 EndOnAlignment = 0.98f;
}  // namespace

CBeamNode::CBeamNode(ISceneNode* parent, const char* bodyTexture, const char* endTexture)
    : ISceneNode(parent, sceneManager, NodeId),
      box(-1, -1, -1, 1, 1, 1),
      lineStart(0, 0, 0),
      lineEnd(0, 0, 0),
      thickness(1.0f)
{
    // Both materials are unlit and alpha-blended; a texture is loaded only when there is both a
    // driver and a path.
    const char* paths[2] = {bodyTexture, endTexture};
    video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
    for (int i = 0; i < 2; ++i) {
        materials[i].Lighting = false;
        materials[i].Wireframe = false;
        materials[i].MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
        if (driver && paths[i])
            materials[i].setTexture(0, tolvar::loadCheckedTexture(device, paths[i]));
    }
}

void CBeamNode::setLine(core::vector3df start, core::vector3df end, f32 width)
{
    lineStart = start;
    lineEnd = end;
    thickness = width;
    fitBoxToLine();
}

void CBeamNode::fitBoxToLine()
{
    // The end square reaches half the thickness along both of its axes from the end.
    const f32 reach = core::abs_(thickness) * 0.71f;
    // Example: a line from (0,0,0) to (10,0,0) with thickness 2 gives a reach of 1.42 and a box
    // from (-1.42,-1.42,-1.42) to (11.42,1.42,1.42).
    box.reset(lineStart);
    box.addInternalPoint(lineEnd);
    box.MinEdge -= core::vector3df(reach, reach, reach);
    box.MaxEdge += core::vector3df(reach, reach, reach);
}

void CBeamNode::OnAnimate(u32 timeMs)
{
    if (IsVisible) {
        fitBoxToLine();  // the line may have been assigned directly
        SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
    }
    ISceneNode::OnAnimate(timeMs);
}

CBeamNode::Shape CBeamNode::layoutQuad(const core::vector3df& start, const core::vector3df& end, f32 width,
                                       const core::vector3df& worldStart, const core::vector3df& cameraPosition,
                                       const core::vector3df& cameraTarget, const core::vector3df& cameraUp,
                                       video::S3DVertex quad[4])
{
    core::vector3df direction = end - start;
    direction.normalize();
    core::vector3df eye = worldStart - cameraPosition;
    // The distance test uses the line start in world space, while the quad itself is built in node
    // space.
    if (eye.getLength() < NearestViewDistance)
        return ShapeNone;
    eye.normalize();
    core::vector3df view = cameraTarget - cameraPosition;
    view.normalize();

    // A zero-length line gives 0 / 0 here, which falls through to the end square.
    const f32 alignment = eye.dotProduct(direction) / (eye.getLength() * direction.getLength());
    const video::SColor white(0xFFFFFFFF);
    // Between the two limits the line is seen at a slant. The side vector is perpendicular to both
    // the line and the eye ray, so the strip spreads half the width each way and faces the camera.
    // Texture u runs from 0 at the end to 1 at the start.
    if (alignment > -EndOnAlignment && alignment < EndOnAlignment) {
        const core::vector3df side = direction.crossProduct(eye).normalize();
        const core::vector3df normal = direction.crossProduct(side);
        const core::vector3df offset = side * (width * 0.5f);
        quad[0] = video::S3DVertex(end - offset, normal, white, core::vector2df(0, 0));
        quad[1] = video::S3DVertex(end + offset, normal, white, core::vector2df(0, 1));
        quad[2] = video::S3DVertex(start - offset, normal, white, core::vector2df(1, 0));
        quad[3] = video::S3DVertex(start + offset, normal, white, core::vector2df(1, 1));
        return ShapeBody;
    }
    // The end square is spanned from the camera's up and view directions, so it lies flat to the
    // screen, with each corner half the width from the end along both axes.
    const core::vector3df horizontal = cameraUp.crossProduct(view).normalize() * (width * 0.5f);
    const core::vector3df vertical = horizontal.crossProduct(view).normalize() * (width * 0.5f);
    const core::vector3df normal = view * -1.0f;
    quad[0] = video::S3DVertex(end - horizontal - vertical, normal, white, core::vector2df(0, 0));
    quad[1] = video::S3DVertex(end + horizontal - vertical, normal, white, core::vector2df(0, 1));
    quad[2] = video::S3DVertex(end - horizontal + vertical, normal, white, core::vector2df(1, 0));
    quad[3] = video::S3DVertex(end + horizontal + vertical, normal, white, core::vector2df(1, 1));
    return ShapeEnd;
}

void CBeamNode::render()
{
    if (!IsVisible)
        return;
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    ICameraSceneNode* camera = SceneManager->getActiveCamera();
    if (!camera)
        return;
    // The vertices are in node space, so the world transform is set to the node's, and only the
    // start is transformed, for the distance test.
    driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
    core::vector3df worldStart = lineStart;
    AbsoluteTransformation.transformVect(worldStart);

    video::S3DVertex quad[4];
    const Shape shape = layoutQuad(lineStart, lineEnd, thickness, worldStart, camera->getAbsolutePosition(),
                                   camera->getTarget(), camera->getUpVector(), quad);
    if (shape == ShapeNone)
        return;
    // Two triangles, 0-1-2 and 1-3-2, cover the four corners.
    static const u16 indices[6] = {0, 1, 2, 1, 3, 2};
    driver->setMaterial(shape == ShapeBody ? materials[0] : materials[1]);
    driver->drawVertexPrimitiveList(quad, 4, indices, 2, video::EVT_STANDARD, EPT_TRIANGLES, video::EIT_16BIT);
}

}  // namespace scene
}  // namespace irr
