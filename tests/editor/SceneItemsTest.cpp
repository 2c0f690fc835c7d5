// The level's scene items in the editor: every kind read, written and read
// again to the same bytes; values the game would refuse refused, from a
// file and from a typed box; a picked image brought into the texture
// folder, or refused, so a saved level names only textures that are there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include "common/FakeFileDialog.h"
#include "common/HostileImages.h"
#include "dialogs/DialogFolder.h"
#include "EditorSession.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/gui/EditorGui.h"
#include "editor/scene/Area.h"
#include "editor/scene/Balloon.h"
#include "editor/scene/ImageItems.h"
#include "editor/scene/Land.h"
#include "editor/scene/SceneItemManager.h"
#include "editor/scene/TextureImport.h"
#include "platform/FileChoice.h"
#include "platform/GuiFileDialog.h"
#include "platform/NameText.h"

using namespace irr;
namespace fs = std::filesystem;

namespace {

std::string levelWithScene(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<level>\n    <scene>\n" + items +
           "    </scene>\n    <toys />\n</level>\n";
}

// The scene section as the editor writes it, one line an item.
std::string sceneOf(const std::string& text)
{
    const size_t from = text.find("<scene");
    const size_t to = text.find("<toys");
    return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to - from);
}

class SceneItems : public ::testing::Test {
protected:
    SceneItems()
    {
        delete editor::fileDialog;   // the state manager deletes the fake at the end
        editor::fileDialog = dialog = new FakeFileDialog();
    }

    ~SceneItems() override
    {
        for (const std::string& path : texturesMade)
            fs::remove(path);
    }

    editor::SceneItemManager& items() { return *editor::sceneItemManager; }

    bool open(const std::string& text)
    {
        const std::string path = scratch.file("in-" + std::to_string(opened++) + ".xml");
        writeFile(path, text);
        return editor::stateManager->loadLevel(path);
    }

    std::string saved()
    {
        const std::string path = scratch.file("out-" + std::to_string(opened++) + ".xml");
        EXPECT_TRUE(editor::stateManager->saveLevel(path));
        return readFile(path);
    }

    // An item shown in an open "Scene property" window.
    editor::SceneItem* show(s32 id)
    {
        session.menu(editor::ListSceneItemsId);
        EXPECT_TRUE(items().selectItem(id));
        return items().selected;
    }

    void type(s32 boxId, const wchar_t* text)
    {
        gui::IGUIElement* box = session.element(boxId);
        ASSERT_TRUE(box) << "no box " << boxId;
        box->setText(text);
        session.guiEvent(gui::EGET_EDITBOX_CHANGED, box);
    }

    // A picture file outside the game's folder, and the name it gets inside.
    std::string pictureElsewhere(const std::string& name, const std::string& bytes)
    {
        const std::string path = scratch.file(name);
        writeFile(path, bytes);
        texturesMade.push_back(editor::TextureFolder + name);
        return path;
    }

    // A small picture the game shows; pictures of other sides differ.
    static std::string picture(unsigned side) { return hostile::greyPng(side, side); }

    std::string uniqueName(const char* stem) const
    {
        return std::string(stem) + "-" + std::to_string(::getpid()) + ".png";
    }

    EditorSession session;
    ScratchFolder scratch;
    FakeFileDialog* dialog = nullptr;
    std::vector<std::string> texturesMade;
    int opened = 0;
};

