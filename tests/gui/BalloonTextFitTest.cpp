// Every hint balloon of the shipped levels says its text inside the box of
// its picture, in each of the four languages: a text that does not fit
// runs out of the balloon.
#include "GuiFixture.h"

#include <string>

#include "app/Globals.h"
#include "app/LogSink.h"
#include "game/gui/BalloonManager.h"
#include "level/LevelFile.h"
#include "platform/FileList.h"
#include "text/Language.h"

using namespace irr;

namespace {

using BalloonTextFitTest = GuiFixture;

TEST_F(BalloonTextFitTest, EveryBalloonOfTheShippedLevelsFitsItsBoxInEveryLanguage)
{
    int balloons = 0;
    for (s32 language = 0; language < 4; ++language) {
        ASSERT_TRUE(currentLanguage->load(language));
        for (const std::string& name : tolvar::listFiles("Data/Levels", "*.xml")) {
            tolvar::LevelDescription level;
            if (!tolvar::readLevelFile(tolvar::joinPath("Data/Levels", name), level, tolvar::quietLog()))
                continue;
            for (const tolvar::LevelSceneItem& item : level.scene) {
                const auto* b = std::get_if<tolvar::LevelBalloon>(&item);
                if (!b)
                    continue;
                ++balloons;
                SCOPED_TRACE(std::string(languageFile(language)) + ", " + name + ": " + b->text);
                BalloonManager manager;
                // A scene anchor lands on either side: 189 x 56 on the left, 190 x 56 on the right.
                for (f32 x : {100.f, 600.f}) {
                    manager.clear();
                    std::wstring text;
                    for (unsigned char c : b->text)
                        text += static_cast<wchar_t>(c);
                    manager.addBalloon(BalloonKindTip, 0, x, 300.f, 1, 0, text.c_str());
                    manager.showNextTip();
                    gui::IGUIStaticText* shown = manager.balloons[0]->textElement;
                    ASSERT_NE(nullptr, shown);
                    EXPECT_GT(std::wstring(shown->getText()).size(), 0u) << "no text in this language";
                    const core::recti box = shown->getAbsolutePosition();
                    EXPECT_LE(shown->getTextWidth(), box.getWidth());
                    EXPECT_LE(shown->getTextHeight(), box.getHeight()) << "too many lines";
                }
            }
        }
    }
    EXPECT_GT(balloons, 0) << "the first levels teach the game through balloons";
}

}  // namespace
