// A file name reads the same wherever the programs show it: in the list of
// the player's own levels, in a message box that names it, in the file
// dialog and in the window title. Level titles read the same way. Each of
// those places is driven as the player or the author sees it, with names
// whose bytes are no valid UTF-8.
#include "gui/GuiFixture.h"

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "common/GameProcess.h"
#include "common/TempFolder.h"
#include "dialogs/DialogFolder.h"
#include "app/Globals.h"
#include "game/Types.h"
#include "game/gui/ChestPanels.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelKit.h"
#include "game/gui/PanelLevel.h"
#include "game/gui/PanelUserLevel.h"
#include "game/gui/TextManager.h"
#include "level/UserProgress.h"
#include "platform/GuiFileDialog.h"
#include "platform/NameText.h"
#include "platform/WindowTitle.h"

using namespace irr;

namespace {

struct Shown {
    std::string bytes;
    std::wstring text;
};

// Each text differs from the others, so a list of them tells which is which.
const Shown shownNames[] = {
    {"n\xc3\xadvel", L"n\u00edvel"},               // valid UTF-8 stays as it was
    {"caf\xe9", L"caf\uFFFD"},                     // a Latin-1 name
    {"a\x80" "b", L"a\uFFFDb"},                    // a lone continuation byte
    {"c\xc0\xaf", L"c\uFFFD\uFFFD"},               // an overlong slash
    {"d\xe2\x82", L"d\uFFFD\uFFFD"},               // a cut sequence
    {"e\xed\xa0\x80", L"e\uFFFD\uFFFD\uFFFD"},     // a surrogate
};

class NameRoutes : public GuiFixture {
protected:
    // The text of a chest's hint, without the number in front ("3. ").
    std::wstring hintOf(s32 chest, TextItem* label)
    {
        core::position2di at = element(ChestGuiIdBase + chest)->getAbsolutePosition().getCenter();
        moveMouse(at.X, at.Y);
        const std::wstring text = label->text;
        const size_t dot = text.find(L". ");
        return dot == std::wstring::npos ? text : text.substr(dot + 2);
    }
};

TEST_F(NameRoutes, ANameShowsTheSameTextInTheListsMessagesDialogAndWindowTitle)
{
    std::set<std::wstring> expected;
    for (const Shown& c : shownNames)
        expected.insert(c.text);

    // The player's own levels, named by their files.
    TempFolder userLevels;
    for (const Shown& c : shownNames)
        writeTextFile(userLevels.file(c.bytes + ".xml"), "<level/>");
    userProgress->userLevelFolder = userLevels.path;
    showPanel(PanelUserLevelsId);
    ASSERT_EQ(std::size(shownNames), guiManager->panelUserLevel->chestButtons.size());
    std::set<std::wstring> listed;
    for (size_t k = 0; k < std::size(shownNames); ++k)
        listed.insert(hintOf(static_cast<s32>(k), guiManager->panelUserLevel->label));
    EXPECT_EQ(listed, expected) << "the list of the player's own levels";

    // The author's file dialog, over the same folder.
    tolvar::GuiFileDialog dialog(guiEnvironment);
    dialog.openFile({L"Open level", {{L"Level File(*.xml)", "*.xml"}}, "xml", userLevels.path},
                    [](const std::string&) {});
    for (const Shown& c : shownNames)
        EXPECT_GE(listLineOf(guiEnvironment, c.text + L".xml"), 0)
            << "the dialog's list lacks " << testing::PrintToString(c.bytes);

    // A window whose title names a file, as the editor's does.
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(320, 200);
    params.LoggingLevel = ELL_NONE;
    IrrlichtDevice* titled = createDeviceEx(params);
    ASSERT_NE(nullptr, titled) << "no OpenGL window under this X server";
    const unsigned long window = titled->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Window;

    for (const Shown& c : shownNames) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::string file = c.bytes + ".xml";

        // The message box that names a file of the game.
        ASSERT_NE(nullptr, showLanguageMessageNaming("meshdamaged", file.c_str()));
        const std::wstring message = messageText();
        EXPECT_NE(std::wstring::npos, message.find(L" " + c.text + L".xml ")) << "the message box: " << message;
        clickOk(messageBox());

        tolvar::setWindowTitle(titled, file);
        const std::string title = tolvar::utf8Bytes(c.text + L".xml");
        std::string written;
        for (int i = 0; i < 50 && written != title; ++i) {
            titled->run();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            written = windowText(window, "_NET_WM_NAME");
        }
        EXPECT_EQ(written, title) << "the window title";
    }
    titled->closeDevice();
    titled->run();
    titled->drop();
}

}  // namespace
