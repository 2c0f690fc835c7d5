// The toys' panels and subtoys as the author uses them, headless: each
// setting shows the meshes of the game for it and a rebuild keeps the toy,
// subtoys go only where they are saved, and a clock takes only durations
// the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include "EditorSession.h"
#include "editor/app/EditorGlobals.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LevelFile.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"

using namespace irr;

namespace {

std::string lower(std::string text)
{
    // Each character goes through unsigned char before tolower, because passing a negative char
    // value to tolower is undefined.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The file name a node's mesh was loaded from, in lower case.
std::string meshOf(scene::IAnimatedMeshSceneNode* node)
{
    // A missing node gives "none", which is how the cases expect a toy with no add node to show.
    if (!node)
        return "none";
    // The name is looked up in the global scene manager's mesh cache by the mesh the node
    // currently shows, so this reflects any rebuild.
    const io::path name = sceneManager->getMeshCache()->getMeshName(node->getMesh()).getPath();
    const std::string path = lower(name.c_str());
    // Only the part after the last '/' is kept; with no slash, find_last_of gives npos and npos +
    // 1 wraps to 0, so the whole lower-cased path is returned.
    return path.substr(path.find_last_of('/') + 1);
}

// Finds the list line whose leading number is the id: wcstol reads "12 (5) gate at ..." as 12. It
// returns an empty string when no line matches, so a later find on it fails.
std::wstring lineOf(gui::IGUIListBox* list, s32 id)
{
    for (u32 i = 0; i < list->getItemCount(); ++i)
        if (std::wcstol(list->getListItem(i), nullptr, 10) == id)
            return list->getListItem(i);
    return L"";
}

// Each test gets a fresh EditorSession, and the helpers drive the editor through the same GUI
// events a user's clicks and typing would send.
class ToyPanels : public ::testing::Test {
protected:
    // A failed creation is reported with the element name, but the lookup result is still
    // returned, so callers that need the toy assert it is not null.
    editor::Toy* make(const char* element, s32 parentId = -1)
    {
        const s32 id = editor::toyManager->createToy(element, parentId, nullptr);
        EXPECT_GE(id, 0) << element;
        return editor::toyManager->findById(id);
    }

    // Selects the toy with its "Properties" window open.
    void show(editor::Toy* toy)
    {
        // The list and its Properties window are opened before the selection, so selecting the toy
        // finds the window open and shows the panel.
        session.menu(editor::ListToysId);
        session.button(editor::ToyPropertiesId);
        editor::toyManager->selectToy(toy->id);
        ASSERT_TRUE(toy->panelShown);
    }

    void choose(editor::Toy* toy, s32 comboId, s32 index)
    {
        // The combo box is fetched from the toy by its id; a toy without that setting fails here,
        // naming the id.
        gui::IGUIComboBox* combo = toy->combo(comboId);
        ASSERT_NE(combo, nullptr) << comboId;
        // The selection is changed and then the changed event is sent explicitly, since the editor
        // reacts to the event rather than to the selection itself.
        combo->setSelected(index);
        session.guiEvent(gui::EGET_COMBO_BOX_CHANGED, combo);
    }

    void type(gui::IGUIEditBox* box, const wchar_t* text)
    {
        // As with the combo box, the text is set first and the change is then announced as an
        // event.
        box->setText(text);
        session.guiEvent(gui::EGET_EDITBOX_CHANGED, box);
    }

    // Picks the line of the toy in "List toys", as a click does.
    void pickLine(const editor::Toy* toy)
    {
        gui::IGUIListBox* list = editor::editorGui->toyList;
        // Every line whose leading number matches is selected. The event is sent even when none
        // matched.
        for (u32 i = 0; i < list->getItemCount(); ++i)
            if (std::wcstol(list->getListItem(i), nullptr, 10) == toy->id)
                list->setSelected(static_cast<s32>(i));
        session.guiEvent(gui::EGET_LISTBOX_CHANGED, list);
    }

    std::vector<std::wstring> importItems() const
    {
        std::vector<std::wstring> items;
        gui::IGUIListBox* list = editor::editorGui->importList;
        // The list is checked on each pass, so this gives an empty vector while no import window
        // exists.
        for (u32 i = 0; list && i < list->getItemCount(); ++i)
            items.push_back(list->getListItem(i));
        return items;
    }

    EditorSession session;
};

TEST_F(ToyPanels, EachSettingShowsTheGamesMeshesAndARebuildKeepsTheToyItsPlaceAndItsBox)
{
    // Each choice is a combo id and the index picked in it, applied in order.
    struct Choose {
        s32 combo, index;
    };
    // main and add are the expected mesh file names, "none" meaning no add node; turned means the
    // main node is rotated 180 degrees about Y.
    const struct Case {
        const char* element;
        std::vector<Choose> choices;
        const char* main;
        const char* add;
        bool turned;
    } cases[] = {
        {"troy", {}, "troy_mirror.x", "troy_add.x", false},
        {"troy", {{2203, 1}}, "troy.x", "troy_add.x", false},
        {"trap", {{2203, 1}}, "trap_mirror.x", "trap_mirror_add.x", false},
        {"blocker", {{2203, 1}}, "blocker_mirror.x", "blocker_mirror_add.x", false},
        {"pinpoint", {{2203, 1}}, "pinpoint_mirror.x", "pinpoint_mirror_add.x", false},
        {"destroyer", {{2203, 1}}, "destroyer_mirror.x", "none", false},
        {"rounder", {{2703, 1}}, "rounder.x", "rounder_add.x", false},
        {"track", {{2204, 5}}, "spiral_big.x", "none", false},
        {"track", {{2204, 7}, {2203, 1}}, "track_row_short.x", "none", true},
        {"join", {{2204, 2}, {2203, 1}}, "join_edge_mirror.x", "none", false},
        {"join", {{2204, 1}, {2203, 1}}, "join_back.x", "none", true},
        {"mill", {{2203, 1}}, "mill.x", "mill_add.x", false},
        {"mill", {{2203, 1}, {2204, 1}}, "mill_mirror.x", "mill_mirror_add.x", false},
        {"separator", {{2203, 1}}, "sepblock.x", "sepblock_add.x", false},
        {"detector", {}, "detector.x", "none", false},
        {"detector", {{4103, 1}}, "detector_vert.x", "none", false},
        {"clone", {}, "clone.x", "clone_add.x", false},
        {"teleport", {}, "teleport_out.x", "none", false},
        {"gate", {}, "teleport_in.x", "none", false},
    };
    // Every case is made as a subtoy of this one teleport, which is what lets the gate case be
    // created at all.
    editor::Toy* holder = make("teleport");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element + std::string(" ") + c.main);
        editor::Toy* toy = make(c.element, holder->id);
        ASSERT_NE(toy, nullptr);
        // The position is set before any choice, so a rebuilt node must carry over (3, -4, 0) to
        // pass.
        toy->setPosition(core::vector3df(3, -4, 0));
        show(toy);
        // The first node is kept only so the rounder case can show its choice did not rebuild the
        // node.
        const scene::ISceneNode* before = toy->node;
        for (const Choose& choice : c.choices)
            choose(toy, choice.combo, choice.index);
        ASSERT_NE(toy->node, nullptr);
        EXPECT_EQ(meshOf(toy->node), c.main);
        EXPECT_EQ(meshOf(toy->addNode), c.add);
        EXPECT_EQ(toy->node->getRotation().Y, c.turned ? 180.f : 0.f);
        // The node and any add node carry the toy's id, so the list and selection still find the
        // toy after a rebuild.
        EXPECT_EQ(toy->node->getID(), toy->id);
        EXPECT_EQ(toy->node->getPosition(), core::vector3df(3, -4, 0));
        EXPECT_EQ(toy->node->isDebugDataVisible(), scene::EDS_BBOX) << "the selected toy shows its box";
        if (toy->addNode) {
            EXPECT_EQ(toy->addNode->getID(), toy->id);
        }
        if (c.element == std::string("rounder")) {
            EXPECT_EQ(toy->node, before) << "the rounder's orientation is only its turning direction";
        }
        // Rebuilding must leave the toy selected with its panel still open.
        EXPECT_EQ(editor::toyManager->selected, toy);
        EXPECT_TRUE(toy->panelShown);
    }
}

