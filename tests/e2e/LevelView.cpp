/*
 * Builds one view-projection matrix from the fixed camera and the window size, then reads a level
 * file and keeps its distributors (colour and position) and funnels in file order. project maps a
 * world point through that matrix to pixel coordinates; offeredBall and funnelDrop derive world
 * points from the kept toys and project them. Both find nothing until a load succeeds, and each
 * successful load replaces what the one before kept.
 */
#include "LevelView.h"

#include "level/LevelFile.h"
#include "app/LogSink.h"
#include "game/Types.h"

using namespace irr;

namespace {

const core::vector3df CameraHome(0.f, 15.f, -100.f);
const f32 VerticalField = 50.f * core::DEGTORAD;
// Where an offered ball comes to rest below its distributor's origin, and
// how high over a funnel's origin a ball is let go.
const f32 OfferedBallDrop = 9.5f;
const f32 DropHeight = 3.f;

}  // namespace

LevelView::LevelView(int screenWidth, int screenHeight)
    : width(screenWidth), height(screenHeight)
{
    core::matrix4 projection;
    // The aspect ratio is width over height, so a 1024 by 768 window gives 1.333.
    projection.buildProjectionMatrixPerspectiveFovLH(VerticalField, static_cast<f32>(width) / height, 1.f, 3000.f);
    core::matrix4 view;
    view.buildCameraLookAtMatrixLH(CameraHome, core::vector3df(0.f, 0.f, 0.f), core::vector3df(0.f, 1.f, 0.f));
    viewProjection = projection * view;
}

bool LevelView::load(const std::string& levelFile)
{
    tolvar::LevelDescription level;
    if (!tolvar::readLevelFile(levelFile, level, tolvar::quietLog()))
        return false;
    distributors.clear();
    funnels.clear();
    for (const tolvar::LevelToy& toy : level.toys) {
        if (toy.type == ToyDistributor)
            distributors.emplace_back(toy.color, toy.position);
        else if (toy.type == ToyFunnel)
            funnels.push_back(toy.position);
    }
    return true;
}

ScreenPoint LevelView::project(const core::vector3df& point) const
{
    f32 p[4] = {point.X, point.Y, point.Z, 1.f};
    viewProjection.multiplyWith1x4Matrix(p);
    // A clip-space w of zero would divide by zero, so the perspective divide is skipped for such a
    // point.
    const f32 w = p[3] == 0.f ? 1.f : 1.f / p[3];
    const s32 halfWidth = width / 2, halfHeight = height / 2;
    // Normalised x and y run from -1 to 1 and screen y grows downward, hence the minus sign. At
    // 1024 by 768, normalised (0.5, 0.5) gives (512 + 256, 384 - 192) = (768, 192).
    return ScreenPoint{halfWidth + core::round32(halfWidth * (p[0] * w)),
                       halfHeight - core::round32(halfHeight * (p[1] * w))};
}

bool LevelView::offeredBall(int colour, ScreenPoint& at) const
{
    for (const auto& d : distributors) {
        if (d.first == colour) {
            // Only the first match counts, and the ball is projected on the plane z = 0 whatever
            // the distributor's z.
            at = project(core::vector3df(d.second.X, d.second.Y - OfferedBallDrop, 0.f));
            return true;
        }
    }
    return false;
}

bool LevelView::funnelDrop(int n, ScreenPoint& at) const
{
    if (n < 1 || n > static_cast<int>(funnels.size()))
        return false;
    // n counts from 1, so index n - 1; n = 0 or n above the funnel count was refused above.
    const core::vector3df& f = funnels[n - 1];
    at = project(core::vector3df(f.X, f.Y + DropHeight, 1.f));
    return true;
}
