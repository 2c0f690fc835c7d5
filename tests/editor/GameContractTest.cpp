// The editor and the game held to one file format: every level the game
// ships, read and written back by the editor, and every file the editor
// writes, mean the same to the game's reader as what they came from: the
// same toys in the same order at the same positions, to the last bit, with
// the same kinds, orientations, colours, slots and subtoys, and the same
// scene items. A level built in the editor with one toy of every kind is
// played by the game's level runner with every toy there and every subtoy
// linked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include "EditorSession.h"
#include "EveryKind.h"
#include "common/GameProcess.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/level/NumberFormat.h"
#include "editor/gui/EditorGui.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "format/ToyMeshes.h"
#include "level/LevelFile.h"
#include "level/UserProgress.h"
#include "platform/FileList.h"

using namespace irr;

namespace {

// A number as the game holds it, to the last bit: a position written with
// more decimals than the editor writes moves when the editor saves it.
std::string exact(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string describe(const tolvar::LevelSceneItem& item)
{
    std::ostringstream s;
    if (auto* b = std::get_if<tolvar::LevelBackground>(&item))
        s << "background " << b->texture;
    else if (auto* w = std::get_if<tolvar::LevelWater>(&item))
        s << "water " << w->texture;
    else if (auto* n = std::get_if<tolvar::LevelBalloon>(&item))
        s << "balloon " << n->kind << " " << n->start << " " << n->duration << " " << exact(n->x) << " "
          << exact(n->y) << " " << n->worldToScreen << " " << n->text;
    else if (auto* a = std::get_if<tolvar::LevelArea>(&item))
        s << "area " << exact(a->width) << " " << exact(a->height);
    else if (auto* l = std::get_if<tolvar::LevelLand>(&item))
        s << "land " << exact(l->x) << " " << exact(l->y);
    else if (auto* c = std::get_if<tolvar::LevelCloud>(&item))
        s << "cloud " << c->texture;
    return s.str();
}

// Everything the reader makes of a toy but the line it stands on, which the
// editor's layout moves.
std::string describe(const tolvar::LevelToy& toy)
{
    std::ostringstream s;
    s << tolvar::toyKindOf(toy.type)->element << " at " << exact(toy.position.X) << ", " << exact(toy.position.Y)
      << ", " << exact(toy.position.Z) << " orientation " << toy.orientation << " kind " << toy.kind << " colour "
      << toy.color << " balls " << toy.ballCount << " slots";
    for (int slot : toy.slots)
        s << " " << slot;
    s << " duration " << exact(toy.duration) << " subtoys " << toy.subtoys.size() << " orientation word "
      << (toy.orientationWord ? "\"" + *toy.orientationWord + "\"" : "none");
    return s.str();
}

void expectSameToy(const tolvar::LevelToy& from, const tolvar::LevelToy& written)
{
    EXPECT_EQ(describe(written), describe(from)) << "written from line " << from.line;
    if (written.subtoys.size() != from.subtoys.size())
        return;
    for (size_t i = 0; i < from.subtoys.size(); ++i) {
        SCOPED_TRACE("subtoy " + std::to_string(i));
        expectSameToy(from.subtoys[i], written.subtoys[i]);
    }
}

void expectSameLevel(const tolvar::LevelDescription& from, const tolvar::LevelDescription& written)
{
    ASSERT_EQ(written.toys.size(), from.toys.size());
    for (size_t i = 0; i < from.toys.size(); ++i) {
        SCOPED_TRACE("toy " + std::to_string(i));
        expectSameToy(from.toys[i], written.toys[i]);
    }
    ASSERT_EQ(written.scene.size(), from.scene.size());
    for (size_t i = 0; i < from.scene.size(); ++i)
        EXPECT_EQ(describe(written.scene[i]), describe(from.scene[i]));
    EXPECT_EQ(written.skipped, 0) << "the game left out something the editor wrote";
    EXPECT_EQ(written.notes, 0) << "the game read a word of the editor's as unknown";
}

// Every level a player can meet: the catalogue's, the help screen's
// demonstrations found in their folder, and the example user level.
std::vector<std::string> shippedLevels()
{
    std::vector<std::string> levels;
    UserProgress catalogue(tolvar::quietLog());
    EXPECT_TRUE(catalogue.loadCatalogue("Data/Levels/Levels.xml"));
    EXPECT_FALSE(catalogue.levels.empty());
    for (const LevelEntry& entry : catalogue.levels)
        levels.push_back(entry.filename);
    const std::vector<std::string> help = tolvar::listFiles("Data/Levels", "level_help_*.xml");
    EXPECT_FALSE(help.empty());
    for (const std::string& name : help)
        levels.push_back(tolvar::joinPath("Data/Levels", name));
    levels.push_back("Data/UserLevels/example.xml");
    return levels;
}

// A toy of the runner's report.
struct PlayedToy {
    std::string kind;
    int linked;
};

std::map<int, PlayedToy> toysOfReport(const std::string& report)
{
    std::map<int, PlayedToy> toys;
    const std::regex entry("\\{\"id\": (-?\\d+), \"kind\": \"(\\w+)\", \"orientation\": -?\\d+, \"linked\": (-?\\d+)\\}");
    for (std::sregex_iterator it(report.begin(), report.end(), entry), end; it != end; ++it)
        toys[std::stoi((*it)[1])] = PlayedToy{(*it)[2], std::stoi((*it)[3])};
    return toys;
}

// What the game plays of a description: the toys it makes (a trap of
// another orientation than left or right, or a collector with no coloured
// slot, it leaves out, with their subtoys), each with the orientation it
// plays as.
tolvar::LevelToy playedToy(const tolvar::LevelToy& toy)
{
    tolvar::LevelToy played = toy;
    const tolvar::ToyKind& kind = *tolvar::toyKindOf(toy.type);
    played.orientation = tolvar::playedOrientation(kind, toy.orientation);
    // The editor writes the word of the side the game plays.
    if (const char* word = kind.orientations ? kind.orientations->wordOf(played.orientation) : nullptr)
        played.orientationWord = word;
    played.line = 0;
    played.subtoys.clear();
    for (const tolvar::LevelToy& sub : toy.subtoys)
        played.subtoys.push_back(playedToy(sub));
    return played;
}

bool gameMakes(const tolvar::LevelToy& toy)
{
    if (!tolvar::toyMeshes(toy.type, toy.kind, toy.orientation))
        return false;
    if (toy.type != ToyCollector)
        return true;
    for (int slot : toy.slots)
        if (slot >= BallRed && slot <= BallWhite)
            return true;
    return false;
}

tolvar::LevelDescription played(const tolvar::LevelDescription& level)
{
    tolvar::LevelDescription out;
    out.scene = level.scene;
    for (const tolvar::LevelToy& toy : level.toys) {
        if (!gameMakes(toy))
            continue;
        tolvar::LevelToy kept = playedToy(toy);
        kept.subtoys.clear();
        for (const tolvar::LevelToy& sub : toy.subtoys)
            if (gameMakes(sub))
                kept.subtoys.push_back(playedToy(sub));
        out.toys.push_back(kept);
    }
    return out;
}

// The toys the level runner played, in the order the game made them: each
// kind and the place in that order of the toy it is linked to (-1: none).
std::vector<std::pair<std::string, int>> playedOrder(const std::string& report)
{
    const std::map<int, PlayedToy> toys = toysOfReport(report);
    std::map<int, int> place;
    for (const auto& [id, toy] : toys)
        place[id] = static_cast<int>(place.size());
    std::vector<std::pair<std::string, int>> order;
    for (const auto& [id, toy] : toys)
        order.emplace_back(toy.kind, place.count(toy.linked) ? place[toy.linked] : -1);
    return order;
}

std::string runLevel(const std::string& level, const std::string& script)
{
    int code = 0;
    const std::string report = runCommand(std::string(TOLVAR_RUNNER_BINARY) + " --level " + level + " --script " +
                                          script + " --expect nowin", code);
    EXPECT_EQ(code, 0) << report;
    return report;
}

class GameContract : public ::testing::Test {
protected:
    // What the game reads from `source`, and from the editor's copy of it.
    void readBoth(const std::string& source, tolvar::LevelDescription& original, tolvar::LevelDescription& copy)
    {
        ASSERT_TRUE(tolvar::readLevelFile(source, original, tolvar::quietLog()));
        ASSERT_TRUE(editor::stateManager->loadLevel(source));
        EXPECT_TRUE(session.errors().empty()) << "the editor could not make all of " << source;
        const std::string written = scratch.file("written.xml");
        ASSERT_TRUE(editor::stateManager->saveLevel(written));
        ASSERT_TRUE(tolvar::readLevelFile(written, copy, tolvar::quietLog()));
    }

    EditorSession session;
    ScratchFolder scratch;
};

TEST_F(GameContract, EveryShippedLevelWrittenBackByTheEditorIsTheSameLevelToTheGame)
{
    for (const std::string& level : shippedLevels()) {
        SCOPED_TRACE(level);
        tolvar::LevelDescription original, copy;
        readBoth(level, original, copy);
        EXPECT_FALSE(original.toys.empty());
        EXPECT_EQ(original.skipped + original.notes, 0) << "the game does not read all of it as written";
        expectSameLevel(original, copy);
    }
}

TEST_F(GameContract, EveryKindTheEditorWritesIsReadByTheGameAsTheEditorMeantIt)
{
    writeFile(scratch.file("every.xml"), everyKindLevel());
    tolvar::LevelDescription original, copy;
    readBoth(scratch.file("every.xml"), original, copy);
    EXPECT_EQ(original.toys.size(), 76u);
    expectSameLevel(original, copy);
}

// Files the editor did not write: what the author leaves alone is written
// back as the game reads it, so the game plays the saved file as the one
// that was opened.
struct CornerCase {
    const char* what;
    const char* scene;
    const char* toys;
};

const CornerCase CornerCases[] = {
    {"clocks of a fractional duration", "",
     "<blocker x='1'><clock x='2' y='1' duration='7.5'/></blocker><mag><clock duration='0.1'/></mag>"
     "<trap x='-4' orientation='right'><clock duration='3599.75'/></trap><rounder><clock duration='2.5e1'/></rounder>"},
    {"orientation words other than left and right",
     "",
     "<track orientation='horizontal'/><track type='tracklong' orientation='Right'/><join type='edge' orientation='up'/>"
     "<join type='back' orientation=''/><mill orientation='vertical'/><mill type='skew' orientation='horizontal'/>"
     "<trap orientation='horizontal'><clock/></trap><trap orientation='RIGHT'/><rounder orientation='up'/>"
     "<blocker orientation='horizontal'/><destroyer orientation='down'/><troy orientation='vertical'/>"
     "<pinpoint orientation='horizontal'/><pinpoint orientation='left '/>"
     "<mag><detector orientation='left'/><detector orientation='right'/><detector orientation='Vertical'/>"
     "<detector orientation='horizontal'/><detector/></mag>"},
    {"unknown shape and colour words",
     "",
     "<track type='TrackLong'/><join type='mirror2'/><separator type='Block'/><mill type='up '/>"
     "<painter type='purple'/><distributor type='Red' ball='3'/><collector slot1='green' slot2='pink'/>"
     "<collector slot1='none' slot2='unknown' slot3='' slot4='grey' slot5='RED'/>"},
    {"repeated scene items",
     "<background file='Data/Texture/first.png'/><area width='3' height='4'/><water file='Data/Texture/w1.png'/>"
     "<land x='1' y='2'/><balloon text='hi'/><background file='Data/Texture/second.png'/>"
     "<water file='Data/Texture/w2.png'/><area width='30.5' height='40'/><cloud file='Data/Texture/c.png'/>"
     "<cloud file='Data/Texture/d.png'/>",
     "<funnel/>"},
    {"a gate in toys other than a teleport", "",
     "<trap x='5'><gate x='3' y='1'/></trap><mag><gate/><clock/></mag><teleport><gate x='-1'/><gate x='-2'/></teleport>"
     "<painter type='blue'><gate/><switch/></painter>"},
    {"subtoys where they do not belong", "",
     "<clock/><gate/><funnel><clock/></funnel><mag><funnel/><clock><switch/></clock></mag><pinpoint><switch/></pinpoint>"},
    {"comments among the elements", "<!-- sky --><land x='2'/>",
     "<!-- first --><trap><!-- held --><clock duration='4'/></trap>"},
};

TEST_F(GameContract, FilesWrittenByHandPlayTheSameAfterTheEditorSavesThem)
{
    const std::string script = scratch.file("look.script");
    writeFile(script, "wait 200\nsettle 200\n");
    for (const CornerCase& c : CornerCases) {
        SCOPED_TRACE(c.what);
        // With a collector in the second section: the game plays no level without one.
        const std::string source = scratch.file("corner.xml");
        writeFile(source, std::string("<level><scene>") + c.scene + "</scene><toys>" + c.toys + "</toys>" +
                              "<toys><!-- a second section --><funnel x='9'/>"
                              "<collector x='20' y='-20' slot1='red'/></toys></level>");
        tolvar::LevelDescription original, copy;
        ASSERT_TRUE(tolvar::readLevelFile(source, original, tolvar::quietLog()));
        ASSERT_TRUE(editor::stateManager->loadLevel(source));
        const std::string written = scratch.file("corner_written.xml");
        ASSERT_TRUE(editor::stateManager->saveLevel(written));
        ASSERT_TRUE(tolvar::readLevelFile(written, copy, tolvar::quietLog()));
        expectSameLevel(played(original), copy);
        // The game itself: the same toys made in the same order, each
        // subtoy linked to the same toy.
        EXPECT_EQ(playedOrder(runLevel(written, script)), playedOrder(runLevel(source, script)));
    }
}

TEST_F(GameContract, TheEditorRefusesWhatTheGameWouldLeaveOut)
{
    // At the limits the game still takes the toys the editor writes.
    writeFile(scratch.file("edge.xml"), "<level><toys><funnel x=\"10000\" y=\"-10000\" z=\"0\"/>"
                                        "<distributor ball=\"100\"/><distributor ball=\"0\"/></toys></level>");
    tolvar::LevelDescription original, copy;
    readBoth(scratch.file("edge.xml"), original, copy);
    expectSameLevel(original, copy);
}

// Built as an author builds it: each toy from the "Import toy" dialog,
// each subtoy from "Import subtoy" with its holder's line picked.
TEST_F(GameContract, ALevelBuiltInTheEditorWithEveryKindIsPlayedByTheGameWithEverySubtoyLinked)
{
    session.menu(editor::ListToysId);
    auto import = [&](editor::GuiId dialog, const char* name) -> editor::Toy* {
        session.button(dialog);
        gui::IGUIListBox* list = editor::editorGui->importList;
        EXPECT_NE(list, nullptr) << name;
        if (!list)
            return nullptr;
        for (u32 i = 0; i < list->getItemCount(); ++i)
            if (editor::narrowText(list->getListItem(i)) == name)
                list->setSelected(static_cast<s32>(i));
        const size_t before = editor::toyManager->toys.size();
        session.button(editor::ImportId);
        EXPECT_EQ(editor::toyManager->toys.size(), before + 1) << name;
        return editor::toyManager->toys.size() > before ? editor::toyManager->toys.back() : nullptr;
    };
    std::map<std::string, std::string> holds;   // holder kind -> subtoy kind
    for (const PlacedToy& placed : oneOfEveryKind()) {
        editor::Toy* toy = import(editor::ImportToyId, placed.element);
        ASSERT_NE(toy, nullptr);
        toy->setPosition(core::vector3df(placed.x, placed.y, 0));
        if (!placed.subtoy)
            continue;
        holds[placed.element] = placed.subtoy;
        editor::toyManager->selectToy(toy->id);   // its line in the list too
        editor::Toy* subtoy = import(editor::ImportSubtoyId, placed.subtoy);
        ASSERT_NE(subtoy, nullptr);
        EXPECT_EQ(subtoy->parent, toy);
        subtoy->setPosition(core::vector3df(subtoyX(placed), subtoyY(placed), 0));
    }
    ASSERT_EQ(holds.size(), 10u) << "every holder holds a subtoy";
    const std::string level = scratch.file("every_kind.xml");
    ASSERT_TRUE(editor::stateManager->saveLevel(level));
    EXPECT_TRUE(session.informations().empty()) << "the game takes every toy";

    const std::string script = scratch.file("look.script");
    writeFile(script, "wait 500\nsettle 500\n");
    int code = 0;
    const std::string report = runCommand(std::string(TOLVAR_RUNNER_BINARY) + " --level " + level + " --script " + script +
                                   " --expect nowin", code);
    ASSERT_EQ(code, 0) << report;
    const std::map<int, PlayedToy> played = toysOfReport(report);
    EXPECT_EQ(played.size(), editor::toyManager->toys.size()) << report;
    std::map<std::string, int> kinds;
    for (const auto& [id, toy] : played)
        ++kinds[toy.kind];
    for (const PlacedToy& placed : oneOfEveryKind()) {
        EXPECT_EQ(kinds[placed.element], 1) << placed.element;
        if (placed.subtoy) {
            EXPECT_GE(kinds[placed.subtoy], 1) << placed.subtoy;
        }
    }
    // Each subtoy is linked to its holder, and the holder to it.
    std::map<std::string, std::string> linked;
    for (const auto& [id, toy] : played) {
        if (!tolvar::findToyKind(toy.kind.c_str())->isSubtoy())
            continue;
        const auto holder = played.find(toy.linked);
        ASSERT_NE(holder, played.end()) << toy.kind << " " << id << " is linked to nothing";
        EXPECT_EQ(holder->second.linked, id) << holder->second.kind;
        linked[holder->second.kind] = toy.kind;
    }
    EXPECT_EQ(linked, holds);
}

}  // namespace
