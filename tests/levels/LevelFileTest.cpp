// The level reader, headless: what it reads, what it skips, and that each
// skipped element leaves exactly one log line.
#include <gtest/gtest.h>
#include <clocale>
#include <string>
#include <vector>
#include "level/LevelFile.h"

using namespace tolvar;

namespace {

// Wraps scene and toy contents in a full document with an XML declaration, so a case only writes
// the sections it is about.
std::string level(const std::string& scene, const std::string& toys)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level><scene>" + scene + "</scene><toys>" + toys
           + "</toys></level>";
}

// Outcome of one read: the return value, the filled description and every log line in the order it
// was written.
struct Read {
    bool ok = false;
    LevelDescription level;
    std::vector<std::string> lines;
};

Read read(const std::string& text)
{
    Read r;
    // The lambda captures r by reference, so each log line lands in r.lines before r is returned.
    r.ok = readLevelText(text, r.level, [&r](const std::string& line) { r.lines.push_back(line); });
    return r;
}

// Sums the subtoys over all toys, because the table gives only the total.
size_t subtoyCount(const LevelDescription& level)
{
    size_t n = 0;
    for (const LevelToy& toy : level.toys)
        n += toy.subtoys.size();
    return n;
}

// Each line ends in a newline, which the exact comparison of the refusal line relies on.
std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

// One table row: the expected result, the counts of scene items, toys and subtoys, and the counts
// of skipped elements and notes; why stays null where a row does not check the refusal's exact
// words.
struct LevelCase {
    const char* what;
    std::string text;
    bool ok;
    size_t sceneItems, toys, subtoys;
    int skipped, notes;
    // Compared both with level.why and with the single log line "level text: " + why.
    const char* why = nullptr;  // the refusal's reason, where it matters
};

// Eighteen toy names, which the "all eighteen toys" row expects to read as eighteen toys without a
// skip.
const std::string allToys =
    "<funnel/><collector/><distributor/><track/><join/><separator/><mill/><trap/><rounder/><teleport/>"
    "<painter/><blocker/><destroyer/><troy/><mag/><clone/><doper/><pinpoint/>";

// Builds depth pairs of empty <a> elements, e.g. nested(2) is "<a><a></a></a>"; the table uses 200
// of them, which the reader refuses as too deep.
std::string nested(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<a>";
    for (int i = 0; i < depth; ++i)
        s += "</a>";
    return s;
}

// What some text editors put in front of a file they save as UTF-8.
const std::string Mark = "\xEF\xBB\xBF";

// The text as a wider encoding writes it: each byte with `before` zero bytes
// in front and `after` behind (ASCII only), after the encoding's mark.
std::string widened(const std::string& mark, const std::string& text, size_t before, size_t after)
{
    // For example, widened(mark, "<l", 0, 1) yields the mark, then '<', a zero byte, 'l' and a
    // zero byte; before = 1 puts each zero byte in front instead, and three zero bytes make
    // four-byte units.
    std::string wide = mark;
    for (char c : text)
        wide += std::string(before, '\0') + c + std::string(after, '\0');
    return wide;
}
// Shared refusal reasons; all four wide-encoding rows and the lone UTF-16 mark expect one of these
// exact texts.
const char* const Utf16Refused = "begins with a UTF-16 byte-order mark; a level is single-byte or UTF-8 text";
const char* const Utf32Refused = "begins with a UTF-32 byte-order mark; a level is single-byte or UTF-8 text";

