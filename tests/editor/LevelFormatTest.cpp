// The editor's level files: what it writes reads back to the same file,
// a small level is written exactly as checked by hand, and a damaged or
// unexpected file never costs the author the level they have.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "EditorSession.h"
#include "EveryKind.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/level/LevelFile.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "format/XmlLoad.h"
#include "common/FailingAllocations.h"

using namespace irr;

namespace {

// Writes beyond `bytes` fail as on a full disk, while this lives.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
    rlimit old;
};

const char* const GoldenLevel = "tests/editor/golden/small_level.xml";

int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class LevelFormat : public ::testing::Test {
protected:
    bool open(const std::string& path) { return editor::stateManager->loadLevel(path); }
    bool save(const std::string& path) { return editor::stateManager->saveLevel(path); }
    bool openText(const std::string& text)
    {
        writeFile(scratch.file("in.xml"), text);
        return open(scratch.file("in.xml"));
    }

    EditorSession editorSession;
    ScratchFolder scratch;
};

TEST_F(LevelFormat, EveryKindOrientationColourSubtoyAndSceneItemSurvivesSaveOpenSaveByteForByte)
{
    const std::string level = everyKindLevel();
    ASSERT_TRUE(openText(level));
    EXPECT_TRUE(editorSession.errors().empty()) << "the level holds only what the editor makes";
    const int made = editorSession.toyCount();
    // Every toy and subtoy of the file has its z.
    EXPECT_EQ(made, countOf(level, " z=\"0.00\""));
    EXPECT_EQ(made, 101);

    ASSERT_TRUE(save(scratch.file("first.xml")));
    ASSERT_TRUE(open(scratch.file("first.xml")));
    ASSERT_TRUE(save(scratch.file("second.xml")));
    const std::string first = readFile(scratch.file("first.xml"));
    EXPECT_EQ(first, readFile(scratch.file("second.xml")));
    EXPECT_EQ(editorSession.toyCount(), made);

    // Every shape, orientation, colour and duration is written back, and
    // every subtoy inside its holder.
    EXPECT_EQ(countOf(first, "orientation=\"right\""), 24);
    EXPECT_EQ(countOf(first, "type=\"spiralback\""), 2);
    EXPECT_EQ(countOf(first, "type=\"sopo\""), 2);
    EXPECT_EQ(countOf(first, "type=\"skew\""), 2);
    EXPECT_EQ(countOf(first, "<separator x=\"122.25\" y=\"5.50\" z=\"0.00\" type=\"block\">"), 1);
    EXPECT_EQ(countOf(first, "slot3=\"white\""), 1);
    EXPECT_EQ(countOf(first, "ball=\"96\" type=\"unknown\""), 1);
    EXPECT_EQ(countOf(first, "<painter x=\"164.25\" y=\"5.50\" z=\"0.00\" type=\"unknown\">"), 1);
    EXPECT_EQ(countOf(first, "duration=\"3600\""), 4);
    EXPECT_EQ(countOf(first, "<detector "), 8);
    EXPECT_EQ(countOf(first, "orientation=\"horizontal\" />"), 4);
    EXPECT_EQ(countOf(first, "<teleport x=\"-28.25\" y=\"4.50\" z=\"0.00\">\n"
                             "            <gate x=\"-28.25\" y=\"4.50\" z=\"0.00\" />\n"
                             "        </teleport>"), 1);
    for (const char* item : {"<background ", "<water ", "<area ", "<cloud ", "<land "})
        EXPECT_EQ(countOf(first, item), 1) << item;
    EXPECT_EQ(countOf(first, "<balloon "), 2);
}