TEST_F(SceneItems, EveryKindIsWrittenInTheFormatsOrderAndReadBackToTheSameBytes)
{
    // Bytes above 127 stay the bytes they were: a UTF-8 balloon text and
    // texture name, and markup characters escaped.
    const std::string scene =
        "        <background file=\"Data/Texture/sky.png\" />\n"
        "        <water file=\"Data/Texture/n\xc3\xadvel water.png\" />\n"
        "        <balloon start=\"3\" duration=\"12\" x=\"-120.5\" y=\"33.333\" w2s=\"1\""
        " text=\"Caf\xc3\xa9 &amp; &quot;balls&quot; &lt;go&gt;\" type=\"tutorial\" />\n"
        "        <balloon text=\"#hint_start\" type=\"tips\" />\n"
        "        <area width=\"120.25\" height=\"80\" />\n"
        "        <cloud file=\"Data/Texture/cloud.png\" count=\"7\" />\n"
        "        <land x=\"12.345\" y=\"-40\" />\n";
    ASSERT_TRUE(open(levelWithScene(scene)));
    EXPECT_TRUE(session.errors().empty());
    ASSERT_EQ(items().items.size(), 7u);
    const std::string first = saved();
    EXPECT_EQ(sceneOf(first),
              "<scene>\n"
              "        <background file=\"Data/Texture/sky.png\" />\n"
              "        <water file=\"Data/Texture/n\xc3\xadvel water.png\" />\n"
              "        <balloon start=\"3\" duration=\"12\" x=\"-120.50\" y=\"33.33\" w2s=\"1\""
              // The XML library quotes a value holding '"' with apostrophes.
              " text='Caf\xc3\xa9 &amp; &quot;balls&quot; &lt;go&gt;' type=\"tutorial\" />\n"
              "        <balloon start=\"0\" duration=\"0\" x=\"0.00\" y=\"0.00\" w2s=\"0\" text=\"#hint_start\" type=\"tips\" />\n"
              "        <area width=\"120.2\" height=\"80.0\" />\n"
              "        <cloud file=\"Data/Texture/cloud.png\" count=\"100\" />\n"
              "        <land x=\"12.3\" y=\"-40.0\" />\n"
              "    </scene>\n    ");
    ASSERT_TRUE(open(first));
    EXPECT_EQ(saved(), first);
}

TEST_F(SceneItems, AnImportedItemWithoutAnImageIsNotWrittenAndDefaultsAreThoseOfTheFormat)
{
    for (const wchar_t* name : {L"area", L"balloon", L"background", L"cloud", L"land", L"water"})
        EXPECT_GE(items().createItem(nullptr, name), 0) << std::string(name, name + wcslen(name));
    EXPECT_EQ(sceneOf(saved()),
              "<scene>\n"
              "        <area width=\"1.0\" height=\"1.0\" />\n"
              "        <balloon start=\"0\" duration=\"0\" x=\"0.00\" y=\"0.00\" w2s=\"0\" text=\"\" type=\"tips\" />\n"
              "        <land x=\"0.0\" y=\"0.0\" />\n"
              "    </scene>\n    ");
}

TEST_F(SceneItems, ValuesTheGameWouldRefuseAreLeftOutAndReportedInOneMessage)
{
    const std::string tooLong(300, 'a');
    const std::string bad =
        "        <land x=\"nan\" y=\"0\" />\n"
        "        <land x=\"1e9\" />\n"
        "        <area width=\"-1\" />\n"
        "        <balloon start=\"-1\" />\n"
        "        <balloon duration=\"99999999999\" />\n"
        "        <balloon w2s=\"2\" />\n"
        "        <balloon x=\"inf\" />\n"
        "        <background file=\"/etc/passwd\" />\n"
        "        <water file=\"Data/../../secret.png\" />\n"
        "        <cloud file=\"Data/Texture/" + tooLong + ".png\" />\n"
        "        <sky file=\"Data/Texture/sky.png\" />\n"
        "        <land x=\"5\" y=\"6\" />\n";
    ASSERT_TRUE(open(levelWithScene(bad)));
    ASSERT_EQ(items().items.size(), 1u) << "only the last land is usable";
    ASSERT_EQ(session.errors().size(), 1u);
    const std::wstring message = session.errors().front();
    for (const wchar_t* word : {L"<land>", L"<area>", L"<balloon>", L"<background>", L"<water>", L"<cloud>", L"<sky>"})
        EXPECT_NE(message.find(word), std::wstring::npos) << std::string(word, word + wcslen(word));
}

