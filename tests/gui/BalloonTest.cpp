// Hint balloons: when they come and go, where their pictures go, what
// they say, and that they never stand between the player and a button.
#include "GuiFixture.h"

#include <string>
#include <vector>

#include "app/Globals.h"
#include "common/ShownBalloons.h"
#include "game/Types.h"
#include "game/gui/BalloonManager.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelGame.h"
#include "level/LevelManager.h"

using namespace irr;

namespace {

// Each test gets a BalloonManager of its own, built on top of the GUI fixture and handed out
// through balloonManager. The helpers below read the fixture's clock and the balloon texts now on
// screen.
class BalloonTest : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The manager is made after the fixture's setup and deleted before its teardown, so its
        // life lies inside the fixture's.
        balloonManager = new BalloonManager();
    }
    void TearDown() override
    {
        delete balloonManager;
        // Left null so no later code reaches the deleted manager through the handle.
        balloonManager = nullptr;
        GuiFixture::TearDown();
    }

    // This is the fixture clock that step() moves on, and tests that step it pass this value to
    // update().
    static u32 now() { return timer->getTime(); }

    static std::vector<std::wstring> shownTexts() { return shownBalloonTexts(); }
};

using Texts = std::vector<std::wstring>;

TEST_F(BalloonTest, ATutorialAppearsAtItsStartAndGoesAfterItsDuration)
{
    // The arguments after the position are the duration, 3 s, and the start, 2 s into the level.
    // With the level starting at 1000 ms, the balloon is due at 3000 and ends at 3000 + 3000 =
    // 6000.
    balloonManager->addBalloon(BalloonKindTutorial, 0, 100.f, 100.f, 3, 2, L"hello");
    balloonManager->startLevel(1000);
    balloonManager->update(2999);
    EXPECT_EQ(Texts{}, shownTexts()) << "due 2 s after the start of the level";
    balloonManager->update(3000);
    ASSERT_EQ(Texts{L"hello"}, shownTexts());
    ASSERT_NE(nullptr, balloonManager->balloons[0]->textElement);
    EXPECT_EQ(std::wstring(L"hello"), balloonManager->balloons[0]->textElement->getText());
    balloonManager->update(5999);
    EXPECT_EQ(Texts{L"hello"}, shownTexts());
    balloonManager->update(6000);
    EXPECT_TRUE(balloonManager->balloons.empty()) << "a tutorial is gone after its 3 s";
}

TEST_F(BalloonTest, TwoTutorialsEndingOnOneFrameGoInTwoFramesAndTheRestAreLeftAlone)
{
    // A and B both end at 1000 ms, while C runs until 9000.
    balloonManager->addBalloon(BalloonKindTutorial, 0, 100.f, 100.f, 1, 0, L"A");
    balloonManager->addBalloon(BalloonKindTutorial, 0, 100.f, 300.f, 1, 0, L"B");
    balloonManager->addBalloon(BalloonKindTutorial, 0, 100.f, 500.f, 9, 0, L"C");
    balloonManager->startLevel(0);
    balloonManager->update(0);
    EXPECT_EQ((Texts{L"A", L"B", L"C"}), shownTexts());
    balloonManager->update(1000);
    EXPECT_EQ((Texts{L"B", L"C"}), shownTexts()) << "one balloon ends per frame";
    // 16 ms later, on the next frame, B goes too. C, with 8 s left, stays and is the only balloon
    // still listed.
    balloonManager->update(1016);
    EXPECT_EQ((Texts{L"C"}), shownTexts());
    EXPECT_EQ(1u, balloonManager->balloons.size());
}

TEST_F(BalloonTest, TheIdeaButtonCyclesThroughTheTipsAndAPressDuringATipAddsTheNext)
{
    // Three tips of 2 s each, shown only when the idea button asks for the next one.
    for (const wchar_t* text : {L"A", L"B", L"C"})
        balloonManager->addBalloon(BalloonKindTip, 0, 100.f, 100.f, 2, 0, text);
    Texts seen;
    for (int press = 0; press < 4; ++press) {
        balloonManager->showNextTip();
        Texts shown = shownTexts();
        ASSERT_EQ(1u, shown.size()) << "press " << press;
        seen.push_back(shown[0]);
        // Longer than a tip stays: it goes to the back of the queue.
        step(2100);
        balloonManager->update(now());
        EXPECT_EQ(Texts{}, shownTexts());
    }
    // Four presses over three tips, so the fourth comes back round to the first.
    EXPECT_EQ((Texts{L"A", L"B", L"C", L"A"}), seen);

    // A press 1 s into a tip adds the next one beside it. After another 1 s the first has had its
    // 2 s and goes, while the second, only 1 s old, stays.
    balloonManager->showNextTip();
    step(1000);
    balloonManager->update(now());
    balloonManager->showNextTip();
    EXPECT_EQ(2u, shownTexts().size()) << "both tips on screen";
    step(1000);
    balloonManager->update(now());
    EXPECT_EQ(1u, shownTexts().size()) << "the first ends after its own 2 s, the second stays";
}