// The rows follow one set of rules. An unreadable element is skipped, leaving no entry and adding
// one skip, and its children go with it. An unknown attribute word, or a later sky, water or area,
// keeps the element and adds one note. A single leading UTF-8 mark is accepted, but two marks, a
// mark after a blank, or a mark with nothing after it fail. For example, "element inside a subtoy"
// keeps the mag and its clock and skips only the inner clock: one toy, one subtoy, one skip.
const LevelCase levelCases[] = {
    // Structure.
    {"empty level element", "<level/>", true, 0, 0, 0, 0, 0},
    {"empty scene and toys", level("", ""), true, 0, 0, 0, 0, 0},
    {"toys before scene and two scenes all read",
     "<level><toys><funnel/></toys><scene><land/></scene><scene><land y='5'/></scene></level>", true, 2, 1, 0, 0, 0},
    {"only the first level element", "<level><toys><funnel/></toys></level><level><toys><clone/></toys></level>",
     true, 0, 1, 0, 0, 0},
    {"unknown section of level", "<level><music/><toys/></level>", true, 0, 0, 0, 1, 0},
    {"text where sections belong", "<level>scene<toys/></level>", true, 0, 0, 0, 1, 0},
    {"comments are fine anywhere", "<level><!--a--><scene><!--b--></scene><toys><!--c--><trap><!--d--></trap></toys></level>",
     true, 0, 1, 0, 0, 0},
    {"no level element", "<levels/>", false, 0, 0, 0, 0, 0},
    {"malformed XML", "<level><scene></level>", false, 0, 0, 0, 0, 0},
    {"not XML at all", "\x01\x02 hello", false, 0, 0, 0, 0, 0},
    {"nested too deep", "<level>" + nested(200) + "</level>", false, 0, 0, 0, 0, 0},
    {"a byte-order mark before the declaration", Mark + level("", "<funnel/>"), true, 0, 1, 0, 0, 0},
    {"a byte-order mark before the level", Mark + "<level><toys><funnel/></toys></level>", true, 0, 1, 0, 0, 0},
    {"two byte-order marks", Mark + Mark + level("", "<funnel/>"), false, 0, 0, 0, 0, 0,
     "begins with two UTF-8 byte-order marks; a level is single-byte or UTF-8 text"},
    {"UTF-16 little-endian", widened("\xFF\xFE", level("", "<funnel/>"), 0, 1), false, 0, 0, 0, 0, 0, Utf16Refused},
    {"UTF-16 big-endian", widened("\xFE\xFF", level("", "<funnel/>"), 1, 0), false, 0, 0, 0, 0, 0, Utf16Refused},
    {"UTF-32 little-endian", widened(std::string("\xFF\xFE\0\0", 4), level("", "<funnel/>"), 0, 3), false,
     0, 0, 0, 0, 0, Utf32Refused},
    {"UTF-32 big-endian", widened(std::string("\0\0\xFE\xFF", 4), level("", "<funnel/>"), 3, 0), false,
     0, 0, 0, 0, 0, Utf32Refused},
    {"a UTF-16 mark alone", "\xFF\xFE", false, 0, 0, 0, 0, 0, Utf16Refused},
    {"a byte-order mark after a blank", " " + Mark + level("", "<funnel/>"), false, 0, 0, 0, 0, 0},
    {"a byte-order mark alone", Mark, false, 0, 0, 0, 0, 0},
    // Scene items.
    {"each scene item once", level("<background file='Data/Texture/sky.png'/><water file='Data/Texture/w.png'/>"
                                   "<balloon/><area/><land/><cloud file='c.png' count='100'/>", ""),
     true, 6, 0, 0, 0, 0},
    {"cloud outside the game folder", level("<cloud file='/etc/passwd'/>", ""), true, 0, 0, 0, 1, 0},
    {"unknown scene item", level("<sun/>", ""), true, 0, 0, 0, 1, 0},
    // A later sky, water or area replaces the earlier one, with a note.
    {"second background", level("<background/><background/>", ""), true, 1, 0, 0, 0, 1},
    {"second water", level("<water/><water/>", ""), true, 1, 0, 0, 0, 1},
    {"second area", level("<area/><area width='5'/>", ""), true, 1, 0, 0, 0, 1},
    {"second area unusable keeps the first", level("<area/><area width='-5'/>", ""), true, 1, 0, 0, 1, 0},
    {"several lands and balloons", level("<land/><land/><balloon/><balloon/>", ""), true, 4, 0, 0, 0, 0},
    {"text in scene", level("sky", ""), true, 0, 0, 0, 1, 0},
    {"balloon x NaN", level("<balloon x='nan'/>", ""), true, 0, 0, 0, 1, 0},
    {"balloon y infinite", level("<balloon y='-inf'/>", ""), true, 0, 0, 0, 1, 0},
    {"balloon negative start", level("<balloon start='-1'/>", ""), true, 0, 0, 0, 1, 0},
    {"balloon huge duration", level("<balloon duration='99999999999'/>", ""), true, 0, 0, 0, 1, 0},
    {"balloon unknown type", level("<balloon type='hint'/>", ""), true, 1, 0, 0, 0, 1},
    {"area negative width", level("<area width='-3'/>", ""), true, 0, 0, 0, 1, 0},
    {"land huge x", level("<land x='1e30'/>", ""), true, 0, 0, 0, 1, 0},
    {"land overflowing y", level("<land y='1e999'/>", ""), true, 0, 0, 0, 1, 0},
    {"background outside the game folder", level("<background file='/etc/passwd'/>", ""), true, 0, 0, 0, 1, 0},
    {"background climbing out", level("<background file='Data/../../x.png'/>", ""), true, 0, 0, 0, 1, 0},
    {"overlong background path", level("<background file='" + std::string(300, 'a') + "'/>", ""),
     true, 0, 0, 0, 1, 0},
    // Toys.
    {"all eighteen toys", level("", allToys), true, 0, 18, 0, 0, 0},
    {"unknown toy", level("", "<catapult/><funnel/>"), true, 0, 1, 0, 1, 0},
    {"toy names are case-sensitive", level("", "<Funnel/>"), true, 0, 0, 0, 1, 0},
    {"subtoy directly under toys", level("", "<gate/><clock/>"), true, 0, 0, 0, 2, 0},
    {"text among toys", level("", "funnel<funnel/>"), true, 0, 1, 0, 1, 0},
    {"toy x NaN", level("", "<funnel x='nan'/>"), true, 0, 0, 0, 1, 0},
    {"toy z infinite", level("", "<funnel z='inf'/>"), true, 0, 0, 0, 1, 0},
    {"toy y huge", level("", "<funnel y='-1e9'/>"), true, 0, 0, 0, 1, 0},
    {"number followed by text reads the number", level("", "<funnel x='12.5cm'/>"), true, 0, 1, 0, 0, 0},
    {"text without a number reads 0", level("", "<funnel x='abc'/>"), true, 0, 1, 0, 0, 0},
    {"distributor huge ball count", level("", "<distributor ball='1000000'/>"), true, 0, 0, 0, 1, 0},
    {"distributor overflowing ball count", level("", "<distributor ball='99999999999999999999'/>"),
     true, 0, 0, 0, 1, 0},
    {"distributor negative ball count", level("", "<distributor ball='-2'/>"), true, 0, 0, 0, 1, 0},
    {"unknown track word", level("", "<track type='TrackSmall'/>"), true, 0, 1, 0, 0, 1},
    {"unknown colour word", level("", "<painter type='purple'/>"), true, 0, 1, 0, 0, 1},
    {"unknown marks an unused slot", level("", "<collector slot4='unknown' slot5='unknown'/>"), true, 0, 1, 0, 0, 0},
    {"bad toy takes its subtoys along", level("", "<trap x='nan'><clock/><switch/></trap>"), true, 0, 0, 0, 1, 0},
    // Subtoys.
    {"every subtoy in a trap", level("", "<trap><clock/><detector/><switch/><gate/></trap>"), true, 0, 1, 4, 0, 0},
    {"subtoys in each of the ten holders",
     level("", "<separator><clock/></separator><mill><clock/></mill><trap><clock/></trap><rounder><clock/></rounder>"
               "<teleport><gate/></teleport><painter><clock/></painter><blocker><clock/></blocker>"
               "<destroyer><clock/></destroyer><troy><clock/></troy><mag><clock/></mag>"),
     true, 0, 10, 10, 0, 0},
    {"funnel holds no clock", level("", "<funnel><clock/></funnel>"), true, 0, 1, 0, 1, 0},
    {"a toy inside a toy", level("", "<mag><funnel/></mag>"), true, 0, 1, 0, 1, 0},
    {"element inside a subtoy", level("", "<mag><clock><clock/></clock></mag>"), true, 0, 1, 1, 1, 0},
    {"text inside a toy", level("", "<mag>clock</mag>"), true, 0, 1, 0, 1, 0},
    {"clock duration zero", level("", "<mag><clock duration='0'/></mag>"), true, 0, 1, 0, 1, 0},
    {"clock duration negative", level("", "<mag><clock duration='-5'/></mag>"), true, 0, 1, 0, 1, 0},
    {"clock duration not a number", level("", "<mag><clock duration='soon'/></mag>"), true, 0, 1, 0, 1, 0},
    {"clock duration NaN", level("", "<mag><clock duration='nan'/></mag>"), true, 0, 1, 0, 1, 0},
    {"clock duration huge", level("", "<mag><clock duration='1e7'/></mag>"), true, 0, 1, 0, 1, 0},
    {"subtoy x infinite", level("", "<mag><switch x='inf'/></mag>"), true, 0, 1, 0, 1, 0},
};

}  // namespace