TEST_F(SceneItems, TypedNumbersAreTakenOnlyWhenTheGameWouldTakeThem)
{
    const s32 area = items().createItem(nullptr, L"area");
    auto* shown = dynamic_cast<editor::Area*>(show(area));
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::wstring(session.element(3202)->getText()), L"1.00");
    struct Case { const wchar_t* typed; float width; };
    const Case cases[] = {{L"12.5", 12.5f}, {L"nan", 12.5f}, {L"-3", 12.5f}, {L"1e9", 12.5f},
                          {L"", 0.0f},      {L"7,5", 7.0f},  {L"inf", 7.0f}, {L" 42.25x", 42.25f}};
    for (const Case& c : cases) {
        type(3202, c.typed);
        EXPECT_FLOAT_EQ(shown->width, c.width) << std::string(c.typed, c.typed + wcslen(c.typed));
    }

    const s32 balloon = items().createItem(nullptr, L"balloon");
    auto* hint = dynamic_cast<editor::Balloon*>(show(balloon));
    ASSERT_TRUE(hint);
    type(3201, L"90000");   // beyond a day
    type(3202, L"15");
    type(3203, L"Drop the red ball");
    EXPECT_EQ(hint->start, 0);
    EXPECT_EQ(hint->duration, 15);
    EXPECT_EQ(hint->text, "Drop the red ball");

    const s32 land = items().createItem(nullptr, L"land");
    auto* globe = dynamic_cast<editor::Land*>(show(land));
    ASSERT_TRUE(globe && globe->node);
    type(3502, L"-25.5");
    type(3503, L"1e30");
    EXPECT_EQ(globe->node->getPosition(), core::vector3df(-25.5f, 0.0f, 0.0f)) << "the globe follows the box";
}

TEST_F(SceneItems, AnImagePickedElsewhereIsCopiedIntoTheTextureFolderAskingBeforeReplacing)
{
    const std::string name = uniqueName("editor-sky");
    const std::string stored = editor::TextureFolder + name;
    auto* sky = dynamic_cast<editor::ImageSceneItem*>(show(items().createItem(nullptr, L"background")));
    ASSERT_TRUE(sky);
    dialog->paths.push_back(pictureElsewhere(name, picture(4)));
    session.button(3201);
    EXPECT_EQ(sky->file, stored);
    EXPECT_EQ(readFile(stored), picture(4));
    EXPECT_TRUE(dialog->questions.empty());

    // Another picture of the same name: No keeps both the item and the file.
    const std::string other = scratch.file("other/" + name);
    fs::create_directories(scratch.file("other"));
    writeFile(other, picture(5));
    sky->file.clear();
    dialog->paths.push_back(other);
    dialog->answers.push_back(false);
    session.button(3201);
    EXPECT_EQ(dialog->questions.size(), 1u);
    EXPECT_TRUE(sky->file.empty());
    EXPECT_EQ(readFile(stored), picture(4));
    // Yes replaces it.
    dialog->paths.push_back(other);
    dialog->answers.push_back(true);
    session.button(3201);
    EXPECT_EQ(sky->file, stored);
    EXPECT_EQ(readFile(stored), picture(5));
    // The same picture again, or one picked in the texture folder itself, is taken as it is.
    dialog->paths.push_back(other);
    dialog->paths.push_back(fs::absolute(stored).string());
    session.button(3201);
    session.button(3201);
    EXPECT_EQ(dialog->questions.size(), 2u);
    EXPECT_TRUE(session.errors().empty());
    EXPECT_NE(saved().find("<background file=\"" + stored + "\" />"), std::string::npos);
}

// The game's own textures stay its own: "Load image" of a picture named like
// one (in any letter case) is refused with a message and writes nothing,
// also where the generated file is missing just now; the game's file picked
// in the texture folder itself is taken as it is.
TEST_F(SceneItems, AnImageNamedLikeOneOfTheGamesOwnIsRefusedAndReplacesNothing)
{
    const std::string sky = std::string(editor::TextureFolder) + "sky-two.png";
    const std::string shipped = readFile(sky);
    ASSERT_FALSE(shipped.empty()) << sky << " is generated by the build";
    auto* background = dynamic_cast<editor::ImageSceneItem*>(show(items().createItem(nullptr, L"background")));
    ASSERT_TRUE(background);
    for (const char* name : {"sky-two.png", "SKY-Two.PNG", "levelcomplete.png"}) {
        const std::string path = scratch.file(name);
        writeFile(path, picture(6));
        dialog->paths.push_back(path);
        dialog->answers.push_back(true);
        session.button(3201);
        EXPECT_TRUE(background->file.empty()) << name;
        ASSERT_EQ(session.errors().size(), 1u) << name;
        EXPECT_NE(session.errors()[0].find(L"belongs to one of the game's own images"), std::wstring::npos) << name;
        session.recorder->shown.clear();
    }
    EXPECT_TRUE(dialog->questions.empty()) << "the author was asked to replace a file of the game";
    EXPECT_EQ(readFile(sky), shipped);
    EXPECT_FALSE(fs::exists(std::string(editor::TextureFolder) + "SKY-Two.PNG"));

    dialog->paths.push_back(fs::absolute(sky).string());
    session.button(3201);
    EXPECT_EQ(background->file, sky);
    EXPECT_TRUE(session.errors().empty());

    // A fresh folder where nothing is generated yet: the name is the game's all the same.
    struct BackInTheGameFolder {
        fs::path was = fs::current_path();
        ~BackInTheGameFolder() { fs::current_path(was); }
    } back;
    fs::current_path(scratch.path);
    background->file.clear();
    dialog->paths.push_back(scratch.file("sky-two.png"));
    session.button(3201);
    EXPECT_TRUE(background->file.empty());
    EXPECT_EQ(session.errors().size(), 1u);
    EXPECT_FALSE(fs::exists(sky)) << "written where the build will write the game's sky";
}

