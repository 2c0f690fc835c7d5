// The editor driven as the author drives it, headless: keys, the panels'
// boxes and combos, the questions before work is thrown away, picking and
// dragging, and toys whose meshes cannot be built.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <tuple>
#include "EditorSession.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LevelFile.h"
#include "editor/level/NumberFormat.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "editor/view/CameraController.h"
#include "editor/view/ToyDragger.h"
#include "platform/GuiFileDialog.h"

using namespace irr;

namespace {

class EditorGui : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile(scratch.file("level.xml"), "<level><toys><funnel x=\"1\" y=\"2\"/><track x=\"-10\"/>"
                                            "<collector x=\"25\" y=\"-10\" slot1=\"white\"/><distributor x=\"-30\" y=\"20\"/></toys></level>");
        ASSERT_TRUE(editor::stateManager->loadLevel(scratch.file("level.xml")));
        ASSERT_EQ(session.toyCount(), 4);
    }

    // Selects the toy and opens its "Properties" window.
    editor::Toy* showProperties(int index)
    {
        session.menu(editor::ListToysId);
        editor::Toy* toy = session.toy(index);
        editor::toyManager->selectToy(toy->id);
        session.button(editor::ToyPropertiesId);
        EXPECT_TRUE(toy->panelShown);
        return toy;
    }

    void type(gui::IGUIEditBox* box, const wchar_t* text)
    {
        box->setText(text);
        session.guiEvent(gui::EGET_EDITBOX_CHANGED, box);
    }

    void choose(gui::IGUIComboBox* combo, s32 index)
    {
        combo->setSelected(index);
        session.guiEvent(gui::EGET_COMBO_BOX_CHANGED, combo);
    }

    core::position2di onScreen(const editor::Toy* toy)
    {
        session.frame();
        return collisionManager->getScreenCoordinatesFrom3DPosition(toy->position);
    }

    EditorSession session;
    ScratchFolder scratch;
};

TEST_F(EditorGui, DeleteAndArrowsEditTheTextWhileAnEditBoxHasTheFocus)
{
    editor::Toy* funnel = showProperties(0);
    guiEnvironment->setFocus(funnel->xEdit);
    for (EKEY_CODE k : {KEY_DELETE, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE})
        session.key(k);
    EXPECT_EQ(session.toyCount(), 4);
    // The box lost its first character to Delete, and the toy follows the text.
    EXPECT_STREQ(funnel->xEdit->getText(), L".00");
    EXPECT_EQ(funnel->position, core::vector3df(0, 2, 0));

    // Nor while a question waits for its answer.
    guiEnvironment->setFocus(nullptr);
    gui::IGUIElement* question = guiEnvironment->addMessageBox(L"Tolvar Editor", L"Save changes?", true);
    session.key(KEY_DELETE);
    EXPECT_EQ(session.toyCount(), 4);
    question->getParent()->remove();

    guiEnvironment->setFocus(nullptr);
    session.key(KEY_RIGHT);
    EXPECT_EQ(funnel->position, core::vector3df(0.5f, 2, 0));
    EXPECT_STREQ(funnel->xEdit->getText(), L"0.50");
    session.key(KEY_DELETE);
    EXPECT_EQ(session.toyCount(), 3);
    EXPECT_EQ(editor::toyManager->selected, nullptr);
}

TEST_F(EditorGui, ShiftArrowMovesEveryToyAndThePanelShowsTheNewPosition)
{
    editor::Toy* funnel = showProperties(0);
    session.key(KEY_RIGHT, true);
    session.key(KEY_UP, true);
    EXPECT_EQ(funnel->position, core::vector3df(3.5f, 4.5f, 0));
    EXPECT_EQ(session.toy(1)->position, core::vector3df(-7.5f, 2.5f, 0));
    EXPECT_STREQ(funnel->xEdit->getText(), L"3.50");
    EXPECT_STREQ(funnel->yEdit->getText(), L"4.50");
}

