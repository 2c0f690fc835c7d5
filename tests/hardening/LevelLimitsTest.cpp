// A level far beyond anything we ship is refused before it is built; one
// at the limits still loads.
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <vector>
#include <tinyxml.h>

#include "level/LevelFile.h"

namespace {

std::string distributor(int balls)
{
    return "<distributor x=\"0\" y=\"30\" z=\"0\" ball=\"" + std::to_string(balls) + "\" type=\"red\"/>";
}

// `funnels` funnels, `distributors` distributors of `ballsEach` balls and,
// when `extraBalls` > 0, one more distributor holding that many.
std::string levelWith(int funnels, int distributors, int ballsEach, int extraBalls)
{
    std::string text = "<level><scene/><toys>";
    for (int i = 0; i < funnels; ++i)
        text += "<funnel x=\"" + std::to_string(i % 100) + "\" y=\"0\" z=\"0\"/>";
    for (int i = 0; i < distributors; ++i)
        text += distributor(ballsEach);
    if (extraBalls > 0)
        text += distributor(extraBalls);
    return text + "</toys></level>";
}

struct LimitCase {
    const char* what;
    int funnels, distributors, ballsEach, extraBalls;
    bool loads;
};

const LimitCase LimitCases[] = {
    {"toys at the limit", tolvar::MaxToysPerLevel, 0, 0, 0, true},
    {"one toy too many", tolvar::MaxToysPerLevel + 1, 0, 0, 0, false},
    {"balls at the limit", 0, tolvar::MaxBallsPerLevel / 100, 100, tolvar::MaxBallsPerLevel % 100, true},
    {"one ball too many", 0, tolvar::MaxBallsPerLevel / 100, 100, tolvar::MaxBallsPerLevel % 100 + 1, false},
    {"many full distributors", 0, 20, 100, 0, false},
};

TEST(LevelLimits, ALevelBeyondTheLimitsIsRefusedWithOneLine)
{
    for (const LimitCase& c : LimitCases) {
        std::vector<std::string> lines;
        tolvar::LevelDescription level;
        const bool loaded = tolvar::readLevelText(levelWith(c.funnels, c.distributors, c.ballsEach, c.extraBalls), level,
                                                  [&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(c.loads, loaded) << c.what;
        if (c.loads) {
            EXPECT_EQ(static_cast<size_t>(c.funnels + c.distributors + (c.extraBalls > 0)), level.toys.size()) << c.what;
        } else {
            EXPECT_TRUE(level.toys.empty()) << c.what;
            ASSERT_EQ(1u, lines.size()) << c.what;
            EXPECT_NE(std::string::npos, lines[0].find("more than a level may hold")) << lines[0];
        }
    }
}

// A level with every limit reached at once, toys holding subtoys among
// them, loads with all it holds: no bound of the reader or of the XML
// loader beneath it stops a level the limits allow.
TEST(LevelLimits, ALevelAtEveryLimitAtOnceLoads)
{
    const struct {
        const char* element;
        int limit;
    } sceneItems[] = {
        {"<land x=\"0\" y=\"-40\"/>", tolvar::MaxLandsPerLevel},
        {"<balloon type=\"tips\" text=\"a tip\"/>", tolvar::MaxBalloonsPerLevel},
        {"<cloud count=\"100\"/>", tolvar::MaxCloudsPerLevel},
        {"<background/>", tolvar::MaxBackgroundsPerLevel},
        {"<water/>", tolvar::MaxWatersPerLevel},
        {"<area/>", tolvar::MaxAreasPerLevel},
    };
    std::string text = "<level>\n<scene>\n";
    for (const auto& item : sceneItems)
        for (int i = 0; i < item.limit; ++i)
            text += item.element + std::string("\n");
    text += "</scene>\n<toys>\n";
    const int distributors = tolvar::MaxBallsPerLevel / tolvar::MaxBallsPerDistributor;
    for (int i = 0; i < distributors; ++i)
        text += distributor(tolvar::MaxBallsPerDistributor) + "\n";
    // Each teleport holds one gate; a subtoy counts as a toy.
    const int teleports = (tolvar::MaxToysPerLevel - distributors) / 2;
    for (int i = 0; i < teleports; ++i)
        text += "<teleport x=\"" + std::to_string(i % 100) + "\" y=\"0\" z=\"0\"><gate x=\"0\" y=\"10\" z=\"0\"/></teleport>\n";
    const int funnels = tolvar::MaxToysPerLevel - distributors - 2 * teleports;
    for (int i = 0; i < funnels; ++i)
        text += "<funnel/>\n";
    text += "</toys>\n</level>\n";
    std::vector<std::string> lines;
    tolvar::LevelDescription level;
    ASSERT_TRUE(tolvar::readLevelText(text, level, [&](const std::string& line) { lines.push_back(line); }))
        << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(0, level.skipped) << lines[0];
    EXPECT_EQ(static_cast<size_t>(distributors + teleports + funnels), level.toys.size());
    size_t subtoys = 0;
    for (const tolvar::LevelToy& toy : level.toys)
        subtoys += toy.subtoys.size();
    EXPECT_EQ(static_cast<size_t>(teleports), subtoys);
    // A later sky, water or area replaces the earlier: one of each stays.
    EXPECT_EQ(static_cast<size_t>(tolvar::MaxLandsPerLevel + tolvar::MaxBalloonsPerLevel + tolvar::MaxCloudsPerLevel + 3),
              level.scene.size());
}

// Every element of a level refused for its size would have had a line of
// its own; the file writes the one line that says why.
TEST(LevelLimits, ARefusedLevelWritesOneLineHoweverManyElementsItHas)
{
    std::string text = "<level><scene/><toys>";
    for (int i = 0; i <= tolvar::MaxToysPerLevel * 5; ++i)
        text += "<track type=\"TrackSmall\"/>";
    text += "</toys></level>";
    std::vector<std::string> lines;
    tolvar::LevelDescription level;
    EXPECT_FALSE(tolvar::readLevelText(text, level, [&](const std::string& line) { lines.push_back(line); }));
    EXPECT_EQ(tolvar::LevelRefusal::TooLarge, level.refusal);
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("more than a level may hold")) << lines[0];
}

// Each kind of scene item at its limit loads; one more refuses the level
// with one line naming the kind and the limit. A later sky, water or area
// replaces the earlier, and the replaced ones count too.
TEST(LevelLimits, EachKindOfSceneItemHasItsLimit)
{
    const struct {
        const char* element;
        const char* items;
        int limit;
    } kinds[] = {
        {"<land x=\"0\" y=\"-40\"/>", "lands", tolvar::MaxLandsPerLevel},
        {"<balloon type=\"tips\" text=\"a tip\"/>", "balloons", tolvar::MaxBalloonsPerLevel},
        {"<cloud count=\"100\"/>", "clouds", tolvar::MaxCloudsPerLevel},
        {"<background/>", "backgrounds", tolvar::MaxBackgroundsPerLevel},
        {"<water/>", "waters", tolvar::MaxWatersPerLevel},
        {"<area/>", "areas", tolvar::MaxAreasPerLevel},
    };
    for (const auto& kind : kinds) {
        for (const int count : {kind.limit, kind.limit + 1}) {
            std::string text = "<level><scene>";
            for (int i = 0; i < count; ++i)
                text += kind.element;
            text += "</scene><toys><collector/></toys></level>";
            std::vector<std::string> lines;
            tolvar::LevelDescription level;
            const bool loaded =
                tolvar::readLevelText(text, level, [&](const std::string& line) { lines.push_back(line); });
            SCOPED_TRACE(std::to_string(count) + " " + kind.items);
            if (count == kind.limit) {
                EXPECT_TRUE(loaded) << (lines.empty() ? "" : lines[0]);
                EXPECT_FALSE(level.scene.empty());
            } else {
                EXPECT_FALSE(loaded);
                EXPECT_EQ(tolvar::LevelRefusal::TooLarge, level.refusal);
                EXPECT_EQ(std::vector<std::string>{"level text: " + std::to_string(count) + " " + kind.items
                                                   + ", more than a level may hold (" + std::to_string(kind.limit)
                                                   + " " + kind.items + ")"},
                          lines);
            }
        }
    }
}

// Every sky once looked through all the scene items before it for the one
// it replaces, lands kept past their limit among them: 200,000 lands and as
// many skies took half a minute and more to refuse. The XML loader refuses
// a file that large before the reader sees it, so the document is built
// here.
TEST(LevelLimits, ALevelFarPastTheLimitOfLandsWithAsManySkiesIsRefusedAtOnce)
{
    const int many = 200000;
    TiXmlDocument doc;
    TiXmlElement* scene =
        doc.LinkEndChild(new TiXmlElement("level"))->LinkEndChild(new TiXmlElement("scene"))->ToElement();
    for (int i = 0; i < many; ++i) {
        TiXmlElement* land = new TiXmlElement("land");
        land->SetAttribute("x", 0);
        land->SetAttribute("y", -40);
        scene->LinkEndChild(land);
    }
    for (int i = 0; i < many; ++i)
        scene->LinkEndChild(new TiXmlElement("background"));
    std::vector<std::string> lines;
    tolvar::LevelDescription level;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(tolvar::readLevelDocument(doc, level, [&](const std::string& line) { lines.push_back(line); },
                                           "built"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(std::vector<std::string>{"built: " + std::to_string(many) + " lands, more than a level may hold ("
                                       + std::to_string(tolvar::MaxLandsPerLevel) + " lands)"},
              lines);
    // A fraction of a second; looking back through the lands, over a minute.
    EXPECT_LT(seconds, 5.0);
}

}  // namespace