TEST_F(BalloonTest, ThePictureAndTheTextGoByTheSideOfTheAnchor)
{
    struct Case {
        f32 x, y;
        const char* picture;
        core::position2di image;
        core::recti text;
    };
    // The two anchors lie a third of a pixel apart, on either side of the switch. Just left of it
    // the picture is comic-lt, placed down and to the right at (369, 220). At 350 it is comic-rd,
    // placed up and to the left at (74, 116), and the text box moves with it.
    const Case cases[] = {
        {349.7f, 200.f, "comic-lt.png", {369, 220}, {425, 225, 614, 281}},
        {350.f, 200.f, "comic-rd.png", {74, 116}, {84, 121, 274, 177}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Cleared on each pass so that balloons[0] is this case's balloon.
        balloonManager->clear();
        balloonManager->addBalloon(BalloonKindTip, 0, c.x, c.y, 5, 0, L"text");
        balloonManager->showNextTip();
        const HintBalloon* b = balloonManager->balloons[0];
        ASSERT_NE(nullptr, b->imageElement);
        EXPECT_EQ(c.picture, textureFile(b->imageElement->getImage()));
        EXPECT_EQ(c.image, b->imageElement->getAbsolutePosition().UpperLeftCorner);
        EXPECT_EQ(c.text, b->textElement->getAbsolutePosition());
        EXPECT_EQ(video::SColor(BalloonTextColour), b->textElement->getOverrideColor());
    }
}

TEST_F(BalloonTest, ASceneAnchorFollowsTheCameraAndTurnsItsPictureWhenItChangesSides)
{
    // The camera sits 100 units in front of the origin and looks at it. Drawing once lets its view
    // take effect before the balloon is placed.
    scene::ICameraSceneNode* camera =
        sceneManager->addCameraSceneNode(nullptr, core::vector3df(0, 0, -100), core::vector3df(0, 0, 0));
    sceneManager->drawAll();
    // Anchor kind 1 with position (0, 0) is a scene point. This camera puts it at the screen
    // centre, W / 2 by H / 2, where the rd picture goes.
    balloonManager->addBalloon(BalloonKindTutorial, 1, 0.f, 0.f, 60, 0, L"here");
    balloonManager->startLevel(now());
    balloonManager->update(now());
    const HintBalloon* b = balloonManager->balloons[0];
    ASSERT_TRUE(b->shown);
    EXPECT_EQ(balloonPlace({W / 2, H / 2}).image, b->imageElement->getAbsolutePosition().UpperLeftCorner);
    EXPECT_EQ("comic-rd.png", textureFile(b->imageElement->getImage()));

    // The camera looks far to the right: the origin is near the left edge.
    for (f32 x : {40.f, 80.f}) {
        // Both camera positions move the origin's screen point left of BalloonSideX. Each update
        // then places the picture again from the new anchor and turns it to comic-lt.
        camera->setPosition(core::vector3df(x, 0, -100));
        camera->setTarget(core::vector3df(x, 0, 0));
        sceneManager->drawAll();    // the camera's view follows on drawing
        balloonManager->update(now());
        const core::position2di anchor = collisionManager->getScreenCoordinatesFrom3DPosition({0, 0, 0});
        ASSERT_LT(anchor.X, BalloonSideX) << x;
        EXPECT_EQ(balloonPlace(anchor).image, b->imageElement->getAbsolutePosition().UpperLeftCorner) << x;
        EXPECT_EQ(balloonPlace(anchor).text, b->textElement->getAbsolutePosition()) << x;
        EXPECT_EQ("comic-lt.png", textureFile(b->imageElement->getImage())) << "the tail points at the anchor";
    }
}

TEST_F(BalloonTest, AHashNamesALanguageKeyAndOtherTextsStandAsTheyAre)
{
    // 300 characters, cut to the first 255 as the last case shows.
    const std::wstring long300(300, L'x');
    struct Case {
        const wchar_t* given;
        std::wstring shown;
    };
    // A text starting with '#' is looked up as a language key, so #back finds Back. An unknown
    // key, a lone '#' and a key with a non-ASCII letter all give an empty text. Every other text,
    // the empty one included, is kept as given.
    const Case cases[] = {
        {L"#back", L"Back"},
        {L"#nosuchkey", L""},
        {L"#", L""},
        {L"#back\u0141", L""},
        {L"Plain words", L"Plain words"},
        {L"", L""},
        {long300.c_str(), std::wstring(255, L'x')},
    };
    for (const Case& c : cases) {
        const s32 id = balloonManager->addBalloon(BalloonKindTip, 0, 0.f, 0.f, 1, 0, c.given);
        EXPECT_EQ(c.shown, balloonManager->balloons.back()->text) << std::wstring(c.given).substr(0, 20).c_str();
        EXPECT_EQ(id, balloonManager->balloons.back()->id);
    }
    // Seven adds leave nextId at 7, and clear() does not reset it, so the next balloon gets 7.
    EXPECT_EQ(7, balloonManager->nextId);
    balloonManager->clear();
    EXPECT_EQ(7, balloonManager->addBalloon(BalloonKindTip, 0, 0.f, 0.f, 1, 0, L"x")) << "ids keep counting";
}

TEST_F(BalloonTest, ABalloonOverTheIdeaIconLetsTheClickThrough)
{
    showPanel(PanelGameId);
    // The picture of this tutorial covers the idea icon.
    balloonManager->addBalloon(BalloonKindTutorial, 0, 40.f, -5.f, 60, 0, L"over the icon");
    // A tip far from the icon, which appears only if the icon's click is handled.
    balloonManager->addBalloon(BalloonKindTip, 0, 500.f, 500.f, 60, 0, L"tip");
    balloonManager->startLevel(now());
    balloonManager->update(now());
    gui::IGUIElement* idea = element(GameIdeaIconId);
    ASSERT_NE(nullptr, idea);
    const HintBalloon* cover = balloonManager->balloons[0];
    ASSERT_TRUE(cover->shown);
    // This confirms the cover really lies over the icon's centre, so the click below lands inside
    // the picture.
    ASSERT_TRUE(cover->imageElement->getAbsolutePosition().isPointInside(idea->getAbsolutePosition().getCenter()));

    clickElement(GameIdeaIconId);
    EXPECT_EQ((Texts{L"over the icon", L"tip"}), shownTexts()) << "the click reached the icon";
    // The point tested is 2 px inside the picture's lower right corner, still within the picture.
    EXPECT_FALSE(guiManager->takesMouse(cover->imageElement->getAbsolutePosition().LowerRightCorner - core::position2di(2, 2)))
        << "a balloon is no target for the mouse";
}

TEST_F(BalloonTest, BalloonsStepAsideForThePauseMenuAndTheResultPictureAndComeBackOnResume)
{
    // A level of the test's own, lent to the levelManager handle and taken back at the end while
    // it still exists.
    LevelManager level;
    levelManager = &level;
    level.state = LevelPlaying;
    showPanel(PanelGameId);
    balloonManager->addBalloon(BalloonKindTutorial, 0, 400.f, 300.f, 5, 0, L"over the menu");
    balloonManager->startLevel(now());
    // One 16 ms frame so the tutorial comes up.
    step(16);
    balloonManager->update(now());
    ASSERT_EQ(Texts{L"over the menu"}, shownTexts());
    EXPECT_TRUE(balloonManager->onScreen());

    // Escape pauses the game, which takes the balloon off screen without removing it.
    pressKey(KEY_ESCAPE);
    ASSERT_EQ(LevelPaused, level.state);
    EXPECT_FALSE(balloonManager->onScreen()) << "the pause menu's buttons stay clear";
    EXPECT_EQ(Texts{L"over the menu"}, shownTexts()) << "it waits for the game to go on";

    pressKey(KEY_ESCAPE);
    EXPECT_TRUE(balloonManager->onScreen()) << "back with the game";
    // Set by hand, a finished level hides the balloon again.
    level.state = LevelFinished;
    EXPECT_FALSE(balloonManager->onScreen()) << "the result picture stays clear";
    balloonManager->clear();
    levelManager = nullptr;
}

}  // namespace