TEST_F(EditorGui, TypedNumbersTheLevelCannotHoldAreRefused)
{
    editor::Toy* funnel = showProperties(0);
    const struct {
        const wchar_t* text;
        bool taken;
        f32 x;
    } cases[] = {{L"-", true, 0.f},        {L"-2.5", true, -2.5f}, {L"nan", false, -2.5f}, {L"-inf", false, -2.5f},
                 {L"1e9", false, -2.5f},   {L"10000", true, 10000.f}, {L"10000.5", false, 10000.f},
                 {L"7abc", true, 7.f},     {L"abc", true, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        type(funnel->xEdit, c.text);
        EXPECT_EQ(funnel->position.X, c.x);
        EXPECT_STREQ(funnel->xEdit->getText(), c.text) << "the box keeps what was typed";
        EXPECT_EQ(funnel->xEdit->isOverrideColorEnabled(), !c.taken);
    }
}

TEST_F(EditorGui, CollectorSlotsOfferWhiteAndTheDistributorEveryCountTheGameAccepts)
{
    editor::Toy* collector = showProperties(2);
    ASSERT_EQ(collector->combos[0]->getItemCount(), 7u);
    EXPECT_EQ(collector->combos[0]->getSelected(), 5) << "white shows as white";
    EXPECT_STREQ(collector->combos[0]->getItem(5), L"white");
    choose(collector->combos[3], 5);
    choose(collector->combos[1], 6);
    EXPECT_EQ(collector->slots[3], 5);
    EXPECT_EQ(collector->slots[1], 6);

    // A collector without a colour would be left out by the game: saving says so.
    for (gui::IGUIComboBox* combo : collector->combos)
        choose(combo, 6);
    ASSERT_TRUE(editor::stateManager->saveLevel(scratch.file("saved.xml")));
    ASSERT_EQ(session.informations().size(), 1u);
    EXPECT_NE(session.informations()[0].find(L"collector: none of its slots has a colour"), std::wstring::npos);

    editor::Toy* distributor = showProperties(3);
    ASSERT_EQ(distributor->combos[0]->getItemCount(), 101u);
    EXPECT_STREQ(distributor->combos[0]->getItem(1), L"1");
    EXPECT_EQ(distributor->combos[0]->getSelected(), 1);
    choose(distributor->combos[0], 100);
    EXPECT_EQ(distributor->ballCount, 100);
    EXPECT_EQ(collector->panelShown, 0) << "the panel went with the selection";
}

TEST_F(EditorGui, NewOpenAndExitAskBeforeUnsavedWorkGoes)
{
    enum Command { New, Open, Exit };
    for (Command command : {New, Open, Exit}) {
        for (editor::Answer answer : {editor::Answer::Cancel, editor::Answer::No, editor::Answer::Yes}) {
            SCOPED_TRACE(testing::Message() << "command " << command << ", answer " << static_cast<int>(answer));
            ASSERT_TRUE(editor::stateManager->loadLevel(scratch.file("level.xml")));
            session.recorder->questions.clear();
            session.dialog->opened.clear();
            session.dialog->saved.clear();
            const std::string savedPath = scratch.file("saved.xml");
            session.dialog->paths = {savedPath, savedPath};
            std::remove(savedPath.c_str());
            session.toy(0)->setPosition(core::vector3df(5, 5, 0));
            ASSERT_TRUE(editor::stateManager->hasUnsavedChanges());

            session.menu(command == New ? editor::NewLevelId : command == Open ? editor::OpenLevelId : editor::ExitId);
            ASSERT_EQ(session.recorder->questions, std::vector<std::wstring>{L"Save changes?"});
            EXPECT_EQ(session.toyCount(), 4) << "nothing happens before the answer";
            editor::stateManager->onAnswer(answer);

            const bool saved = answer == editor::Answer::Yes;
            EXPECT_EQ(access(savedPath.c_str(), R_OK) == 0, saved);
            EXPECT_EQ(session.dialog->saved.size(), saved ? 1u : 0u);
            if (answer == editor::Answer::Cancel) {
                EXPECT_EQ(session.toyCount(), 4);
                EXPECT_TRUE(session.dialog->opened.empty());
                continue;
            }
            if (command == New) {
                EXPECT_EQ(session.toyCount(), 0);
            } else if (command == Open) {
                ASSERT_EQ(session.dialog->opened.size(), 1u);
                EXPECT_EQ(session.dialog->opened[0].defaultExtension, "xml");
                EXPECT_EQ(session.dialog->opened[0].filters.at(0).pattern, "*.xml");
            }
        }
    }
}

TEST_F(EditorGui, NoQuestionWhileTheLevelIsAsOpenedOrSaved)
{
    session.menu(editor::NewLevelId);
    EXPECT_TRUE(session.recorder->questions.empty());
    EXPECT_EQ(session.toyCount(), 0);
    editor::toyManager->createToy("funnel", -1, nullptr);
    session.dialog->paths = {scratch.file("new.xml")};
    session.menu(editor::SaveLevelId);
    session.menu(editor::NewLevelId);
    EXPECT_TRUE(session.recorder->questions.empty());
}

TEST_F(EditorGui, ImportDialogsSayWhatIsMissing)
{
    session.menu(editor::ListToysId);
    session.button(editor::ImportSubtoyId);
    EXPECT_EQ(session.informations(), std::vector<std::wstring>{L"Please select parent toy"});
    EXPECT_EQ(editor::editorGui->importWindow, nullptr);
    session.button(editor::DeleteToyId);
    session.button(editor::ImportToyId);
    ASSERT_NE(editor::editorGui->importWindow, nullptr);
    EXPECT_EQ(editor::editorGui->importList->getItemCount(), 18u);
    session.button(editor::ImportId);
    EXPECT_EQ(session.informations(),
              (std::vector<std::wstring>{L"Please select parent toy", L"Please select toy", L"Please select toy"}));
    editor::editorGui->importList->setSelected(6);   // funnel
    ASSERT_STREQ(editor::editorGui->importList->getListItem(6), L"funnel");
    session.button(editor::ImportId);
    EXPECT_EQ(session.toyCount(), 5);
    EXPECT_EQ(editor::editorGui->importWindow, nullptr);
    EXPECT_EQ(editor::editorGui->toyList->getItemCount(), 5u);
}

TEST_F(EditorGui, AClickOverAWindowPicksNothingAndPicksAgainOnceTheWindowHasGone)
{
    editor::Toy* funnel = session.toy(0);
    const core::position2di at = onScreen(funnel);
    session.menu(editor::LevelPropertiesId);
    gui::IGUIWindow* window = editor::editorGui->levelPropertyWindow;
    ASSERT_NE(window, nullptr);
    window->setRelativePosition(core::recti(at.X - 50, at.Y - 50, at.X + 50, at.Y + 50));
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    session.mouse(EMIE_LMOUSE_LEFT_UP, at.X, at.Y);
    EXPECT_EQ(editor::toyManager->selected, nullptr);

    // The close box: the window goes while the pointer stays where it was.
    session.guiEvent(gui::EGET_ELEMENT_CLOSED, window);
    window->remove();
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    EXPECT_EQ(editor::toyManager->selected, funnel);
}

TEST_F(EditorGui, DraggingMovesTheToyOnThePlaneAndItsPanelFollows)
{
    editor::Toy* funnel = showProperties(0);
    funnel->setPosition(core::vector3df(1, 2, 2.5f));
    const core::position2di at = onScreen(funnel);
    // Nothing of the GUI over the toy.
    editor::editorGui->listToysWindow->setRelativePosition(core::recti(900, 600, 1000, 700));
    editor::editorGui->propertiesWindow->setRelativePosition(core::recti(700, 600, 890, 760));
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    ASSERT_EQ(editor::toyManager->selected, funnel);
    EXPECT_EQ(funnel->position.Z, 2.5f) << "a click without a move leaves the toy";
    session.mouse(EMIE_MOUSE_MOVED, at.X + 40, at.Y);
    EXPECT_GT(funnel->position.X, 2.f);
    EXPECT_EQ(funnel->position.Z, 0.f);
    EXPECT_EQ(std::wstring(funnel->xEdit->getText()), editor::formatFixedW(funnel->position.X, 2));
    session.mouse(EMIE_LMOUSE_LEFT_UP, at.X + 40, at.Y);
    const f32 x = funnel->position.X;
    session.mouse(EMIE_MOUSE_MOVED, at.X + 80, at.Y);
    EXPECT_EQ(funnel->position.X, x) << "the drag ended with the button";
}

TEST_F(EditorGui, TheCameraGlideLandsOnItsDestinationAfterALongPause)
{
    editor::CameraController& camera = *editor::cameraController;
    camera.zoom(1.f);
    camera.update(10000);
    EXPECT_EQ(camera.position, camera.destinationPosition);
    EXPECT_EQ(camera.position, core::vector3df(0, 15, -95));
    session.key(KEY_SPACE);
    camera.update(100);
    EXPECT_GT(camera.position.Z, -100.f) << "a glide, not a jump";
    camera.update(1000);
    EXPECT_EQ(camera.position, core::vector3df(0, 15, -100));
}

// The engine hands a key to the element with the focus, and a clicked
// button keeps it: Space and Enter must not click it again.
TEST_F(EditorGui, SpaceAndEnterAfterAButtonClickDoNotPressTheButtonAgain)
{
    session.menu(editor::ListToysId);
    const auto clickAt = [&](core::position2di at) {
        session.mouse(EMIE_MOUSE_MOVED, at.X, at.Y);
        session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
        session.mouse(EMIE_LMOUSE_LEFT_UP, at.X, at.Y);
    };
    const auto dialogsOpen = [] {
        int n = 0;
        for (gui::IGUIElement* child : guiEnvironment->getRootGUIElement()->getChildren())
            n += child->getType() == gui::EGUIET_MODAL_SCREEN ? 1 : 0;
        return n;
    };
    const auto shown = [&] {
        return std::make_tuple(session.toyCount(), session.informations().size(), dialogsOpen());
    };
    const struct {
        const char* button;
        s32 id;
        bool lineSelected;
    } cases[] = {
        {"Delete toy", editor::DeleteToyId, true},
        {"Import subtoy", editor::ImportSubtoyId, false},   // "Please select parent toy"
        {"Import toy", editor::ImportToyId, false},         // opens its dialog
        {"Cancel", editor::CancelImportId, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.lineSelected)
            editor::toyManager->selectToy(session.toy(0)->id);
        gui::IGUIElement* button = session.element(c.id);
        ASSERT_NE(button, nullptr);
        clickAt(button->getAbsolutePosition().getCenter());
        const auto clicked = shown();
        editor::cameraController->destinationPosition = core::vector3df(30, 40, -50);
        for (int i = 0; i < 3; ++i) {
            session.key(KEY_SPACE, false, L' ');
            session.key(KEY_RETURN, false, L'\r');
        }
        EXPECT_EQ(clicked, shown()) << "toys, messages and dialogs as after the click";
        if (dialogsOpen() == 0) {
            EXPECT_EQ(editor::cameraController->destinationPosition, core::vector3df(0, 15, -100));
        }
    }
    EXPECT_EQ(session.toyCount(), 3);
    EXPECT_EQ(session.informations().size(), 1u);

    // A space typed into a box is the box's.
    editor::Toy* toy = showProperties(0);
    clickAt(toy->xEdit->getAbsolutePosition().getCenter());
    ASSERT_EQ(guiEnvironment->getFocus(), toy->xEdit);
    const std::wstring before = toy->xEdit->getText();
    session.key(KEY_SPACE, false, L' ');
    EXPECT_EQ(std::wstring(toy->xEdit->getText()).size(), before.size() + 1);
    EXPECT_NE(std::wstring(toy->xEdit->getText()).find(L' '), std::wstring::npos);

    // A combo box chosen from with the mouse keeps the focus too; Space
    // would open its list again.
    gui::IGUIComboBox* combo = toy->combos[0];
    ASSERT_NE(combo, nullptr);
    clickAt(combo->getAbsolutePosition().getCenter());
    gui::IGUIElement* openList = guiEnvironment->getFocus();
    ASSERT_NE(openList, nullptr);
    ASSERT_EQ(openList->getType(), gui::EGUIET_LIST_BOX) << "the click opened the list";
    clickAt(openList->getAbsolutePosition().UpperLeftCorner + core::position2di(10, 4));
    ASSERT_EQ(guiEnvironment->getFocus(), combo);
    session.key(KEY_SPACE, false, L' ');
    EXPECT_EQ(guiEnvironment->getFocus(), combo) << "no list opened";
}

TEST_F(EditorGui, DeletingTheToyBeingDraggedEndsTheDrag)
{
    editor::Toy* funnel = session.toy(0);
    const core::position2di at = onScreen(funnel);
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    ASSERT_EQ(editor::toyDragger->toy, funnel);
    session.key(KEY_DELETE);
    EXPECT_EQ(editor::toyDragger->toy, nullptr);
    EXPECT_EQ(editor::toyDragger->active, 0);
    session.mouse(EMIE_MOUSE_MOVED, at.X + 10, at.Y);
    EXPECT_EQ(session.toyCount(), 3);
}

// Only the short track's mesh exists in this working folder.
class MissingMeshes : public ::testing::Test {
protected:
    MissingMeshes() : repository(std::filesystem::current_path())
    {
        std::filesystem::create_directories(scratch.file("Data/Mesh"));
        std::filesystem::create_symlink(repository / "Data/Mesh/track_short.x", scratch.file("Data/Mesh/track_short.x"));
        std::filesystem::current_path(scratch.path);
        session = new EditorSession();
    }
    ~MissingMeshes() override
    {
        delete session;
        std::filesystem::current_path(repository);
    }
    ScratchFolder scratch;
    std::filesystem::path repository;
    EditorSession* session = nullptr;
};

TEST_F(MissingMeshes, AToyWhoseRebuildFailedHasNoNodeAndStillMovesAndSaves)
{
    ASSERT_GE(editor::toyManager->createToy("track", -1, nullptr), 0);
    EXPECT_LT(editor::toyManager->createToy("funnel", -1, nullptr), 0) << "a missing mesh makes nothing";
    editor::Toy* track = session->toy(0);
    session->menu(editor::ListToysId);
    editor::toyManager->selectToy(track->id);
    session->button(editor::ToyPropertiesId);
    gui::IGUIComboBox* shapes = track->combo(2204);
    ASSERT_NE(shapes, nullptr);
    shapes->setSelected(5);
    session->guiEvent(gui::EGET_COMBO_BOX_CHANGED, shapes);
    EXPECT_EQ(track->node, nullptr);

    session->key(KEY_RIGHT);
    session->key(KEY_UP, true);
    session->mouse(EMIE_LMOUSE_PRESSED_DOWN, 512, 384);
    session->mouse(EMIE_MOUSE_MOVED, 520, 384);
    session->frame();
    EXPECT_EQ(track->position, core::vector3df(0.5f, 2.5f, 0));
    EXPECT_NE(editor::levelText().find("type=\"spiralback\""), std::string::npos);
    EXPECT_EQ(editor::toyManager->selected, nullptr) << "a toy without nodes cannot be picked";

    editor::toyManager->selectToy(track->id);
    shapes = track->combo(2204);
    ASSERT_NE(shapes, nullptr);
    shapes->setSelected(0);
    session->guiEvent(gui::EGET_COMBO_BOX_CHANGED, shapes);
    ASSERT_NE(track->node, nullptr);
    EXPECT_EQ(track->node->getPosition(), track->position);
    EXPECT_EQ(track->node->getID(), track->id);
    EXPECT_EQ(track->node->isDebugDataVisible(), scene::EDS_BBOX);
}

}  // namespace