// Every row is checked on all counts. A successful read must log exactly one line per skip or
// note, and a failed one exactly one line, so a silent skip or a duplicated message fails here.
TEST(LevelFile, CasesReadAndSkipWhatTheyShould)
{
    for (const LevelCase& c : levelCases) {
        // SCOPED_TRACE names the row in every failure message, since the loop body alone cannot
        // tell the rows apart.
        SCOPED_TRACE(c.what);
        Read r = read(c.text);
        EXPECT_EQ(c.ok, r.ok) << joined(r.lines);
        EXPECT_EQ(c.sceneItems, r.level.scene.size());
        EXPECT_EQ(c.toys, r.level.toys.size());
        EXPECT_EQ(c.subtoys, subtoyCount(r.level));
        EXPECT_EQ(c.skipped, r.level.skipped) << joined(r.lines);
        EXPECT_EQ(c.notes, r.level.notes) << joined(r.lines);
        // The line count is checked only against skips and notes on success, because a refusal
        // writes its single reason line instead.
        if (r.ok)
            EXPECT_EQ(static_cast<size_t>(c.skipped + c.notes), r.lines.size())
                << "one log line per skipped element or unknown word:\n" << joined(r.lines);
        else
            EXPECT_EQ(1u, r.lines.size()) << "a level that fails says why in one line";
        if (c.why) {
            EXPECT_EQ(c.why, r.level.why);
            EXPECT_EQ(std::string("level text: ") + c.why + "\n", joined(r.lines));
        }
    }
}