// A level saved under the name of a generated file would be written over it
// (and undone by the next build): refused, in any spelling of the name.
TEST_F(SceneItems, ALevelIsNeverSavedOverOneOfTheGamesOwnFiles)
{
    const std::string font = "Data/Texture/myfont.xml";
    const std::string shipped = readFile(font);
    ASSERT_FALSE(shipped.empty()) << font << " is generated by the build";
    const std::string link = scratch.file("link.xml");
    fs::create_symlink(fs::absolute(font), link);
    for (const std::string& path : {font, fs::absolute(font).string(), std::string("Data/Texture/../Texture/MyFont.XML"),
                                    std::string("Data/Gui/Quendle/quendle-font.xml"), link}) {
        EXPECT_FALSE(editor::stateManager->saveLevel(path)) << path;
        ASSERT_EQ(session.errors().size(), 1u) << path;
        EXPECT_NE(session.errors()[0].find(L"belongs to one of the game's own files"), std::wstring::npos) << path;
        session.recorder->shown.clear();
    }
    EXPECT_EQ(readFile(font), shipped);
    EXPECT_TRUE(editor::stateManager->saveLevel(scratch.file("mine.xml")));
}

// In the editor's own dialogs, a name of one of the game's files is refused
// at once: nobody is asked whether to replace a file that is then not
// replaced. "Save level" refuses it in the dialog, which stays open;
// "Load image" refuses the picked picture's name; neither writes a byte.
TEST_F(SceneItems, TheGamesOwnNamesAreRefusedBeforeAnyQuestionAboutReplacing)
{
    delete editor::fileDialog;
    auto* real = new tolvar::GuiFileDialog(guiEnvironment);
    editor::fileDialog = real;
    gui::IGUIElement* root = guiEnvironment->getRootGUIElement();
    // What a click on the button does: the button tells its parent.
    const auto click = [](gui::IGUIElement* button) {
        ASSERT_TRUE(button && button->getParent());
        SEvent e{};
        e.EventType = EET_GUI_EVENT;
        e.GUIEvent.Caller = button;
        e.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
        button->getParent()->OnEvent(e);
    };
    const auto confirm = [&](const std::string& typed) {
        gui::IGUIElement* nameBox = root->getElementFromId(tolvar::FileDialogNameBoxId, true);
        ASSERT_TRUE(nameBox);
        nameBox->setText(tolvar::displayText(typed).c_str());
        click(root->getElementFromId(tolvar::FileDialogConfirmId, true));
    };

    const std::string font = "Data/Texture/myfont.xml";
    const std::string shippedFont = readFile(font);
    ASSERT_FALSE(shippedFont.empty()) << font << " is generated by the build";
    editor::stateManager->requestSaveLevel();
    ASSERT_TRUE(real->isOpen());
    confirm(font);
    const std::wstring shown = messageText(guiEnvironment);
    EXPECT_EQ(shown.find(L"replace"), std::wstring::npos) << std::string(shown.begin(), shown.end());
    EXPECT_NE(shown.find(L"Cannot save level file\nthe name belongs to one of the game's own files: pick another"),
              std::wstring::npos)
        << std::string(shown.begin(), shown.end());
    EXPECT_EQ(messageButton(guiEnvironment, L"Yes"), nullptr) << "asked to replace a file of the game";
    click(messageButton(guiEnvironment, L"OK"));
    EXPECT_TRUE(real->isOpen()) << "the dialog stays for another name";
    EXPECT_EQ(readFile(font), shippedFont);
    // Another file of that folder is still asked about before it is replaced.
    const std::string mine = scratch.file("mine.xml");
    writeFile(mine, "<level/>");
    confirm(mine);
    EXPECT_NE(messageText(guiEnvironment).find(L"Do you want to replace it?"), std::wstring::npos);
    click(messageButton(guiEnvironment, L"No"));
    click(root->getElementFromId(tolvar::FileDialogCancelId, true));
    EXPECT_FALSE(real->isOpen());

    const std::string sky = std::string(editor::TextureFolder) + "sky-two.png";
    const std::string shippedSky = readFile(sky);
    auto* background = dynamic_cast<editor::ImageSceneItem*>(show(items().createItem(nullptr, L"background")));
    ASSERT_TRUE(background);
    const std::string picked = scratch.file("sky-two.png");
    writeFile(picked, picture(7));
    session.button(3201);
    ASSERT_TRUE(real->isOpen());
    confirm(picked);
    EXPECT_FALSE(real->isOpen()) << "no question follows the picture";
    EXPECT_TRUE(messageText(guiEnvironment).empty());
    // The save's refusal was the dialog's own: this is the only error told.
    ASSERT_EQ(session.errors().size(), 1u);
    EXPECT_NE(session.errors()[0].find(L"belongs to one of the game's own images"), std::wstring::npos);
    EXPECT_TRUE(background->file.empty());
    EXPECT_EQ(readFile(sky), shippedSky);
}