namespace {

// With the real dialogs: once one has closed, the rest of the GUI takes the
// focus again (a modal dialog could keep it from beyond the grave).
TEST(RealFileDialog, AfterTheOpenDialogHasClosedTheRestOfTheGuiTakesTheFocus)
{
    EditorSession session;
    ScratchFolder scratch;
    writeFile(scratch.file("a.xml"), "<level><toys><funnel/><join/></toys></level>");
    delete editor::fileDialog;
    session.dialog = nullptr;
    editor::fileDialog = new tolvar::GuiFileDialog(guiEnvironment);

    session.menu(editor::OpenLevelId);
    auto* name = static_cast<gui::IGUIEditBox*>(session.element(tolvar::FileDialogNameBoxId));
    ASSERT_NE(name, nullptr);
    // A typed path keeps its spaces.
    session.key(KEY_KEY_A, false, L'a');
    session.key(KEY_SPACE, false, L' ');
    session.key(KEY_KEY_B, false, L'b');
    EXPECT_STREQ(name->getText(), L"a b");
    name->setText(std::wstring(scratch.path.begin(), scratch.path.end()).append(L"/a.xml").c_str());
    ASSERT_EQ(guiEnvironment->getFocus(), name);
    session.key(KEY_RETURN, false, L'\r');
    EXPECT_EQ(session.toyCount(), 2);
    EXPECT_FALSE(editor::fileDialog->isOpen());
    EXPECT_EQ(guiEnvironment->getFocus(), nullptr);

    session.menu(editor::LevelPropertiesId);
    ASSERT_NE(editor::editorGui->levelPropertyWindow, nullptr);
    EXPECT_TRUE(guiEnvironment->setFocus(editor::editorGui->levelPropertyWindow));
}

}  // namespace