// A bare element reads as its defaults: a tips balloon at start 0 with an empty text, a 1x1 area,
// a distributor with one red ball at the origin, a collector with every slot red, kind 0 and
// orientation left for track, join, separator and mill, a red painter, a five-second clock and a
// vertical detector.
TEST(LevelFile, MissingAttributesGiveTheirDefaults)
{
    Read r = read(level("<balloon/><area/><land/>",
                        "<distributor/><collector/><track/><join/><separator/><mill/><painter/>"
                        "<mag><clock/><detector/></mag>"));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(3u, r.level.scene.size());
    const LevelBalloon& b = std::get<LevelBalloon>(r.level.scene[0]);
    EXPECT_EQ(BalloonTips, b.kind);
    EXPECT_EQ(0, b.start);
    EXPECT_EQ(0, b.duration);
    EXPECT_FALSE(b.worldToScreen);
    EXPECT_EQ("", b.text);
    EXPECT_FLOAT_EQ(1.0f, std::get<LevelArea>(r.level.scene[1]).width);
    EXPECT_FLOAT_EQ(1.0f, std::get<LevelArea>(r.level.scene[1]).height);

    ASSERT_EQ(8u, r.level.toys.size());
    const LevelToy& distributor = r.level.toys[0];
    EXPECT_EQ(ToyDistributor, distributor.type);
    EXPECT_EQ(1, distributor.ballCount);
    EXPECT_EQ(BallRed, distributor.color);
    EXPECT_EQ(irr::core::vector3df(0, 0, 0), distributor.position);
    for (int slot : r.level.toys[1].slots)
        EXPECT_EQ(BallRed, slot);
    // Indices 2 to 5 are the track, join, separator and mill, in the order they are written.
    for (size_t i = 2; i <= 5; ++i) {
        EXPECT_EQ(0, r.level.toys[i].kind) << "toy " << i;
        EXPECT_EQ(OrientLeft, r.level.toys[i].orientation) << "toy " << i;
    }
    EXPECT_EQ(BallRed, r.level.toys[6].color);
    const LevelToy& mag = r.level.toys[7];
    ASSERT_EQ(2u, mag.subtoys.size());
    EXPECT_FLOAT_EQ(5.0f, mag.subtoys[0].duration);
    EXPECT_EQ(OrientVertical, mag.subtoys[1].orientation);
}