TEST_F(LevelFormat, ASmallLevelIsWrittenExactlyAsCheckedByHand)
{
    editor::ToyManager& toys = *editor::toyManager;
    ASSERT_GE(toys.createToy("funnel", -1, nullptr), 0);
    toys.toys.back()->setPosition(core::vector3df(1.5f, -2.f, 0.f));
    ASSERT_GE(toys.createToy("track", -1, nullptr), 0);
    editor::Toy* track = toys.toys.back();
    track->shape = 5;
    track->orientation = 1;
    track->setPosition(core::vector3df(-12.345f, 7.f, 2.5f));
    ASSERT_GE(toys.createToy("join", -1, nullptr), 0);
    ASSERT_GE(toys.createToy("distributor", -1, nullptr), 0);
    editor::Toy* distributor = toys.toys.back();
    distributor->ballCount = 3;
    distributor->ballColor = 2;
    distributor->setPosition(core::vector3df(-30.f, 30.f, 0.f));
    ASSERT_GE(toys.createToy("collector", -1, nullptr), 0);
    editor::Toy* collector = toys.toys.back();
    const s32 slots[5] = {5, 0, 6, 6, 6};
    for (int i = 0; i < 5; ++i)
        collector->slots[i] = slots[i];
    collector->setPosition(core::vector3df(0.f, -10.f, 0.f));

    ASSERT_TRUE(save(scratch.file("small.xml")));
    EXPECT_EQ(readFile(scratch.file("small.xml")), readFile(GoldenLevel))
        << "compare " << scratch.file("small.xml") << " with " << GoldenLevel;
}

TEST_F(LevelFormat, UnknownNamesAndUnusableValuesAreReportedInOneMessageAndTheRestLoads)
{
    ASSERT_TRUE(openText("<level><toys>"
                         "<wheel x=\"1\"/><funnel x=\"1\"/><wheel/><wheel/>"
                         "<funnel x=\"nan\"/><funnel y=\"inf\"/><funnel x=\"20000\"/>"
                         "<distributor ball=\"101\"/><distributor ball=\"100\"/>"
                         "<clock duration=\"5\"/><mill/>"
                         "<track type=\"TrackLong\" orientation=\"Right\"><switch/></track>"
                         "<blocker><clock duration=\"-3\"/><clock duration=\"7.5\"/></blocker>"
                         "</toys></level>"));
    // One funnel, the full distributor, the mill, the track, the blocker
    // and the clock the game would play.
    EXPECT_EQ(editorSession.toyCount(), 6);
    EXPECT_FLOAT_EQ(editorSession.toy(5)->duration, 7.5f) << "the seconds the game plays";
    const std::vector<std::wstring> errors = editorSession.errors();
    ASSERT_EQ(errors.size(), 1u) << "one message for the whole file";
    const std::wstring& message = errors[0];
    EXPECT_NE(message.find(L"skipped <wheel>: not a toy (line 1, 3 times)"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"skipped <funnel>: x=\"nan\" is not a usable number"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"skipped <funnel>: x=\"20000\" is not a usable number"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"skipped <funnel>: y=\"inf\" is not a usable number"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"skipped <distributor>: ball=\"101\" is out of range 0..100"), std::wstring::npos)
        << message;
    EXPECT_NE(message.find(L"skipped <clock>: a subtoy belongs inside its toy"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"skipped <switch>: <track> holds no subtoys"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"skipped <clock>: duration \"-3\" must be above 0"), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"<track> type=\"TrackLong\" is unknown"), std::wstring::npos) << message;
    EXPECT_EQ(message.find(L"mill"), std::wstring::npos) << message;

    // Words in other letter case are unknown words: the defaults.
    editor::Toy* track = editorSession.toy(3);
    EXPECT_EQ(track->shape, 0);
    EXPECT_EQ(track->orientation, 0);
}

