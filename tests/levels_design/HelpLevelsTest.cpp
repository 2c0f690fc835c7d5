// The demonstration levels of the help screen: one for each toy of its list,
// each holding that toy with its scripts beside it, its balloons on the
// screen, and its machine clear of what the screen draws over it (the small
// logo, the list, the back button and the level's own balloons) at the
// screen sizes players have.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LevelScene.h"
#include "app/LogSink.h"
#include "format/ToyKinds.h"
#include "gui/BalloonManager.h"
#include "gui/PanelHelp.h"
#include "level/LevelFile.h"
#include "play/CameraController.h"
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "toys/Toy.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// Each balloon is taken to cover this many pixels from the image corner balloonPlace gives it.
const core::dimension2di BalloonPicture(256, 64);

// Where the help screen draws over the level, in screen pixels, besides the balloons.
std::vector<core::recti> helpScreenParts(s32 w, s32 h)
{
    // x and y are the top-left of an 800 by 600 area centred on the screen, and the list and back
    // button sit at fixed offsets in it: at 1920 by 1080, x is 560 and y is 240, so the list spans
    // 1190 to 1340 across and 600 to 770 down.
    const s32 x = (w - 800) / 2, y = (h - 600) / 2;
    // The first rectangle is the 256 by 128 logo, centred and then moved 150 right and 200 up: at
    // 800 by 600 its corner is at 422, 36.
    return {core::recti(core::position2di((w - 256) / 2 + 150, (h - 128) / 2 - 200), core::dimension2di(256, 128)),
            core::recti(x + 630, y + 360, x + 780, y + 530), core::recti(x + 630, y + 548, x + 780, y + 590)};
}

// The screen rectangle a box covers from the home camera.
core::recti onScreen(const core::aabbox3df& box, s32 w, s32 h)
{
    core::matrix4 view, projection;
    // A left-handed camera at the home position looks at the origin with Y up, under a 50 degree
    // perspective at the screen's aspect.
    view.buildCameraLookAtMatrixLH(CameraController::HomePosition, core::vector3df(0.f), core::vector3df(0, 1, 0));
    projection.buildProjectionMatrixPerspectiveFovLH(50.f * core::DEGTORAD, f32(w) / h, 1.f, 3000.f);
    const core::matrix4 m = projection * view;
    core::vector3df corners[8];
    box.getEdges(corners);
    core::recti covered;
    for (int i = 0; i < 8; ++i) {
        f32 p[4] = {corners[i].X, corners[i].Y, corners[i].Z, 1.f};
        m.multiplyWith1x4Matrix(p);
        // Dividing by the w component gives device coordinates from -1 to 1, mapped to 0 to w
        // across and flipped for y because screen rows grow downward; a point at device 0, 0 lands
        // at the centre.
        const core::position2di at(core::round32(w / 2.f * (1.f + p[0] / p[3])),
                                   core::round32(h / 2.f * (1.f - p[1] / p[3])));
        // The first corner seeds the rectangle and the rest widen it, giving the bounds of all
        // eight projected corners.
        if (i == 0)
            covered = core::recti(at, at);
        else
            covered.addInternalPoint(at);
    }
    return covered;
}

bool holds(const std::vector<tolvar::LevelToy>& toys, const char* element)
{
    for (const tolvar::LevelToy& toy : toys) {
        const tolvar::ToyKind* kind = tolvar::toyKindOf(toy.type);
        // toyKindOf gives null for a type with no row, and such a toy matches nothing.
        if (kind && std::string(kind->element) == element)
            return true;
    }
    return false;
}

TEST(HelpLevels, EachToyOfTheHelpListHasItsDemonstrationWithScriptsAndScreenBalloons)
{
    for (const char* toy : HelpToys) {
        const std::string file = demonstrationFile(toy);
        SCOPED_TRACE(file);
        tolvar::LevelDescription level;
        ASSERT_TRUE(tolvar::readLevelFile(file, level, tolvar::quietLog()));
        // Nothing in the file was left out or unknown to the reader.
        EXPECT_EQ(0, level.skipped);
        EXPECT_EQ(0, level.notes);
        EXPECT_TRUE(holds(level.toys, toy)) << "the demonstration lacks its toy";
        // The scripts sit beside the level, named by its file name with the last extension
        // replaced.
        const std::string base = file.substr(0, file.rfind('.'));
        for (const char* suffix : {".solution", ".wrong"})
            EXPECT_TRUE(std::ifstream(base + suffix).good()) << "no " << suffix << " script";
        int balloons = 0;
        for (const tolvar::LevelSceneItem& item : level.scene) {
            const auto* b = std::get_if<tolvar::LevelBalloon>(&item);
            if (!b)
                continue;
            ++balloons;
            // No idea button on the help screen, and a scene anchor may be out of sight.
            EXPECT_EQ(tolvar::BalloonTutorial, b->kind) << b->text;
            EXPECT_FALSE(b->worldToScreen) << b->text;
            // rfind from position 0 can only match at the start, so this checks that the text
            // begins with #help_.
            EXPECT_EQ(0u, b->text.rfind("#help_", 0)) << b->text << ": not a help text of the language files";
        }
        EXPECT_GE(balloons, 2) << "what the toy does and what to try";
    }
}

TEST(HelpLevels, EveryMachineShowsClearOfTheHelpScreenAndItsBalloons)
{
    const core::dimension2di sizes[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    for (const char* toy : HelpToys) {
        const std::string file = demonstrationFile(toy);
        SCOPED_TRACE(file);
        tolvar::LevelDescription level;
        ASSERT_TRUE(tolvar::readLevelFile(file, level, tolvar::quietLog()));
        // The loop below reads the toys from gameLogic's toy manager, so this load must come
        // before it.
        LevelScene scene;
        ASSERT_TRUE(scene.load(file));
        for (const core::dimension2di& size : sizes) {
            SCOPED_TRACE(std::to_string(size.Width) + " x " + std::to_string(size.Height));
            std::vector<core::recti> covered = helpScreenParts(size.Width, size.Height);
            for (const tolvar::LevelSceneItem& item : level.scene)
                if (const auto* b = std::get_if<tolvar::LevelBalloon>(&item))
                    covered.emplace_back(balloonPlace(core::position2di(s32(b->x), s32(b->y))).image, BalloonPicture);
            const core::recti screen(0, 0, size.Width, size.Height);
            for (Toy* part : gameLogic->toyManager->toys) {
                const core::recti seen = onScreen(part->box, size.Width, size.Height);
                SCOPED_TRACE("the toy of type " + std::to_string(part->type) + " at " +
                             std::to_string(part->getPosition().X) + ", " + std::to_string(part->getPosition().Y));
                // Both corners inside the screen means the whole projected box is in view, not
                // just a part of it.
                EXPECT_TRUE(screen.isRectCollided(seen) && screen.isPointInside(seen.UpperLeftCorner) &&
                            screen.isPointInside(seen.LowerRightCorner))
                    << "out of the home view";
                // Any overlap with the logo, the list, the back button or a balloon fails.
                for (const core::recti& over : covered)
                    EXPECT_FALSE(over.isRectCollided(seen))
                        << "under the screen's picture at " << over.UpperLeftCorner.X << ", "
                        << over.UpperLeftCorner.Y;
            }
        }
    }
}

}  // namespace