// Every attribute written here is one the reader knows, so neither a skip nor a note may appear.
// Toys come back in document order: distributor, collector, track, join, separator, mill, painter,
// trap, pinpoint, teleport, troy.
TEST(LevelFile, AttributesAreReadIntoTheDescription)
{
    Read r = read(level(
        "<background file='Data/Texture/sky.png'/><water file='Data/Texture/water.png'/>"
        "<balloon start='3' duration='10' x='12.50' y='-4.25' w2s='1' text='#hint_funnel' type='tutorial'/>"
        "<area width='40.5' height='30.0'/><land x='-3.0' y='-20.0'/>",
        "<distributor x='1.50' y='2.00' z='-0.25' ball='7' type='yellow'/>"
        "<collector slot1='green' slot2='blue' slot3='white' slot4='unknown' slot5='unknown'/>"
        "<track orientation='right' type='row-tiny'/><join orientation='left' type='sopo'/>"
        "<separator type='block'/><mill orientation='right' type='skew'/><painter type='black'/>"
        "<trap orientation='horizontal'/><pinpoint orientation='up'/>"
        "<teleport x='5'><gate x='-5.00' y='1.00' z='0.00'/></teleport>"
        "<troy><clock x='1' duration='2.5'/><detector orientation='left'/><switch y='3'/></troy>"));
    ASSERT_TRUE(r.ok) << joined(r.lines);
    EXPECT_EQ(0, r.level.skipped + r.level.notes) << joined(r.lines);
    ASSERT_EQ(5u, r.level.scene.size());
    EXPECT_EQ("Data/Texture/sky.png", std::get<LevelBackground>(r.level.scene[0]).texture);
    EXPECT_EQ("Data/Texture/water.png", std::get<LevelWater>(r.level.scene[1]).texture);
    const LevelBalloon& b = std::get<LevelBalloon>(r.level.scene[2]);
    EXPECT_EQ(BalloonTutorial, b.kind);
    EXPECT_EQ(3, b.start);
    EXPECT_EQ(10, b.duration);
    EXPECT_FLOAT_EQ(12.5f, b.x);
    EXPECT_FLOAT_EQ(-4.25f, b.y);
    EXPECT_TRUE(b.worldToScreen);
    EXPECT_EQ("#hint_funnel", b.text);
    EXPECT_FLOAT_EQ(40.5f, std::get<LevelArea>(r.level.scene[3]).width);
    EXPECT_FLOAT_EQ(-20.0f, std::get<LevelLand>(r.level.scene[4]).y);

    const std::vector<LevelToy>& t = r.level.toys;
    ASSERT_EQ(11u, t.size());
    EXPECT_EQ(irr::core::vector3df(1.5f, 2.0f, -0.25f), t[0].position);
    EXPECT_EQ(7, t[0].ballCount);
    EXPECT_EQ(BallYellow, t[0].color);
    // "unknown" in a slot reads as BallNoColor, without a note.
    EXPECT_EQ((std::array<int, 5>{{BallGreen, BallBlue, BallWhite, BallNoColor, BallNoColor}}), t[1].slots);
    EXPECT_EQ(OrientRight, t[2].orientation);
    // The expected kinds are the numbers the type words map to: row-tiny gives 9, sopo gives 5,
    // and block and skew each give 1.
    EXPECT_EQ(9, t[2].kind);
    EXPECT_EQ(5, t[3].kind);
    EXPECT_EQ(1, t[4].kind);
    EXPECT_EQ(1, t[5].kind);
    EXPECT_EQ(OrientRight, t[5].orientation);
    EXPECT_EQ(BallBlack, t[6].color);
    EXPECT_EQ(OrientHorizontal, t[7].orientation) << "the toy decides whether it takes horizontal";
    EXPECT_EQ(OrientVertical, t[8].orientation) << "any other word reads as 3";
    EXPECT_EQ(std::optional<std::string>("up"), t[8].orientationWord) << "the word as written is kept";
    EXPECT_EQ(std::nullopt, t[10].orientationWord) << "the troy has no orientation word";
    ASSERT_EQ(1u, t[9].subtoys.size());
    EXPECT_EQ(ToyTeleportGate, t[9].subtoys[0].type);
    // The gate keeps its own coordinates; the teleport's x of 5 is not added to them.
    EXPECT_EQ(irr::core::vector3df(-5, 1, 0), t[9].subtoys[0].position) << "world coordinates, not offsets";
    ASSERT_EQ(3u, t[10].subtoys.size());
    EXPECT_EQ(ToyClock, t[10].subtoys[0].type);
    EXPECT_FLOAT_EQ(2.5f, t[10].subtoys[0].duration);
    EXPECT_EQ(OrientLeft, t[10].subtoys[1].orientation) << "a detector reads left as 0";
    EXPECT_EQ(ToySwitch, t[10].subtoys[2].type);
}