TEST_F(ToyPanels, SubtoysGoOnlyWhereTheyAreSavedAndAGateOnlyIntoATeleport)
{
    editor::Toy* funnel = make("funnel");
    editor::Toy* teleport = make("teleport");
    editor::Toy* mag = make("mag");
    session.menu(editor::ListToysId);
    // The same refusal text is used both for a toy that saves no subtoys and for a subtoy.
    const std::wstring refused = L"Please select parent toy";

    pickLine(funnel);
    session.button(editor::ImportSubtoyId);
    // A refused import shows exactly one information and opens no import window.
    EXPECT_EQ(session.informations(), std::vector<std::wstring>{refused}) << "a funnel saves no subtoys";
    EXPECT_EQ(editor::editorGui->importWindow, nullptr);

    pickLine(mag);
    session.button(editor::ImportSubtoyId);
    EXPECT_EQ(importItems(), (std::vector<std::wstring>{L"clock", L"detector", L"switch"}));
    // The window is cancelled so the next import starts with a fresh list.
    session.button(editor::CancelImportId);

    pickLine(teleport);
    session.button(editor::ImportSubtoyId);
    ASSERT_EQ(importItems(), (std::vector<std::wstring>{L"clock", L"detector", L"gate", L"switch"}));
    // Index 2 is "gate" in the teleport's list checked just above.
    editor::editorGui->importList->setSelected(2);
    session.button(editor::ImportId);
    ASSERT_EQ(teleport->children.size(), 1u);
    editor::Toy* gate = teleport->children[0];
    EXPECT_EQ(gate->parent, teleport);

    // Listed right under its teleport, with where it stands.
    gui::IGUIListBox* list = editor::editorGui->toyList;
    // Four lines: funnel, teleport, gate, mag. The gate sits at index 2, right after its teleport,
    // and its line reads "id (parent id) name at x, y".
    ASSERT_EQ(list->getItemCount(), 4u);
    EXPECT_EQ(std::wcstol(list->getListItem(2), nullptr, 10), gate->id);
    EXPECT_EQ(lineOf(list, gate->id),
              std::to_wstring(gate->id) + L" (" + std::to_wstring(teleport->id) + L") gate at 0.00, 0.00");

    // A subtoy is no parent: a clock under the gate would never be saved.
    pickLine(gate);
    session.button(editor::ImportSubtoyId);
    EXPECT_EQ(session.informations(), (std::vector<std::wstring>{refused, refused}));
    EXPECT_EQ(editor::editorGui->importWindow, nullptr);
    // createToy refuses a clock under a subtoy, under a funnel and with no parent (-1), returning
    // a negative id each time.
    EXPECT_LT(editor::toyManager->createToy("clock", gate->id, nullptr), 0);
    EXPECT_LT(editor::toyManager->createToy("clock", funnel->id, nullptr), 0);
    EXPECT_LT(editor::toyManager->createToy("clock", -1, nullptr), 0);

    EXPECT_NE(editor::levelText().find("<gate x=\"0.00\" y=\"0.00\" z=\"0.00\" />"), std::string::npos);
    pickLine(teleport);
    // Deleting the teleport takes the gate with it, leaving the funnel and the mag.
    session.key(KEY_DELETE);
    EXPECT_EQ(session.toyCount(), 2) << "the gate went with its teleport";
    EXPECT_EQ(list->getItemCount(), 2u);
}