// The game plays an orientation word that is not one of the toy's own as
// one of its sides, and the editor saves that side's word: each such word
// is named with its line, a word the editor keeps is not.
TEST_F(LevelFormat, EachOrientationWordSavedAsAnotherIsNamedWithItsLine)
{
    const struct {
        const char* toy;     // the element; a detector stands in a mag on the same line
        const char* read;    // its orientation word, null for none
        const char* saved;   // the word saved in its place; null when the word read is kept
    } words[] = {
        {"blocker", "up", "right"},         {"destroyer", "horizontal", "right"},
        {"blocker", "up", "right"},         {"troy", "vertical", "right"},
        {"mill", "", "right"},              {"rounder", "Left", "right"},
        {"track", "horizontal", "left"},    {"join", "Right", "left"},
        {"detector", "left", "horizontal"}, {"detector", "Vertical", "vertical"},
        {"blocker", "right", nullptr},      {"track", "right", nullptr},
        {"troy", "left", nullptr},          {"pinpoint", "right", nullptr},
        {"detector", "horizontal", nullptr}, {"detector", "vertical", nullptr},
        {"blocker", nullptr, nullptr},      {"detector", nullptr, nullptr},
    };
    std::string text = "<level><toys>\n";
    std::vector<std::string> named;
    int line = 1;
    for (const auto& w : words) {
        ++line;
        const std::string element = std::string("<") + w.toy +
                                    (w.read ? std::string(" orientation=\"") + w.read + "\"" : std::string()) + "/>";
        text += (std::string(w.toy) == "detector" ? "<mag>" + element + "</mag>" : element) + "\n";
        if (w.saved)
            named.push_back("<" + std::string(w.toy) + "> orientation=\"" + w.read + "\" is played and saved as \"" +
                            w.saved + "\" (line " + std::to_string(line) + ")");
    }
    // A trap the game does not make: it is left out, not rewritten.
    text += "<trap orientation=\"up\"/>\n</toys></level>\n";
    ASSERT_TRUE(openText(text));
    const std::vector<std::wstring> errors = editorSession.errors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string message(errors[0].begin(), errors[0].end());
    for (const std::string& line : named)
        EXPECT_NE(message.find("\n" + line + "\n"), std::string::npos) << line << "\nin\n" << message;
    EXPECT_EQ(countOf(message, "is played and saved as"), static_cast<int>(named.size())) << message;
    EXPECT_NE(message.find("<trap>: the game makes no trap"), std::string::npos) << message;
}

TEST_F(LevelFormat, SubtoysAreWrittenInsideTheirHolderWhereverTheyStand)
{
    ASSERT_TRUE(openText("<level><toys><mag x=\"1\" y=\"2\" z=\"0\"><!-- held -->"
                         "<detector x=\"1\" y=\"5.5\" z=\"0\" orientation=\"horizontal\"/><switch x=\"4\"/>"
                         "<detector orientation=\"left\"/><detector orientation=\"Horizontal\"/></mag>"
                         "<painter x=\"-3\" type=\"green\"/></toys></level>"));
    // Only the two words the editor saves as others are named.
    const std::vector<std::wstring> errors = editorSession.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(countOf(std::string(errors[0].begin(), errors[0].end()), "is played and saved as"), 2) << errors[0].c_str();
    ASSERT_EQ(editorSession.toyCount(), 6);
    EXPECT_EQ(editorSession.toy(1)->parent, editorSession.toy(0));
    // Read as the game plays them: a beam across for "left", and the
    // default, up and down, for a word the game does not know either.
    EXPECT_EQ(editorSession.toy(3)->orientation, OrientHorizontal);
    EXPECT_EQ(editorSession.toy(4)->orientation, OrientVertical);

    // A holder moved alone leaves its subtoys where they are; Shift with an
    // arrow moves everything.
    editorSession.toy(0)->setPosition(core::vector3df(-20, 2, 0));
    editor::toyManager->moveAll(2.5f, -1.f, 0.f);
    const std::string moved = editor::levelText();
    EXPECT_NE(moved.find("<mag x=\"-17.50\" y=\"1.00\" z=\"0.00\">\n"
                         "            <detector x=\"3.50\" y=\"4.50\" z=\"0.00\" orientation=\"horizontal\" />\n"
                         "            <switch x=\"6.50\" y=\"-1.00\" z=\"0.00\" />\n"
                         "            <detector x=\"2.50\" y=\"-1.00\" z=\"0.00\" orientation=\"horizontal\" />\n"
                         "            <detector x=\"2.50\" y=\"-1.00\" z=\"0.00\" orientation=\"vertical\" />\n"
                         "        </mag>"),
              std::string::npos) << moved;
    EXPECT_NE(moved.find("<painter x=\"-0.50\" y=\"-1.00\" z=\"0.00\" type=\"green\" />"), std::string::npos) << moved;
}

TEST_F(LevelFormat, SectionsInAnyOrderAndNumberAllLoadAndSaveAsOneSceneThenOneToys)
{
    ASSERT_TRUE(openText("<?xml version=\"1.0\"?><level>"
                         "<toys><funnel x=\"1\"/></toys>"
                         "<scene><area width=\"5\" height=\"6\"/></scene>"
                         "<toys><join/></toys>"
                         "<scene><land x=\"1\" y=\"2\"/></scene>"
                         "<comment/></level>"));
    EXPECT_EQ(editorSession.toyCount(), 2);
    ASSERT_TRUE(save(scratch.file("out.xml")));
    const std::string out = readFile(scratch.file("out.xml"));
    EXPECT_EQ(countOf(out, "<scene>"), 1);
    EXPECT_EQ(countOf(out, "<toys>"), 1);
    EXPECT_LT(out.find("<scene>"), out.find("<toys>"));
    EXPECT_LT(out.find("<area"), out.find("<land"));
    EXPECT_LT(out.find("<funnel"), out.find("<join"));
}