// All scene items share one variant sequence, so their relative order survives, with lands before
// and after the background.
TEST(LevelFile, SceneItemsKeepDocumentOrder)
{
    Read r = read(level("<land/><background/><balloon/><land/>", ""));
    ASSERT_EQ(4u, r.level.scene.size());
    EXPECT_TRUE(std::holds_alternative<LevelLand>(r.level.scene[0]));
    EXPECT_TRUE(std::holds_alternative<LevelBackground>(r.level.scene[1]));
    EXPECT_TRUE(std::holds_alternative<LevelBalloon>(r.level.scene[2]));
    EXPECT_TRUE(std::holds_alternative<LevelLand>(r.level.scene[3]));
}

// A repeated background or area removes the earlier one and takes the later one's place. Here the
// result is land, water, background b, area 7: background a and area 3 are gone, and the land and
// water keep their order.
TEST(LevelFile, ALaterSkyWaterOrAreaReplacesTheEarlierWhereItStands)
{
    Read r = read(level("<background file='Data/Texture/a.png'/><land/><area width='3'/><water/>"
                        "<background file='Data/Texture/b.png'/><area width='7'/>", ""));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(4u, r.level.scene.size());
    EXPECT_TRUE(std::holds_alternative<LevelLand>(r.level.scene[0]));
    EXPECT_TRUE(std::holds_alternative<LevelWater>(r.level.scene[1]));
    EXPECT_EQ("Data/Texture/b.png", std::get<LevelBackground>(r.level.scene[2]).texture);
    EXPECT_FLOAT_EQ(7.0f, std::get<LevelArea>(r.level.scene[3]).width);
}

