// The result panels: picture by result, and input only after three seconds.
#include "GuiFixture.h"

#include "app/Globals.h"
#include "game/Types.h"
#include "level/UserProgress.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelLevelComplete.h"

using namespace irr;

namespace {

using ResultPanelTest = GuiFixture;

TEST_F(ResultPanelTest, EachResultShowsItsPictureCentred)
{
    struct Case {
        s32 panel;
        const char* picture;
    };
    for (const Case& c : {Case{PanelLevelCompleteId, "levelcomplete.png"}, Case{PanelLevelFailedId, "levelfailed.png"},
                          Case{PanelGameCompleteId, "gamecomplete.png"}}) {
        showPanel(PanelGameId);
        showPanel(c.panel);
        PanelLevelComplete* result = guiManager->panelLevelComplete;
        EXPECT_EQ(PanelLevelCompleteId, result->id) << "one panel object for all three";
        ASSERT_NE(nullptr, result->image);
        EXPECT_EQ(c.picture, textureFile(result->image->getImage()));
        EXPECT_EQ(core::position2di((W - 512) / 2, (H - 512) / 2),
                  result->image->getAbsolutePosition().UpperLeftCorner);
    }
}

TEST_F(ResultPanelTest, InputCountsOnlyAfterThreeSecondsAndLeadsBackToWhereTheLevelWasChosen)
{
    struct Case {
        s32 mode;
        bool byKey;
        s32 back;
    };
    const Case cases[] = {
        {0, false, PanelLevelChoiceId},
        {0, true, PanelLevelChoiceId},
        {1, false, PanelUserLevelsId},
        {1, true, PanelUserLevelsId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 2 + c.byKey);
        userProgress->mode = c.mode;
        showPanel(PanelGameId);
        showPanel(PanelLevelCompleteId);
        PanelLevelComplete* result = guiManager->panelLevelComplete;
        auto press = [&] {
            if (c.byKey)
                pressKey(KEY_SPACE);
            else
                leftPress(400, 300);
        };
        timer->setTime(result->shownTime + 2999);
        press();
        EXPECT_FALSE(guiManager->fading()) << "too early at 2999 ms";
        timer->setTime(result->shownTime + ResultInputDelayMs);
        press();
        EXPECT_FALSE(guiManager->fading()) << "still too early at 3000 ms";
        timer->setTime(result->shownTime + 3001);
        press();
        EXPECT_EQ(c.back, guiManager->pendingPanel);
        settle();
        EXPECT_EQ(c.back, activeId());
        EXPECT_EQ(nullptr, result->image);
    }
}

}  // namespace
