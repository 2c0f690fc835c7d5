// The editor driven as the author drives it, headless: keys, the panels'
// boxes and combos, the questions before work is thrown away, picking and
// dragging, and toys whose meshes cannot be built.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <tuple>
#include "EditorSession.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LevelFile.h"
#include "editor/level/NumberFormat.h"
#include "editor/scene/SceneItemManager.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "editor/view/CameraController.h"
#include "editor/view/ToyDragger.h"
#include "platform/GuiFileDialog.h"

using namespace irr;

namespace {

class EditorGui : public ::testing::Test {
protected:
    // Each test starts from the same four-toy level, freshly written and loaded. Toy indexes
    // follow the file: 0 is the funnel at (1, 2), 1 the track at x -10 with y left at 0, 2 the
    // collector whose first slot is white, and 3 the distributor. The ASSERTs stop the test when
    // the level does not load or the count is not 4.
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
        // The toy list is opened first, so the Properties button that session.button looks up by
        // id exists when it is clicked.
        session.menu(editor::ListToysId);
        editor::Toy* toy = session.toy(index);
        editor::toyManager->selectToy(toy->id);
        session.button(editor::ToyPropertiesId);
        // EXPECT rather than ASSERT, so the toy is returned and the caller goes on even when the
        // panel did not open.
        EXPECT_TRUE(toy->panelShown);
        return toy;
    }

    // setText alone does not apply anything, so the change event is sent straight to the state
    // manager afterwards, as a keystroke in the box would send it.
    void type(gui::IGUIEditBox* box, const wchar_t* text)
    {
        box->setText(text);
        session.guiEvent(gui::EGET_EDITBOX_CHANGED, box);
    }

    // Like type: the selection is set first, then the change event makes the owner read it.
    void choose(gui::IGUIComboBox* combo, s32 index)
    {
        combo->setSelected(index);
        session.guiEvent(gui::EGET_COMBO_BOX_CHANGED, combo);
    }

    core::position2di onScreen(const editor::Toy* toy)
    {
        // A frame is run first, so the projection uses the camera as it now is.
        session.frame();
        return collisionManager->getScreenCoordinatesFrom3DPosition(toy->position);
    }

    EditorSession session;
    ScratchFolder scratch;
};

TEST_F(EditorGui, DeleteAndArrowsEditTheTextWhileAnEditBoxHasTheFocus)
{
    editor::Toy* funnel = showProperties(0);
    // The funnel's x box shows "1.00" at this point.
    guiEnvironment->setFocus(funnel->xEdit);
    for (EKEY_CODE k : {KEY_DELETE, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE})
        session.key(k);
    EXPECT_EQ(session.toyCount(), 4);
    // The box lost its first character to Delete, and the toy follows the text.
    EXPECT_STREQ(funnel->xEdit->getText(), L".00");
    // ".00" reads as 0, so x becomes 0 while y keeps its 2.
    EXPECT_EQ(funnel->position, core::vector3df(0, 2, 0));

    // Nor while a question waits for its answer.
    guiEnvironment->setFocus(nullptr);
    // A modal message box stands for the question; while it is open, Delete must not remove the
    // selected funnel.
    gui::IGUIElement* question = guiEnvironment->addMessageBox(L"Tolvar Editor", L"Save changes?", true);
    session.key(KEY_DELETE);
    EXPECT_EQ(session.toyCount(), 4);
    // A modal message box sits inside a modal screen, so removing the parent removes both.
    question->getParent()->remove();

    guiEnvironment->setFocus(nullptr);
    // With no focus, an arrow moves the selected toy by 0.5: x goes from 0 to 0.5, and the box is
    // rewritten as "0.50".
    session.key(KEY_RIGHT);
    EXPECT_EQ(funnel->position, core::vector3df(0.5f, 2, 0));
    EXPECT_STREQ(funnel->xEdit->getText(), L"0.50");
    // Delete without focus removes the selected toy, 4 becoming 3, and clears the selection.
    session.key(KEY_DELETE);
    EXPECT_EQ(session.toyCount(), 3);
    EXPECT_EQ(editor::toyManager->selected, nullptr);
}