TEST_F(ToyPanels, AHolderLeavesItsSubtoysBehindAndThePanelAndTheListShowWhereTheyAre)
{
    editor::Toy* mag = make("mag");
    editor::Toy* clock = make("clock", mag->id);
    clock->setPosition(core::vector3df(3, 4, 0));
    show(mag);
    ASSERT_NE(mag->subtoysText, nullptr);
    // The holder moves after the clock is placed, and refreshPanel is called so the panel text is
    // rebuilt from the current state.
    mag->setPosition(core::vector3df(-20, 0, 0));
    mag->refreshPanel();
    const std::wstring shown = mag->subtoysText->getText();
    EXPECT_NE(shown.find(std::to_wstring(clock->id) + L" clock at 3.00, 4.00"), std::wstring::npos);
    // A subtoy's position is its own, not relative to its holder, so moving the mag to -20 leaves
    // the clock at (3, 4).
    EXPECT_EQ(clock->position, core::vector3df(3, 4, 0));

    editor::toyManager->selectToy(clock->id);
    // The right arrow moves the selected toy by 0.5 in x: 3.00 becomes 3.50, and its list line
    // follows.
    session.key(KEY_RIGHT);
    EXPECT_NE(lineOf(editor::editorGui->toyList, clock->id).find(L"clock at 3.50, 4.00"), std::wstring::npos);
    // A value typed into the x box reaches the list line at once, written with two decimals.
    type(clock->xEdit, L"-7.25");
    EXPECT_NE(lineOf(editor::editorGui->toyList, clock->id).find(L"clock at -7.25, 4.00"), std::wstring::npos);
}

