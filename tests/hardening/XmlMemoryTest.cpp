// Every XML file either program reads, read on a machine without the
// memory its parse needs: the read is refused with "no memory to read it",
// the program goes on as for any file it refuses, and nothing is written in
// the file's place. The XML library builds its nodes with the throwing new
// and is not written for the throw, so running out inside it must be
// foreseen, and a throw that comes all the same must end in the same
// refusal, never in an abort.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <tinyxml.h>
#include "app/ConfigFile.h"
#include "common/FailingAllocations.h"
#include "common/TempFolder.h"
#include "editor/app/EditorConfig.h"
#include "editor/app/EditorGlobals.h"
#include "extensions/CXMLNode.h"
#include "format/LevelFile.h"
#include "format/XmlLoad.h"
#include "level/UserProgress.h"
#include "text/Language.h"

#if defined(__SANITIZE_ADDRESS__)
#define TOLVAR_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVAR_LEAK_CHECKS 1
#endif
#endif
#ifdef TOLVAR_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const std::string NoMemory = "no memory to read it";

// Each of these files is smaller than this, and reading it asks for no more
// at once until the parse needs the memory to build its nodes in.
const size_t Scarce = 64 << 10;

struct Lines {
    std::vector<std::string> lines;
    tolvar::LogSink sink()
    {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    bool has(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST(XmlMemory, EveryFileReadWithoutTheMemoryToParseItIsRefusedAndNothingIsWritten)
{
    TempFolder folder;
    folder.write("config.xml", readTextFile("Data/config.default.xml"));
    folder.write("savegame.xml", "<?xml version=\"1.0\" ?>\n<user points=\"150\">\n    <level id=\"1\" />\n</user>\n");
    const std::string savegame = folder.file("savegame.xml");
    const struct Row {
        const char* what;
        // Reads the file; true when it was taken. Without the memory, also
        // what the program does next.
        std::function<bool(Lines&, bool scarce)> read;
    } rows[] = {
        {"a level",
         [](Lines& log, bool scarce) {
             tolvar::LevelDescription level;
             const bool read = tolvar::readLevelFile("Data/Levels/level_01.xml", level, log.sink());
             if (scarce) {
                 EXPECT_EQ(tolvar::LevelRefusal::NoMemory, level.refusal);
             }
             return read;
         }},
        {"the catalogue",
         [](Lines& log, bool) {
             UserProgress progress(log.sink());
             return progress.loadCatalogue("Data/Levels/Levels.xml");
         }},
        {"the savegame",
         [&](Lines& log, bool scarce) {
             UserProgress progress(log.sink());
             const bool read = progress.loadSavegame(savegame);
             if (scarce) {
                 // The run goes on without the progress and saves nothing
                 // over the file, which may load in the next run; the
                 // player hears that progress is not saved, not of a
                 // damaged savegame.
                 EXPECT_EQ(0, progress.points());
                 progress.changePoints(25);
                 EXPECT_FALSE(progress.save());
                 EXPECT_TRUE(progress.saveFailureToTell());
                 EXPECT_EQ("", progress.damagedSavegameToTell());
             }
             return read;
         }},
        {"the configuration",
         [&](Lines& log, bool) {
             Config cfg;
             std::string why;
             const bool read = loadConfig(folder.file("config.xml"), cfg, why) == 1;
             log.lines.push_back(why);
             return read;
         }},
        {"the editor's configuration",
         [&](Lines&, bool) {
             editor::Config record;
             editor::config = &record;
             const bool read = editor::loadConfig(folder.file("config.xml").c_str());
             editor::config = nullptr;
             return read;
         }},
        {"a language file",
         [](Lines& log, bool) {
             Language language(log.sink());
             return language.loadFile("Data/Language/german.xml");
         }},
        {"the skin",
         [](Lines&, bool) {
             irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
             bool loaded = false;
             {
                 CXMLNodeTree tree(device->getFileSystem());
                 loaded = tree.loadFile("Data/Gui/Quendle");
             }
             device->drop();
             return loaded;
         }},
    };
    const std::vector<std::string> before = {folder.read("config.xml"), folder.read("savegame.xml")};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each file is read as it is when there is memory.
        Lines plenty;
        ASSERT_TRUE(row.read(plenty, false));
        Lines scarce;
        bool read = true;
        {
            FailingAllocations noMemory(Scarce);
            read = row.read(scarce, true);
            EXPECT_GT(noMemory.failed(), 0);
        }
        EXPECT_FALSE(read);
        if (!scarce.lines.empty()) {
            EXPECT_TRUE(scarce.has(NoMemory)) << scarce.lines.back();
        }
    }
    // Nothing was written over the files, nor anything beside them.
    EXPECT_EQ(before, (std::vector<std::string>{folder.read("config.xml"), folder.read("savegame.xml")}));
    EXPECT_EQ(2u, folder.entries().size());
}

// A save is read back before it is written, so that the file on disk is
// never replaced by one that would lose progress. Without the memory to
// read it back, nothing is written, and the player hears that progress is
// not saved; with the memory there again, the next save writes it.
TEST(XmlMemory, ASaveThatCannotBeReadBackForWantOfMemoryIsNotWritten)
{
    TempFolder folder;
    const std::string before = "<?xml version=\"1.0\" ?>\n<user points=\"150\">\n    <level id=\"1\" />\n</user>\n";
    folder.write("savegame.xml", before);
    Lines log;
    UserProgress progress(log.sink());
    ASSERT_TRUE(progress.loadSavegame(folder.file("savegame.xml")));
    progress.changePoints(25);
    {
        FailingAllocations noMemory(Scarce);
        EXPECT_FALSE(progress.save());
        EXPECT_GT(noMemory.failed(), 0);
    }
    EXPECT_EQ(before, folder.read("savegame.xml"));
    EXPECT_EQ(1u, folder.entries().size());
    EXPECT_TRUE(progress.saveFailureToTell());
    EXPECT_TRUE(log.has("no memory to read the savegame back")) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_TRUE(progress.save());
    EXPECT_NE(std::string::npos, folder.read("savegame.xml").find("points=\"175\""));
    EXPECT_NE(std::string::npos, folder.read("savegame.xml").find("<level id=\"1\""));
}

// Memory that goes elsewhere between the parse's ask and its building: the
// library's own allocation then throws from inside it, and the parse is
// refused all the same. What the library had built of the element it was in
// is reachable from nowhere then; the leak checker is told to let it be.
TEST(XmlMemory, AThrowFromInsideTheLibraryIsARefusal)
{
    const std::string text = "<r>" + std::string(1 << 20, 't') + "</r>";
    TiXmlDocument doc;
    std::string why;
    tolvar::XmlRefusal refusal = tolvar::XmlRefusal::None;
    bool parsed = true;
    {
#ifdef TOLVAR_LEAK_CHECKS
        __lsan::ScopedDisabler lost;
#endif
        // The copy of the text is smaller; the ask is spared, the text's
        // growth inside the library is not.
        FailingAllocations noMemory(3 << 19, 1);
        parsed = tolvar::parseXmlText(text, doc, why, TIXML_DEFAULT_ENCODING, &refusal);
        EXPECT_EQ(1, noMemory.failed());
    }
    EXPECT_FALSE(parsed);
    EXPECT_EQ(NoMemory, why);
    EXPECT_EQ(tolvar::XmlRefusal::NoMemory, refusal);
    EXPECT_EQ(nullptr, doc.FirstChild());
    // With the memory, the same text parses.
    EXPECT_TRUE(tolvar::parseXmlText(text, doc, why));
}

}  // namespace