// With N as MaxLinesPerFile, 3N unknown <wheel/> elements are all counted as skips, but only N
// problems are stored and logged, followed by one summary line naming the 2N left out; the funnel
// after them is still read.
TEST(LevelFile, OneFileWritesABoundedNumberOfLines)
{
    std::string toys;
    for (int i = 0; i < 3 * MaxLinesPerFile; ++i)
        toys += "<wheel/>";
    Read r = read(level("", toys + "<funnel/>"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(3 * MaxLinesPerFile, r.level.skipped) << "every one is counted";
    EXPECT_EQ(static_cast<size_t>(MaxLinesPerFile), r.level.problems.size());
    ASSERT_EQ(static_cast<size_t>(MaxLinesPerFile + 1), r.lines.size());
    EXPECT_NE(std::string::npos, r.lines.back().find(std::to_string(2 * MaxLinesPerFile) + " more")) << r.lines.back();
}

// The editor writes a text's bytes as they are under its "utf-8"
// declaration; a byte that would open a UTF-8 sequence must not swallow
// the quote after it, also in a file that begins with a byte-order mark.
TEST(LevelFile, TextBytesAboveAsciiAreOneCharacterEach)
{
    // Each text is read with and without a leading mark. The land and the funnel after the balloon
    // must still read, which shows the text ended at its closing quote.
    for (const std::string& before : {std::string(), Mark}) {
        SCOPED_TRACE(before.empty() ? "without a byte-order mark" : "after a byte-order mark");
        // The bytes must come back exactly as written, including the last text, which is already a
        // valid UTF-8 sequence.
        for (const std::string text : {"caf\xe9", "\xff", "\xe0\xe1", "Gr\xfc\xdfe", "caf\xc3\xa9"}) {
            Read r = read(before + level("<balloon text='" + text + "'/><land x='2'/>", "<funnel x='1'/>"));
            ASSERT_TRUE(r.ok) << joined(r.lines);
            ASSERT_EQ(2u, r.level.scene.size()) << joined(r.lines);
            EXPECT_EQ(text, std::get<LevelBalloon>(r.level.scene[0]).text);
            EXPECT_FLOAT_EQ(2.0f, std::get<LevelLand>(r.level.scene[1]).x);
            EXPECT_EQ(1u, r.level.toys.size());
        }
    }
}

// Setting byte 254 to 'y' means the kept text ends in 'y' only if exactly 255 bytes are kept;
// cutting at 254 or 256 would fail.
TEST(LevelFile, OverlongBalloonTextKeepsTheFirst255Bytes)
{
    std::string text(1000, 'x');
    text[254] = 'y';
    Read r = read(level("<balloon text='" + text + "'/>", ""));
    ASSERT_EQ(1u, r.level.scene.size());
    const std::string& kept = std::get<LevelBalloon>(r.level.scene[0]).text;
    EXPECT_EQ(255u, kept.size());
    EXPECT_EQ('y', kept.back());
}

// The track with a NaN x stands on the fourth line of the text, counting from 1, so its log line
// must contain ":4:" and the element name in angle brackets.
TEST(LevelFile, LogLinesNameTheLineAndTheElement)
{
    Read r = read("<level>\n<toys>\n<funnel/>\n<track x='nan'/>\n</toys>\n</level>");
    ASSERT_EQ(1u, r.lines.size());
    EXPECT_NE(std::string::npos, r.lines[0].find(":4:")) << r.lines[0];
    EXPECT_NE(std::string::npos, r.lines[0].find("<track>")) << r.lines[0];
}

TEST(LevelFile, NumbersIgnoreTheProcessLocale)
{
    // setlocale with a null name only queries, and the result is copied into a string because a
    // later setlocale call may overwrite the returned buffer.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // This locale uses a comma as its decimal separator, so a reader that followed the process
    // locale would read "12.50" as 12.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    Read r = read(level("", "<funnel x='12.50' y='-3.0'/>"));
    // The old locale is restored before the assertions, so a failing ASSERT cannot leave later
    // tests in the German locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_EQ(1u, r.level.toys.size());
    EXPECT_FLOAT_EQ(12.5f, r.level.toys[0].position.X);
    EXPECT_FLOAT_EQ(-3.0f, r.level.toys[0].position.Y);
}

// A missing file fails with a single log line, and the refusal is recorded as NotFound, whose
// words are "not found".
TEST(LevelFile, MissingFileFails)
{
    LevelDescription level;
    int lines = 0;
    EXPECT_FALSE(readLevelFile("/nonexistent/level.xml", level, [&](const std::string&) { ++lines; }));
    EXPECT_EQ(1, lines);
    EXPECT_EQ(LevelRefusal::NotFound, level.refusal);
    EXPECT_STREQ("not found", refusalWords(level.refusal));
}