TEST_F(EditorGui, ShiftArrowMovesEveryToyAndThePanelShowsTheNewPosition)
{
    editor::Toy* funnel = showProperties(0);
    // Shift+arrow moves every toy by 2.5 on that axis: the funnel goes from (1, 2) to (3.5, 4.5),
    // and the track from (-10, 0) to (-7.5, 2.5).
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
    // The cases run in order on one box, so a refused text leaves x at the last value taken. For
    // example, "nan", "-inf" and "1e9" all leave the -2.5 from the entry before. "10000" is taken
    // but "10000.5" is not. "7abc" gives 7 from its leading number. "-" and "abc" give 0.
    const struct {
        const wchar_t* text;
        bool taken;
        f32 x;
    } cases[] = {{L"-", true, 0.f},        {L"-2.5", true, -2.5f}, {L"nan", false, -2.5f}, {L"-inf", false, -2.5f},
                 {L"1e9", false, -2.5f},   {L"10000", true, 10000.f}, {L"10000.5", false, 10000.f},
                 {L"7abc", true, 7.f},     {L"abc", true, 0.f}};
    for (const auto& c : cases) {
        // Each wchar_t is narrowed to a char, which is enough for these ASCII texts.
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        type(funnel->xEdit, c.text);
        EXPECT_EQ(funnel->position.X, c.x);
        EXPECT_STREQ(funnel->xEdit->getText(), c.text) << "the box keeps what was typed";
        // The override colour is the mark of a refused text: it is on exactly when the case was
        // refused.
        EXPECT_EQ(funnel->xEdit->isOverrideColorEnabled(), !c.taken);
    }
}

// Edits apply at every keystroke, so a box may show what its owner refused
// while the author types; once the author leaves it, or saves, it shows the
// value kept, which is the value saved. The same for toys and scene items.
TEST_F(EditorGui, ABoxShowingWhatItsOwnerRefusedShowsTheKeptValueOnceLeftOrSaved)
{
    // Pairs a box with its owner's name as the save message writes it: id, a space, then the name.
    struct Shown {
        gui::IGUIEditBox* box;
        std::wstring owner;   // as the lists name it
    };
    // Selects the toy, so its panel holds the box, and takes the box through a member pointer such
    // as &Toy::xEdit.
    auto toyBox = [&](editor::Toy* toy, gui::IGUIEditBox* editor::Toy::*box) {
        editor::toyManager->selectToy(toy->id);
        return Shown{toy->*box, std::to_wstring(toy->id) + L" " + editor::widenText(toy->elementName())};
    };
    // Opens the scene item list, creates an item of the given kind without a parent, and selects
    // it. It then finds the item's box by the id the case gives.
    auto itemBox = [&](const wchar_t* kind, s32 boxId) {
        session.menu(editor::ListSceneItemsId);
        const s32 id = editor::sceneItemManager->createItem(nullptr, kind);
        editor::sceneItemManager->selectItem(id);
        return Shown{static_cast<gui::IGUIEditBox*>(session.element(boxId)), std::to_wstring(id) + L" " + kind};
    };
    // Fields per case: taken is typed first and accepted, refused is typed next, and kept is what
    // the box must show once left. name is the value's name as the save message writes it.
    const struct Case {
        const char* what;
        std::function<Shown()> show;
        const wchar_t* taken;     // typed first and kept
        const wchar_t* refused;   // typed then
        const wchar_t* kept;      // shown once left
        const char* name;
    } cases[] = {
        {"a toy's x", [&] { showProperties(0); return toyBox(session.toy(0), &editor::Toy::xEdit); },
         L"2.5", L"1e9", L"2.50", "x"},
        {"a clock's duration",
         [&] {
             showProperties(0);
             // The clock is made as a subtoy of a new blocker. Each round creates a fresh blocker
             // and clock.
             const s32 blocker = editor::toyManager->createToy("blocker", -1, nullptr);
             editor::Toy* clock = editor::toyManager->findById(editor::toyManager->createToy("clock", blocker, nullptr));
             return toyBox(clock, &editor::Toy::durationEdit);
         },
         L"12", L"0", L"12", "duration"},
        {"a balloon's start", [&] { return itemBox(L"balloon", 3201); }, L"30", L"90000", L"30", "start"},
        {"an area's width", [&] { return itemBox(L"area", 3202); }, L"12.5", L"-3", L"12.50", "width"},
        {"a land's x", [&] { return itemBox(L"land", 3502); }, L"-25.5", L"1e30", L"-25.50", "x"},
    };
    // The three ways a box is left: the focus moves away, Enter is pressed, or the level is saved.
    enum Leave { FocusElsewhere, Enter, Save };
    for (const Case& c : cases) {
        // Each case runs once per way of leaving. show() is called anew each round, so scene items
        // and clocks are created again.
        for (Leave leave : {FocusElsewhere, Enter, Save}) {
            SCOPED_TRACE(testing::Message() << c.what << ", left by " << leave);
            const Shown shown = c.show();
            ASSERT_NE(shown.box, nullptr);
            guiEnvironment->setFocus(shown.box);
            type(shown.box, c.taken);
            // A text kept stays as typed when left.
            session.key(KEY_RETURN);
            EXPECT_STREQ(shown.box->getText(), c.taken);
            // A refused text such as "1e9" leaves the owner's value at what was taken before,
            // "2.5" here.
            type(shown.box, c.refused);
            ASSERT_TRUE(shown.box->isOverrideColorEnabled());
            // The recorder is not cleared between rounds, so only messages after this count are
            // this round's.
            const size_t toldBefore = session.informations().size();
            if (leave == FocusElsewhere)
                guiEnvironment->setFocus(nullptr);
            else if (leave == Enter)
                session.key(KEY_RETURN);
            else
                ASSERT_TRUE(editor::stateManager->saveLevel(scratch.file("saved.xml")));
            // The kept value is shown in the owner's format: "2.5" typed becomes "2.50", while a
            // duration of "12" stays "12".
            EXPECT_STREQ(shown.box->getText(), c.kept);
            EXPECT_FALSE(shown.box->isOverrideColorEnabled());
            const std::vector<std::wstring> told = session.informations();
            // Leaving by focus or Enter adds no message; only a save reports a refused box.
            if (leave != Save) {
                EXPECT_EQ(told.size(), toldBefore);
                continue;
            }
            ASSERT_EQ(told.size(), toldBefore + 1);
            // For the balloon this reads: id, " balloon: start 30 (its box showed \"90000\")". It
            // is searched after a newline, so it must start a line of the message.
            const std::wstring line = shown.owner + L": " + editor::widenText(c.name) + L" " + c.kept +
                                      L" (its box showed \"" + c.refused + L"\")";
            EXPECT_NE(told.back().find(L"\n" + line), std::wstring::npos) << editor::narrowText(told.back().c_str());
            // Drops the focus given to the box before typing, so the next round starts with none.
            guiEnvironment->setFocus(nullptr);
        }
    }
}