// As some text editors save it, with a UTF-8 byte-order mark in front: it
// opens as the same level, and is saved again without the mark.
TEST_F(LevelFormat, ALevelWithAByteOrderMarkOpensAsWithoutAndIsSavedWithout)
{
    const std::string level = readFile("Data/Levels/level_01.xml");
    ASSERT_TRUE(openText(level));
    const std::string plain = editor::levelText();
    const int toys = editorSession.toyCount();
    ASSERT_GT(toys, 0);

    ASSERT_TRUE(openText("\xEF\xBB\xBF" + level));
    EXPECT_TRUE(editorSession.errors().empty());
    EXPECT_EQ(editorSession.toyCount(), toys);
    ASSERT_TRUE(save(scratch.file("saved.xml")));
    EXPECT_EQ(readFile(scratch.file("saved.xml")), plain);
    EXPECT_EQ(plain.rfind("<?xml", 0), 0u) << "nothing before the declaration";
}

TEST_F(LevelFormat, AFileThatCannotBeOpenedLeavesTheLevelAsItWas)
{
    ASSERT_TRUE(openText("<level><toys><funnel x=\"4\"/><join/></toys></level>"));
    const std::string before = editor::levelText();
    for (const std::string& damaged : {std::string("<level><toys><funnel></toys></level>"),
                                       std::string("<notalevel/>"), std::string("")}) {
        SCOPED_TRACE(damaged);
        editorSession.recorder->shown.clear();
        writeFile(scratch.file("damaged.xml"), damaged);
        EXPECT_FALSE(open(scratch.file("damaged.xml")));
        ASSERT_EQ(editorSession.errors().size(), 1u);
        EXPECT_EQ(editorSession.errors()[0].rfind(L"Cannot open level file\nnot a level: ", 0), 0u)
            << std::string(editorSession.errors()[0].begin(), editorSession.errors()[0].end());
        EXPECT_EQ(editor::levelText(), before);
    }
    // The second line says why, beginning with the reason's few words; a
    // sound level the editor has not the memory to read is not called
    // damaged.
    writeFile(scratch.file("sound.xml"), "<level><toys><funnel x=\"4\"/></toys></level>");
    const struct {
        std::string path;
        const wchar_t* reason;
        size_t noMemoryFrom;
    } refused[] = {{scratch.file("missing.xml"), L"not found", 0},
                   {scratch.path, L"not a level", 0},
                   {scratch.file("sound.xml"), L"out of memory: no memory to read it", 64 << 10}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path);
        editorSession.recorder->shown.clear();
        {
            FailingAllocations noMemory(r.noMemoryFrom);
            EXPECT_FALSE(open(r.path));
        }
        ASSERT_EQ(editorSession.errors().size(), 1u);
        EXPECT_EQ(editorSession.errors()[0].rfind(L"Cannot open level file\n" + std::wstring(r.reason), 0), 0u)
            << std::string(editorSession.errors()[0].begin(), editorSession.errors()[0].end());
    }
    // The reason names the file as the system writes its name (UTF-8).
    editorSession.recorder->shown.clear();
    EXPECT_FALSE(open(scratch.file("f\xc3\xbcr_dich.xml")));
    ASSERT_EQ(editorSession.errors().size(), 1u);
    EXPECT_NE(editorSession.errors()[0].find(L"/f\u00fcr_dich.xml"), std::wstring::npos);
    EXPECT_EQ(editor::levelText(), before);
    EXPECT_EQ(editor::stateManager->levelPath, scratch.file("in.xml"));
}