// A balloon's text is kept one byte a character: a character beyond is
// saved as "?", and the save report names the balloon that lost one (and
// only that one), as it names the toys the game leaves out.
TEST_F(SceneItems, TheSaveReportNamesABalloonWhoseTextLostCharacters)
{
    const s32 latin = items().createItem(nullptr, L"balloon");
    const s32 polish = items().createItem(nullptr, L"balloon");
    show(latin);
    type(3203, L"Gr\u00fc\u00dfe");
    show(polish);
    type(3203, L"\u0141\u00f3d\u017a?");
    const std::string text = saved();
    EXPECT_NE(text.find("text=\"?\xf3" "d??\""), std::string::npos) << text;
    const std::vector<std::wstring> told = session.informations();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"saved as \"?\" in:\n" + std::to_wstring(polish) + L" balloon"), std::wstring::npos) << told[0];
    EXPECT_EQ(told[0].find(std::to_wstring(latin) + L" balloon"), std::wstring::npos) << told[0];

    // Typed again within the file's bytes, the balloon is no longer named.
    type(3203, L"Lodz");
    session.recorder->shown.clear();
    saved();
    for (const std::wstring& line : session.informations())
        EXPECT_EQ(line.find(L"balloon"), std::wstring::npos) << line;
}

TEST_F(SceneItems, AnImageThatCannotBeBroughtIntoTheTextureFolderIsRefused)
{
    auto* water = dynamic_cast<editor::ImageSceneItem*>(show(items().createItem(nullptr, L"water")));
    ASSERT_TRUE(water);
    const std::string longName(250, 'w');
    dialog->paths.push_back(pictureElsewhere(longName + ".png", "picture"));
    dialog->paths.push_back(scratch.file("gone.png"));
    session.button(3201);
    session.button(3201);
    EXPECT_TRUE(water->file.empty());
    EXPECT_FALSE(fs::exists(editor::TextureFolder + longName + ".png"));
    ASSERT_EQ(session.errors().size(), 2u);
    EXPECT_NE(session.errors()[0].find(L"cannot be used in a level"), std::wstring::npos);
    EXPECT_NE(session.errors()[1].find(L"Cannot read"), std::wstring::npos);
    EXPECT_EQ(sceneOf(saved()), "<scene />\n    ");
}

