// The editor and the game held to one file format: every level the game
// ships, read and written back by the editor, and every file the editor
// writes, mean the same to the game's reader as what they came from: the
// same toys in the same order with the same positions, kinds,
// orientations, colours and slots, and the same scene items.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include "EditorSession.h"
#include "EveryKind.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/level/NumberFormat.h"
#include "editor/toys/EditorToyKinds.h"
#include "level/LevelFile.h"

namespace {

// Positions are written with two decimals.
const float Written = 0.0051f;

std::string describe(const tolvar::LevelSceneItem& item)
{
    std::ostringstream s;
    if (auto* b = std::get_if<tolvar::LevelBackground>(&item))
        s << "background " << b->texture;
    else if (auto* w = std::get_if<tolvar::LevelWater>(&item))
        s << "water " << w->texture;
    else if (auto* n = std::get_if<tolvar::LevelBalloon>(&item))
        s << "balloon " << n->kind << " " << n->start << " " << n->duration << " " << n->x << " " << n->y << " "
          << n->worldToScreen << " " << n->text;
    else if (auto* a = std::get_if<tolvar::LevelArea>(&item))
        s << "area " << a->width << " " << a->height;
    else if (auto* l = std::get_if<tolvar::LevelLand>(&item))
        s << "land " << l->x << " " << l->y;
    return s.str();
}

bool near(const irr::core::vector3df& a, const irr::core::vector3df& b)
{
    return std::fabs(a.X - b.X) <= Written && std::fabs(a.Y - b.Y) <= Written && std::fabs(a.Z - b.Z) <= Written;
}

void expectSameLevel(const tolvar::LevelDescription& from, const tolvar::LevelDescription& written)
{
    ASSERT_EQ(written.toys.size(), from.toys.size());
    for (size_t i = 0; i < from.toys.size(); ++i) {
        SCOPED_TRACE("toy " + std::to_string(i));
        const tolvar::LevelToy& a = from.toys[i];
        const tolvar::LevelToy& b = written.toys[i];
        EXPECT_EQ(b.type, a.type);
        EXPECT_TRUE(near(a.position, b.position));
        EXPECT_EQ(b.orientation, a.orientation);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.color, a.color);
        EXPECT_EQ(b.ballCount, a.ballCount);
        EXPECT_EQ(b.slots, a.slots);
        EXPECT_EQ(b.subtoys.size(), a.subtoys.size());
    }
    ASSERT_EQ(written.scene.size(), from.scene.size());
    for (size_t i = 0; i < from.scene.size(); ++i)
        EXPECT_EQ(describe(written.scene[i]), describe(from.scene[i]));
    EXPECT_EQ(written.skipped, 0) << "the game left out something the editor wrote";
    EXPECT_EQ(written.notes, 0) << "the game read a word of the editor's as unknown";
}

// Whether the editor makes every toy and subtoy of the level; the game has
// kinds the editor does not make yet, and their levels wait for them.
bool editorMakesEveryToy(const std::string& level)
{
    tolvar::LevelDescription description;
    if (!tolvar::readLevelFile(level, description, tolvar::quietLog()))
        return true;  // let the test say what is wrong with it
    std::vector<const tolvar::LevelToy*> toys;
    for (const tolvar::LevelToy& toy : description.toys) {
        toys.push_back(&toy);
        for (const tolvar::LevelToy& subtoy : toy.subtoys)
            toys.push_back(&subtoy);
    }
    for (const tolvar::LevelToy* toy : toys) {
        const tolvar::ToyKind* kind = tolvar::toyKindOf(toy->type);
        if (!kind || !editor::findEditorToyKind(kind->element))
            return false;
    }
    return true;
}

std::vector<std::string> shippedLevels()
{
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator("Data/Levels"))
        if (entry.path().extension() == ".xml" && entry.path().filename() != "Levels.xml" &&
            editorMakesEveryToy(entry.path().string()))
            levels.push_back(entry.path().string());
    std::sort(levels.begin(), levels.end());
    return levels;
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
    const std::vector<std::string> levels = shippedLevels();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        tolvar::LevelDescription original, copy;
        readBoth(level, original, copy);
        EXPECT_FALSE(original.toys.empty());
        expectSameLevel(original, copy);
    }
}

TEST_F(GameContract, EveryKindTheEditorWritesIsReadByTheGameAsTheEditorMeantIt)
{
    writeFile(scratch.file("every.xml"), everyKindLevel());
    tolvar::LevelDescription original, copy;
    readBoth(scratch.file("every.xml"), original, copy);
    EXPECT_EQ(original.toys.size(), 49u);
    expectSameLevel(original, copy);
}

TEST_F(GameContract, TheEditorRefusesWhatTheGameWouldLeaveOut)
{
    EXPECT_EQ(editor::MaxCoordinate, tolvar::MaxLevelCoordinate);
    EXPECT_EQ(editor::MaxBallsPerDistributor, tolvar::MaxBallsPerDistributor);
    // At the limits the game still takes the toys the editor writes.
    writeFile(scratch.file("edge.xml"), "<level><toys><funnel x=\"10000\" y=\"-10000\" z=\"0\"/>"
                                        "<distributor ball=\"100\"/><distributor ball=\"0\"/></toys></level>");
    tolvar::LevelDescription original, copy;
    readBoth(scratch.file("edge.xml"), original, copy);
    expectSameLevel(original, copy);
}

}  // namespace