// A save tells of a box only while it shows text the author typed and its
// owner refused: not of the background's disabled file name, which keeps
// the skin's text colour to be read, even when that colour is the refused
// red; nor of a box given a colour of its own.
TEST_F(EditorGui, ASaveTellsOfABoxOnlyWhileItShowsTypedTextInTheRefusedColour)
{
    session.menu(editor::ListSceneItemsId);
    const s32 land = editor::sceneItemManager->createItem(nullptr, L"land");
    const s32 sky = editor::sceneItemManager->createItem(nullptr, L"background");
    // Selecting the land again brings back its panel, whose x box is then found by id.
    auto landX = [&] {
        editor::sceneItemManager->selectItem(land);
        return static_cast<gui::IGUIEditBox*>(session.element(3502));
    };
    gui::IGUISkin* skin = guiEnvironment->getSkin();
    // Remembered so that the skin can be restored after each case, since the second case changes
    // it.
    const video::SColor skinText = skin->getColor(gui::EGDC_BUTTON_TEXT);
    gui::IGUIEditBox* x = landX();
    // A refused value teaches the test which override colour marks refusal. It must differ from
    // the skin's text colour, or the second case would not tell the two apart.
    type(x, L"1e30");
    const video::SColor refusedRed = x->getOverrideColor();
    ASSERT_NE(refusedRed, skinText);

    const struct Case {
        const char* what;
        std::function<void()> show;
        bool told;
    } cases[] = {
        {"a land's x holding a number the level cannot hold", [&] { type(landX(), L"1e30"); }, true},
        {"the background's file name, the skin's text in the refused red",
         [&] {
             // The disabled file name box then shows the refused red through the skin alone,
             // without an override colour.
             skin->setColor(gui::EGDC_BUTTON_TEXT, refusedRed);
             editor::sceneItemManager->selectItem(sky);
         },
         false},
        {"a land's x given a colour of its own", [&] { landX()->setOverrideColor(skinText); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only this case's messages are then read.
        session.recorder->shown.clear();
        c.show();
        ASSERT_TRUE(editor::stateManager->saveLevel(scratch.file("saved.xml")));
        // The skin is restored right after the save, before any check can stop the loop.
        skin->setColor(gui::EGDC_BUTTON_TEXT, skinText);
        const std::vector<std::wstring> told = session.informations();
        // Only a last information message carrying the kept-values header counts as told.
        const bool toldOfKept = !told.empty() && told.back().find(L"The values kept") != std::wstring::npos;
        EXPECT_EQ(toldOfKept, c.told) << (told.empty() ? "" : editor::narrowText(told.back().c_str()));
        // -1 deselects, so the next case opens its panel from no selection.
        editor::sceneItemManager->selectItem(-1);
    }
}

// What the author sees of a level is what is saved, or the author is told:
// a box showing what its toy refused, a toy the game does not make (with
// the subtoys inside it), and a level the game does not start. A box that
// shows what was kept, as the background's file name does, is nothing to
// tell.
TEST_F(EditorGui, WhatASaveWritesIsWhatThePanelsShowOrTheAuthorIsTold)
{
    // Written in its saved form, so the same text can be looked for in the saved file.
    const char* const sky = "<background file=\"Data/Texture/sky-two.png\" />";
    // saved and notSaved are texts that must, or must not, appear in the written file.
    const struct Case {
        const char* what;
        const char* toys;   // the level's toys, the first on line 2
        std::vector<const wchar_t*> typedDuration;   // into the clock's box, in turn, the box not left
        const char* sceneShown;   // the level's one scene item, its panel open at the save; null: none
        const char* opened; // in the message of the open; null: none
        const char* told;   // in the message of the save, "{clock}" naming the clock; null: none
        std::vector<const char*> saved, notSaved;
    } cases[] = {
        {"a clock's box showing what the level cannot hold", "<collector/>\n<blocker><clock/></blocker>\n",
         {L"500", L"5000"}, nullptr, nullptr,
         "Saved.\nThe values kept were saved, not the text their boxes showed:\n"
         "{clock}: duration 500 (its box showed \"5000\")",
         {"<clock x=\"0.00\" y=\"0.00\" z=\"0.00\" duration=\"500\" />"}, {"5000"}},
        {"a vertical trap with its detector", "<collector/>\n<trap orientation=\"vertical\"><detector/></trap>\n", {},
         nullptr,
         "\n<trap>: the game makes no trap of an orientation other than left or right; it is left out of the level "
         "with its detector and will be missing from the saved file (line 3)\n",
         nullptr, {"<collector"}, {"trap", "detector"}},
        {"a trap holding clocks and a switch",
         "<collector/>\n<trap orientation=\"up\"><clock/><switch/><clock/></trap>\n", {}, nullptr,
         "it is left out of the level with its 2 clocks and its switch and will be missing from the saved file (line 3)",
         nullptr, {"<collector"}, {"trap", "clock", "switch"}},
        {"a pinpoint with an empty orientation", "<collector/>\n<funnel/>\n<pinpoint orientation=\"\"/>\n", {}, nullptr,
         "\n<pinpoint>: the game makes no pinpoint of an orientation other than left or right; it is left out of "
         "the level and will be missing from the saved file (line 4)",
         nullptr, {"<funnel"}, {"pinpoint"}},
        {"a level without a collector", "<funnel/>\n", {}, nullptr, nullptr,
         "Saved.\nThe game plays this level only once it has a collector.", {"<funnel"}, {"collector"}},
        {"a level the game plays as saved", "<collector/>\n<funnel/>\n", {}, nullptr, nullptr, nullptr,
         {"<collector", "<funnel"}, {}},
        {"the background's panel open, nothing changed", "<collector/>\n<funnel/>\n", {}, sky, nullptr, nullptr,
         {sky, "<funnel"}, {}},
        {"a clock's box showing what the level cannot hold, the background's panel open",
         "<collector/>\n<blocker><clock/></blocker>\n", {L"500", L"5000"}, sky, nullptr,
         "Saved.\nThe values kept were saved, not the text their boxes showed:\n"
         "{clock}: duration 500 (its box showed \"5000\")",
         {sky, "duration=\"500\""}, {"5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sees only its own messages.
        session.recorder->shown.clear();
        const std::string scene = c.sceneShown ? std::string("<scene>") + c.sceneShown + "</scene>" : "";
        writeFile(scratch.file("in.xml"), "<level>" + scene + "<toys>\n" + c.toys + "</toys></level>\n");
        ASSERT_TRUE(editor::stateManager->loadLevel(scratch.file("in.xml")));
        // With a scene item, its list is opened and the item selected, so its panel is open during
        // the save.
        if (c.sceneShown) {
            ASSERT_EQ(editor::sceneItemManager->items.size(), 1u);
            session.menu(editor::ListSceneItemsId);
            ASSERT_TRUE(editor::sceneItemManager->selectItem(editor::sceneItemManager->items.front()->id));
            ASSERT_TRUE(editor::sceneItemManager->selected->panelShown);
        }
        // Error messages here come from opening the level.
        const std::vector<std::wstring> errors = session.errors();
        if (c.opened) {
            ASSERT_EQ(errors.size(), 1u);
            // The "\n" added at the end lets an expected text that ends in a newline, as the
            // vertical trap's does, match the message's last line.
            const std::string message = editor::narrowText((errors[0] + L"\n").c_str());
            EXPECT_NE(message.find(c.opened), std::string::npos) << message;
        } else {
            // gtest builds the text after << only when the expectation fails, so errors.at(0) is
            // read only when there is an error.
            EXPECT_TRUE(errors.empty()) << editor::narrowText(errors.at(0).c_str());
        }

        std::string told = c.told ? c.told : "";
        editor::Toy* clock = nullptr;
        // The last clock found is used; no case has more than one.
        for (editor::Toy* toy : editor::toyManager->toys)
            if (toy->type == editor::EditorClock)
                clock = toy;
        if (!c.typedDuration.empty()) {
            ASSERT_NE(clock, nullptr);
            session.menu(editor::ListToysId);
            // Properties is pressed before the clock is selected; the panel then follows the
            // selection to the clock.
            session.button(editor::ToyPropertiesId);
            editor::toyManager->selectToy(clock->id);
            for (const wchar_t* text : c.typedDuration)
                type(clock->durationEdit, text);
            ASSERT_STREQ(clock->durationEdit->getText(), c.typedDuration.back());
            // "500" was taken and "5000" refused, so the box is marked and the duration stays 500.
            EXPECT_TRUE(clock->durationEdit->isOverrideColorEnabled());
            EXPECT_EQ(clock->duration, 500.f);
            // Seven is the length of "{clock}". It becomes the clock's id and " clock", e.g. "7
            // clock" for id 7.
            told.replace(told.find("{clock}"), 7, std::to_string(clock->id) + " clock");
        }
        const std::string path = scratch.file("saved.xml");
        ASSERT_TRUE(editor::stateManager->saveLevel(path));
        const std::vector<std::wstring> informations = session.informations();
        if (c.told) {
            // A told case expects exactly one message, equal to the whole expected text.
            ASSERT_EQ(informations.size(), 1u);
            EXPECT_EQ(editor::narrowText(informations[0].c_str()), told);
        } else {
            EXPECT_TRUE(informations.empty()) << editor::narrowText(informations.at(0).c_str());
        }
        // After the save, the box that showed "5000" must show "500", the value written.
        if (clock && clock->durationEdit) {
            EXPECT_STREQ(clock->durationEdit->getText(), L"500") << "the box shows what was saved";
        }
        // Plain substring checks on the written file.
        const std::string saved = readFile(path);
        for (const char* text : c.saved)
            EXPECT_NE(saved.find(text), std::string::npos) << text << " in\n" << saved;
        for (const char* text : c.notSaved)
            EXPECT_EQ(saved.find(text), std::string::npos) << text << " in\n" << saved;
    }
}

TEST_F(EditorGui, CollectorSlotsOfferWhiteAndTheDistributorEveryCountTheGameAccepts)
{
    editor::Toy* collector = showProperties(2);
    // Seven colour entries; combos[0] is the first slot, which the level set to white.
    ASSERT_EQ(collector->combos[0]->getItemCount(), 7u);
    EXPECT_EQ(collector->combos[0]->getSelected(), 5) << "white shows as white";
    EXPECT_STREQ(collector->combos[0]->getItem(5), L"white");
    choose(collector->combos[3], 5);
    choose(collector->combos[1], 6);
    // Each slot holds the index of the entry chosen.
    EXPECT_EQ(collector->slots[3], 5);
    EXPECT_EQ(collector->slots[1], 6);

    // A collector without a colour would be left out by the game: saving says so.
    for (gui::IGUIComboBox* combo : collector->combos)
        choose(combo, 6);
    ASSERT_TRUE(editor::stateManager->saveLevel(scratch.file("saved.xml")));
    ASSERT_EQ(session.informations().size(), 1u);
    EXPECT_NE(session.informations()[0].find(L"collector: none of its slots has a colour"), std::wstring::npos);

    editor::Toy* distributor = showProperties(3);
    // 101 entries, where an entry's index is its ball count: entry 1 reads "1", and choosing 100
    // gives 100 balls.
    ASSERT_EQ(distributor->combos[0]->getItemCount(), 101u);
    EXPECT_STREQ(distributor->combos[0]->getItem(1), L"1");
    EXPECT_EQ(distributor->combos[0]->getSelected(), 1);
    choose(distributor->combos[0], 100);
    EXPECT_EQ(distributor->ballCount, 100);
    // Showing the distributor's panel closed the collector's.
    EXPECT_EQ(collector->panelShown, 0) << "the panel went with the selection";
}

TEST_F(EditorGui, NewOpenAndExitAskBeforeUnsavedWorkGoes)
{
    enum Command { New, Open, Exit };
    // 3 commands times 3 answers, each round on a freshly loaded level with its fakes cleared.
    for (Command command : {New, Open, Exit}) {
        for (editor::Answer answer : {editor::Answer::Cancel, editor::Answer::No, editor::Answer::Yes}) {
            SCOPED_TRACE(testing::Message() << "command " << command << ", answer " << static_cast<int>(answer));
            ASSERT_TRUE(editor::stateManager->loadLevel(scratch.file("level.xml")));
            session.recorder->questions.clear();
            session.dialog->opened.clear();
            session.dialog->saved.clear();
            const std::string savedPath = scratch.file("saved.xml");
            // The same path is queued twice, so a command that wants a file after a Yes save still
            // gets one.
            session.dialog->paths = {savedPath, savedPath};
            // Removed so that access() afterwards shows whether this round wrote it.
            std::remove(savedPath.c_str());
            // Moving a toy is what makes the level unsaved.
            session.toy(0)->setPosition(core::vector3df(5, 5, 0));
            ASSERT_TRUE(editor::stateManager->hasUnsavedChanges());

            session.menu(command == New ? editor::NewLevelId : command == Open ? editor::OpenLevelId : editor::ExitId);
            ASSERT_EQ(session.recorder->questions, std::vector<std::wstring>{L"Save changes?"});
            EXPECT_EQ(session.toyCount(), 4) << "nothing happens before the answer";
            // The answer is given straight to the state manager, as if the question had been
            // answered.
            editor::stateManager->onAnswer(answer);

            const bool saved = answer == editor::Answer::Yes;
            // The file exists and one save dialog was seen exactly when the answer was Yes.
            EXPECT_EQ(access(savedPath.c_str(), R_OK) == 0, saved);
            EXPECT_EQ(session.dialog->saved.size(), saved ? 1u : 0u);
            // Cancel leaves the level as it was and opens no dialog.
            if (answer == editor::Answer::Cancel) {
                EXPECT_EQ(session.toyCount(), 4);
                EXPECT_TRUE(session.dialog->opened.empty());
                continue;
            }
            // New empties the level; Open shows a dialog asking for .xml files; Exit is not
            // checked further.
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
    // Straight after loading, nothing is unsaved, so New asks nothing.
    session.menu(editor::NewLevelId);
    EXPECT_TRUE(session.recorder->questions.empty());
    EXPECT_EQ(session.toyCount(), 0);
    editor::toyManager->createToy("funnel", -1, nullptr);
    // Save takes this path from the fake dialog; after it, New again asks nothing.
    session.dialog->paths = {scratch.file("new.xml")};
    session.menu(editor::SaveLevelId);
    session.menu(editor::NewLevelId);
    EXPECT_TRUE(session.recorder->questions.empty());
}

TEST_F(EditorGui, ImportDialogsSayWhatIsMissing)
{
    session.menu(editor::ListToysId);
    // Import subtoy without a selected toy only informs and opens no window.
    session.button(editor::ImportSubtoyId);
    EXPECT_EQ(session.informations(), std::vector<std::wstring>{L"Please select parent toy"});
    EXPECT_EQ(editor::editorGui->importWindow, nullptr);
    session.button(editor::DeleteToyId);
    session.button(editor::ImportToyId);
    ASSERT_NE(editor::editorGui->importWindow, nullptr);
    // The import window lists 18 toy kinds.
    EXPECT_EQ(editor::editorGui->importList->getItemCount(), 18u);
    session.button(editor::ImportId);
    // Import with no entry selected adds "Please select toy". Two such lines have come from the
    // clicks since the first message.
    EXPECT_EQ(session.informations(),
              (std::vector<std::wstring>{L"Please select parent toy", L"Please select toy", L"Please select toy"}));
    editor::editorGui->importList->setSelected(6);   // funnel
    ASSERT_STREQ(editor::editorGui->importList->getListItem(6), L"funnel");
    // Importing the funnel adds a fifth toy, closes the window, and refreshes the toy list.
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
    // A 100 by 100 window is centred on the funnel's screen point, so the click falls on the
    // window.
    window->setRelativePosition(core::recti(at.X - 50, at.Y - 50, at.X + 50, at.Y + 50));
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    session.mouse(EMIE_LMOUSE_LEFT_UP, at.X, at.Y);
    EXPECT_EQ(editor::toyManager->selected, nullptr);

    // The close box: the window goes while the pointer stays where it was.
    session.guiEvent(gui::EGET_ELEMENT_CLOSED, window);
    window->remove();
    // A press alone now selects the funnel under the pointer.
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    EXPECT_EQ(editor::toyManager->selected, funnel);
}

TEST_F(EditorGui, DraggingMovesTheToyOnThePlaneAndItsPanelFollows)
{
    editor::Toy* funnel = showProperties(0);
    // z 2.5 puts the funnel off the plane that dragging moves toys on.
    funnel->setPosition(core::vector3df(1, 2, 2.5f));
    const core::position2di at = onScreen(funnel);
    // Nothing of the GUI over the toy.
    editor::editorGui->listToysWindow->setRelativePosition(core::recti(900, 600, 1000, 700));
    editor::editorGui->propertiesWindow->setRelativePosition(core::recti(700, 600, 890, 760));
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    ASSERT_EQ(editor::toyManager->selected, funnel);
    // The press selects the toy without moving it, so z is still 2.5.
    EXPECT_EQ(funnel->position.Z, 2.5f) << "a click without a move leaves the toy";
    // A 40 pixel move puts the toy on the plane (z 0) and to the right of its x of 1. The box is
    // rewritten in the two-decimal format.
    session.mouse(EMIE_MOUSE_MOVED, at.X + 40, at.Y);
    EXPECT_GT(funnel->position.X, 2.f);
    EXPECT_EQ(funnel->position.Z, 0.f);
    EXPECT_EQ(std::wstring(funnel->xEdit->getText()), editor::formatFixedW(funnel->position.X, 2));
    session.mouse(EMIE_LMOUSE_LEFT_UP, at.X + 40, at.Y);
    const f32 x = funnel->position.X;
    // After the release, further moves leave the toy where it was.
    session.mouse(EMIE_MOUSE_MOVED, at.X + 80, at.Y);
    EXPECT_EQ(funnel->position.X, x) << "the drag ended with the button";
}

TEST_F(EditorGui, TheCameraGlideLandsOnItsDestinationAfterALongPause)
{
    editor::CameraController& camera = *editor::cameraController;
    camera.zoom(1.f);
    // One long step is enough for the camera to reach its destination.
    camera.update(10000);
    EXPECT_EQ(camera.position, camera.destinationPosition);
    EXPECT_EQ(camera.position, core::vector3df(0, 15, -95));
    // Space sets the destination to (0, 15, -100); a short step only covers part of the way.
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
    // A real press and release through the engine, so the clicked element takes the focus as it
    // would for the author.
    const auto clickAt = [&](core::position2di at) {
        session.mouse(EMIE_MOUSE_MOVED, at.X, at.Y);
        session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
        session.mouse(EMIE_LMOUSE_LEFT_UP, at.X, at.Y);
    };
    const auto dialogsOpen = [] {
        int n = 0;
        // Each open modal dialog is a modal screen among the root's children.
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
    // The cases act in turn on one level. Delete removes the first toy, Import subtoy adds one
    // message, Import toy opens its dialog, and Cancel closes it. That ends with 3 toys and 1
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.lineSelected)
            editor::toyManager->selectToy(session.toy(0)->id);
        gui::IGUIElement* button = session.element(c.id);
        ASSERT_NE(button, nullptr);
        clickAt(button->getAbsolutePosition().getCenter());
        const auto clicked = shown();
        // An odd destination makes it visible when the keys reach the editor, which resets it to
        // (0, 15, -100).
        editor::cameraController->destinationPosition = core::vector3df(30, 40, -50);
        // Three rounds of Space and Enter, with their characters, as a keyboard sends them.
        for (int i = 0; i < 3; ++i) {
            session.key(KEY_SPACE, false, L' ');
            session.key(KEY_RETURN, false, L'\r');
        }
        EXPECT_EQ(clicked, shown()) << "toys, messages and dialogs as after the click";
        // The camera check holds only with no dialog open; with the import dialog open, it is
        // skipped.
        if (dialogsOpen() == 0) {
            EXPECT_EQ(editor::cameraController->destinationPosition, core::vector3df(0, 15, -100));
        }
    }
    EXPECT_EQ(session.toyCount(), 3);
    EXPECT_EQ(session.informations().size(), 1u);

    // A space typed into a box is the box's.
    editor::Toy* toy = showProperties(0);
    // Clicking the box gives it the focus, so Space becomes a character in its text.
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
    // The click opens the combo's list, which takes the focus. A click 10 by 4 pixels into the
    // list's top left corner picks its first entry and gives the focus back to the combo.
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
    // A press on the toy starts a drag of it.
    session.mouse(EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
    ASSERT_EQ(editor::toyDragger->toy, funnel);
    session.key(KEY_DELETE);
    // Deleting the toy clears the dragger's toy and its active flag, so the move afterwards
    // touches no deleted toy.
    EXPECT_EQ(editor::toyDragger->toy, nullptr);
    EXPECT_EQ(editor::toyDragger->active, 0);
    session.mouse(EMIE_MOUSE_MOVED, at.X + 10, at.Y);
    EXPECT_EQ(session.toyCount(), 3);
}

// Only the short track's mesh exists in this working folder.
class MissingMeshes : public ::testing::Test {
protected:
    // The working folder at start is taken as the repository holding Data/Mesh. A Data/Mesh folder
    // is made in the scratch folder, holding only a link to the short track's mesh. The working
    // folder then moves there. The session is created on the heap and only after the move, since a
    // member object would be built before this body runs.
    MissingMeshes() : repository(std::filesystem::current_path())
    {
        std::filesystem::create_directories(scratch.file("Data/Mesh"));
        std::filesystem::create_symlink(repository / "Data/Mesh/track_short.x", scratch.file("Data/Mesh/track_short.x"));
        std::filesystem::current_path(scratch.path);
        session = new EditorSession();
    }
    // The session goes first, while the working folder is still the scratch one, and the folder is
    // then set back. The scratch folder itself is removed after this body, as members are
    // destroyed.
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
    // A negative id means nothing was made.
    ASSERT_GE(editor::toyManager->createToy("track", -1, nullptr), 0);
    EXPECT_LT(editor::toyManager->createToy("funnel", -1, nullptr), 0) << "a missing mesh makes nothing";
    editor::Toy* track = session->toy(0);
    session->menu(editor::ListToysId);
    editor::toyManager->selectToy(track->id);
    session->button(editor::ToyPropertiesId);
    gui::IGUIComboBox* shapes = track->combo(2204);
    ASSERT_NE(shapes, nullptr);
    // Shape entry 5 needs a mesh that is missing, so the rebuild leaves the track without a node.
    shapes->setSelected(5);
    session->guiEvent(gui::EGET_COMBO_BOX_CHANGED, shapes);
    EXPECT_EQ(track->node, nullptr);

    // Right moves it 0.5 and Shift+Up 2.5, taking the track from the origin to (0.5, 2.5, 0). The
    // drag at the screen's centre moves nothing. The chosen shape is still written to the level
    // text.
    session->key(KEY_RIGHT);
    session->key(KEY_UP, true);
    session->mouse(EMIE_LMOUSE_PRESSED_DOWN, 512, 384);
    session->mouse(EMIE_MOUSE_MOVED, 520, 384);
    session->frame();
    EXPECT_EQ(track->position, core::vector3df(0.5f, 2.5f, 0));
    EXPECT_NE(editor::levelText().find("type=\"spiralback\""), std::string::npos);
    EXPECT_EQ(editor::toyManager->selected, nullptr) << "a toy without nodes cannot be picked";

    // The click cleared the selection and the panel went with it, so the combo is looked up again.
    editor::toyManager->selectToy(track->id);
    shapes = track->combo(2204);
    ASSERT_NE(shapes, nullptr);
    // Entry 0 uses the mesh that exists, so the node is rebuilt with the toy's position, its id,
    // and bounding box debug drawing.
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
    // The fake dialog is deleted here and its pointer in the session cleared; the engine's own
    // file dialog takes its place.
    delete editor::fileDialog;
    session.dialog = nullptr;
    editor::fileDialog = new tolvar::GuiFileDialog(guiEnvironment);

    // The new session holds no level with unsaved work, so Open goes straight to the dialog, whose
    // name box has the focus.
    session.menu(editor::OpenLevelId);
    auto* name = static_cast<gui::IGUIEditBox*>(session.element(tolvar::FileDialogNameBoxId));
    ASSERT_NE(name, nullptr);
    // A typed path keeps its spaces.
    session.key(KEY_KEY_A, false, L'a');
    session.key(KEY_SPACE, false, L' ');
    session.key(KEY_KEY_B, false, L'b');
    EXPECT_STREQ(name->getText(), L"a b");
    // The scratch path is ASCII, so widening char by char gives it.
    name->setText(std::wstring(scratch.path.begin(), scratch.path.end()).append(L"/a.xml").c_str());
    ASSERT_EQ(guiEnvironment->getFocus(), name);
    // Enter in the name box opens the file: 2 toys. The dialog closes and leaves nothing with the
    // focus.
    session.key(KEY_RETURN, false, L'\r');
    EXPECT_EQ(session.toyCount(), 2);
    EXPECT_FALSE(editor::fileDialog->isOpen());
    EXPECT_EQ(guiEnvironment->getFocus(), nullptr);

    session.menu(editor::LevelPropertiesId);
    ASSERT_NE(editor::editorGui->levelPropertyWindow, nullptr);
    // setFocus returns true only when the window may take the focus.
    EXPECT_TRUE(guiEnvironment->setFocus(editor::editorGui->levelPropertyWindow));
}

}  // namespace