// A picture the game would not show (it would draw a white sky) is refused
// before a byte is written, with the reason the game's log gives, and the
// item keeps its texture; one the game shows is copied byte for byte.
TEST_F(SceneItems, LoadImageTakesOnlyAPictureTheGameShows)
{
    const std::string png = readFile("Data/Texture/bolt.png");
    ASSERT_GT(png.size(), 200u) << "Data/Texture/bolt.png is generated by the build";
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* reason;   // null: taken
    };
    const std::vector<Case> cases = {
        {"a BMP", "BM" + std::string(60, '\0'), L"not a PNG or JPEG image"},
        {"a GIF", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string(20, '\0'),
         L"not a PNG or JPEG image"},
        {"a text file named .png", "<level>not a picture</level>\n", L"not a PNG or JPEG image"},
        // The header is whole, the pixels are not: only the decoder finds out.
        {"a PNG cut short", png.substr(0, png.size() / 2), L"PNG damaged: cut short"},
        {"a PNG claiming 9000 pixels a side", hostile::greyPng(9000, 9000),
         L"PNG of 9000 x 9000 pixels, more than the 8192 a side the game takes"},
        {"a PNG the game shows", png, nullptr},
    };
    auto* water = dynamic_cast<editor::ImageSceneItem*>(show(items().createItem(nullptr, L"water")));
    ASSERT_TRUE(water);
    const std::string before = "Data/Texture/sky.png";
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string name = uniqueName(("import-" + std::to_string(i)).c_str());
        water->file = before;
        dialog->paths.push_back(pictureElsewhere(name, c.bytes));
        session.button(3201);
        const std::vector<std::wstring> errors = session.errors();
        session.recorder->shown.clear();
        if (!c.reason) {
            EXPECT_TRUE(errors.empty()) << c.what;
            EXPECT_EQ(water->file, editor::TextureFolder + name) << c.what;
            EXPECT_EQ(readFile(editor::TextureFolder + name), c.bytes) << c.what;
            continue;
        }
        EXPECT_EQ(water->file, before) << c.what;
        EXPECT_FALSE(fs::exists(editor::TextureFolder + name)) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find(c.reason), std::wstring::npos) << c.what << ": " << std::string(errors[0].begin(), errors[0].end());
        EXPECT_NE(errors[0].find(tolvar::displayText(name)), std::wstring::npos) << c.what;
    }
    EXPECT_TRUE(dialog->questions.empty());

    // A file already in the texture folder is no picture for being there.
    const std::string there = editor::TextureFolder + uniqueName("import-there");
    texturesMade.push_back(there);
    writeFile(there, "not a picture either");
    water->file = before;
    dialog->paths.push_back(fs::absolute(there).string());
    session.button(3201);
    EXPECT_EQ(water->file, before);
    ASSERT_EQ(session.errors().size(), 1u);
    EXPECT_NE(session.errors()[0].find(L"not a PNG or JPEG image"), std::wstring::npos);
}

TEST_F(SceneItems, IdsRunOnThroughDeletionAndNewLevelsAndListsShowThem)
{
    const s32 area = items().createItem(nullptr, L"area");
    const s32 land = items().createItem(nullptr, L"land");
    const s32 water = items().createItem(nullptr, L"water");
    items().deleteItem(land);
    session.menu(editor::ListSceneItemsId);
    gui::IGUIListBox* list = editor::editorGui->sceneList;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(std::wstring(list->getListItem(0)), std::to_wstring(area) + L" area");
    EXPECT_EQ(std::wstring(list->getListItem(1)), std::to_wstring(water) + L" water");
    EXPECT_EQ(items().createItem(nullptr, L"cloud"), water + 1);
    EXPECT_EQ(items().createItem(nullptr, L"sky"), -1);
    editor::stateManager->newLevel();
    EXPECT_TRUE(items().items.empty());
    EXPECT_EQ(items().createItem(nullptr, L"balloon"), water + 2);
}

TEST_F(SceneItems, SelectingAnotherOrNoItemRemovesTheOldPanel)
{
    const s32 area = items().createItem(nullptr, L"area");
    show(area);
    ASSERT_TRUE(session.element(3202));
    EXPECT_FALSE(items().selectItem(12345));
    EXPECT_EQ(items().selected, nullptr);
    EXPECT_EQ(session.element(3202), nullptr);
    EXPECT_EQ(editor::editorGui->shownItem, nullptr);
    // Deleting the shown item leaves nothing pointing at it.
    show(area);
    items().deleteItem(area);
    EXPECT_EQ(items().selected, nullptr);
    EXPECT_EQ(editor::editorGui->shownItem, nullptr);
    EXPECT_EQ(session.element(3202), nullptr);
}

}  // namespace