TEST_F(ToyPanels, ASubtoyImportedIntoTheShownHolderIsListedInItsPanelAtOnce)
{
    editor::Toy* mag = make("mag");
    show(mag);
    pickLine(mag);
    ASSERT_NE(mag->subtoysText, nullptr);
    // An empty holder reads "Subtoys: none". After an import it reads "Subtoys:" followed by one
    // line per subtoy.
    EXPECT_EQ(std::wstring(mag->subtoysText->getText()), L"Subtoys: none");
    session.button(editor::ImportSubtoyId);
    ASSERT_EQ(importItems().at(0), L"clock");
    editor::editorGui->importList->setSelected(0);
    session.button(editor::ImportId);
    ASSERT_EQ(mag->children.size(), 1u);
    ASSERT_TRUE(mag->panelShown);
    // No refreshPanel is called here: the import itself updates the open panel.
    EXPECT_EQ(std::wstring(mag->subtoysText->getText()),
              L"Subtoys:\n" + std::to_wstring(mag->children[0]->id) + L" clock at 0.00, 0.00");
}

TEST_F(ToyPanels, AClockTakesOnlyTheDurationsTheGamePlays)
{
    // A clock cannot stand alone, so it is made under a blocker. Its default duration shows as
    // "5".
    editor::Toy* clock = make("clock", make("blocker")->id);
    show(clock);
    ASSERT_NE(clock->durationEdit, nullptr);
    EXPECT_STREQ(clock->durationEdit->getText(), L"5");
    const struct {
        const wchar_t* text;
        bool taken;
        f32 duration;
    } cases[] = {{L"12", true, 12},   {L"2.5", true, 2.5f}, {L"-3", false, 2.5f}, {L"-", false, 2.5f},
                 {L"0", false, 2.5f}, {L"", false, 2.5f},   {L"abc", false, 2.5f}, {L"3600", true, 3600},
                 {L"3601", false, 3600}, {L"99999999999", false, 3600}, {L"0.25", true, 0.25f}, {L"1", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        type(clock->durationEdit, c.text);
        EXPECT_EQ(clock->duration, c.duration);
        EXPECT_STREQ(clock->durationEdit->getText(), c.text) << "the box keeps what was typed";
        // The override colour is on exactly while the typed text is refused, and the box keeps the
        // refused text.
        EXPECT_EQ(clock->durationEdit->isOverrideColorEnabled(), !c.taken);
    }
    // The last case typed "1", and a whole duration is written without decimals.
    EXPECT_NE(editor::levelText().find("duration=\"1\""), std::string::npos);
    // A part of a second is written as typed, and shown so.
    type(clock->durationEdit, L"7.5");
    EXPECT_NE(editor::levelText().find("duration=\"7.5\""), std::string::npos);
    // Refreshing the panel shows "7.5" unchanged, not reformatted.
    clock->refreshPanel();
    EXPECT_STREQ(clock->durationEdit->getText(), L"7.5");
}

}  // namespace