TEST_F(LevelFormat, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    ASSERT_TRUE(openText("<level><toys><funnel/><track/><join/></toys></level>"));
    const std::string path = scratch.file("level.xml");
    writeFile(path, "old contents");

    // A disk that fills up while the file is written: writes past 16 bytes fail.
    {
        FileSizeLimit full(16);
        EXPECT_FALSE(save(path));
    }
    EXPECT_EQ(readFile(path), "old contents");
    // A folder that does not exist.
    EXPECT_FALSE(save(scratch.file("no/such/folder/level.xml")));
    EXPECT_EQ(editorSession.errors(), (std::vector<std::wstring>{L"Cannot save level file\ndisk full",
                                                                  L"Cannot save level file\nfolder not found"}));
    EXPECT_EQ(editor::stateManager->levelPath, scratch.file("in.xml"));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path), std::filesystem::directory_iterator()), 2);
}

// What the game refuses at its level limits the editor does not open: the
// level it has stays, and the author is told why. So it is with an element
// of more attributes than the format uses, which once held File > Open for
// a minute.
TEST_F(LevelFormat, ALevelBeyondTheGamesLimitsIsRefusedWithTheReason)
{
    ASSERT_TRUE(openText("<level><toys><funnel x=\"4\"/></toys></level>"));
    const std::string before = editor::levelText();
    const auto times = [](int count, const std::string& item) {
        std::string items;
        for (int i = 0; i < count; ++i)
            items += item;
        return items;
    };
    std::string attributes = "<land";
    for (int i = 0; i < 50000; ++i)
        attributes += " a" + std::to_string(i) + "=\"0\"";
    const struct {
        const char* what;
        std::string scene, toys;
        std::string said;
    } cases[] = {
        {"toys", "", times(tolvar::MaxToysPerLevel + 1, "<track x=\"4\"/>"),
         "too large: " + std::to_string(tolvar::MaxToysPerLevel + 1) + " toys"},
        {"lands", times(tolvar::MaxLandsPerLevel + 1, "<land/>"), "<funnel/>",
         "too large: " + std::to_string(tolvar::MaxLandsPerLevel + 1) + " lands, more than a level may hold ("
             + std::to_string(tolvar::MaxLandsPerLevel) + " lands)"},
        {"balloons", times(tolvar::MaxBalloonsPerLevel + 1, "<balloon text=\"a tip\"/>"), "",
         "too large: " + std::to_string(tolvar::MaxBalloonsPerLevel + 1) + " balloons, more than a level may hold ("
             + std::to_string(tolvar::MaxBalloonsPerLevel) + " balloons)"},
        {"attributes", attributes + "/>", "",
         "not a level: an element with more than " + std::to_string(tolvar::MaxXmlAttributes) + " attributes at line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t earlier = editorSession.errors().size();
        writeFile(scratch.file("huge.xml"), "<level><scene>" + c.scene + "</scene><toys>" + c.toys + "</toys></level>");
        EXPECT_FALSE(open(scratch.file("huge.xml")));
        ASSERT_EQ(editorSession.errors().size(), earlier + 1);
        const std::wstring message = editorSession.errors().back();
        EXPECT_EQ(message.rfind(L"Cannot open level file\n" + std::wstring(c.said.begin(), c.said.end()), 0), 0u)
            << std::string(message.begin(), message.end());
        EXPECT_EQ(editor::levelText(), before);
        EXPECT_EQ(editorSession.toyCount(), 1);
    }
}

TEST_F(LevelFormat, ASaveOverAReadOnlyFileSaysSo)
{
    ASSERT_TRUE(openText("<level><toys><funnel/></toys></level>"));
    const std::string path = scratch.file("kept.xml");
    writeFile(path, "old contents");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(save(path));
    EXPECT_EQ(editorSession.errors(), std::vector<std::wstring>{L"Cannot save level file\nread-only"});
    EXPECT_EQ(readFile(path), "old contents");
}

TEST_F(LevelFormat, PathsKeepTheirBytesWhateverTheirLength)
{
    ASSERT_TRUE(openText("<level><toys><funnel/></toys></level>"));
    std::string folder = scratch.path;
    for (int i = 0; i < 3; ++i) {
        folder += "/" + std::string(100, 'a' + i);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    const std::string path = folder + "/niveau \xc3\xa9t\xc3\xa9.xml";   // "niveau été.xml", over 300 bytes long
    ASSERT_GT(path.size(), 300u);
    ASSERT_TRUE(save(path));
    ASSERT_TRUE(open(path));
    EXPECT_EQ(editor::stateManager->levelPath, path);
    EXPECT_EQ(editorSession.toyCount(), 1);
}

}  // namespace
