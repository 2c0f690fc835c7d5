/*
 * Reads a level description from XML text or a file into a LevelDescription and logs each problem
 * with its source and row. The <level> root holds <scene> and <toys> sections. readScene and
 * readToys walk their children while Attributes checks each element's values. An element with an
 * unusable value is dropped and counted as skipped, while an odd but readable value is kept and
 * counted as a note. Reading always starts from an empty description, and a result over the toy or
 * ball limits is emptied again, so a failed read leaves no partial level.
 */
#include "level/LevelFile.h"

#include <cmath>
#include <cstring>
#include "format/NumberText.h"
#include "format/XmlLoad.h"

namespace tolvar {

namespace {

// One accepted attribute word and the code it is read as. Each table ends with a null text.
struct Word {
    const char* text;
    int code;
};

// Order matters: a missing or unknown word reads as the table's first entry.
const Word trackWords[] = {{"tracksmall", 0}, {"tracklong", 1}, {"tracknormal", 2}, {"tracktiny", 3},
                           {"spiralshort", 4}, {"spiralback", 5}, {"row-normal", 6}, {"row-small", 7},
                           {"row-long", 8}, {"row-tiny", 9}, {nullptr, 0}};
const Word joinWords[] = {{"mirror", 0}, {"back", 1}, {"edge", 2}, {"block", 3}, {"cone", 4}, {"sopo", 5},
                          {nullptr, 0}};
const Word separatorWords[] = {{"dual", 0}, {"block", 1}, {nullptr, 0}};
const Word millWords[] = {{"up", 0}, {"skew", 1}, {nullptr, 0}};
const Word balloonWords[] = {{"tips", BalloonTips}, {"tutorial", BalloonTutorial}, {nullptr, 0}};
const Word colorWords[] = {{"red", BallRed}, {"green", BallGreen}, {"blue", BallBlue}, {"yellow", BallYellow},
                           {"black", BallBlack}, {"white", BallWhite}, {nullptr, 0}};

// The words of a toy's `type` that choose its shape, or null.
const Word* shapeWords(ToyType type)
{
    // Only these four toy types choose a shape by word; every other toy keeps its default kind.
    switch (type) {
    case ToyTrack: return trackWords;
    case ToyJoin: return joinWords;
    case ToySeparator: return separatorWords;
    case ToyMill: return millWords;
    default: return nullptr;
    }
}

struct ToyName {
    const char* element;
    ToyType type;
};

// Element names of the toys allowed in <toys>. The null entry ends the list, and findName never
// returns it.
const ToyName toyNames[] = {
    {"funnel", ToyFunnel}, {"collector", ToyCollector}, {"distributor", ToyDistributor},
    {"track", ToyTrack}, {"join", ToyJoin}, {"separator", ToySeparator}, {"mill", ToyMill},
    {"trap", ToyTrap}, {"rounder", ToyRounder}, {"teleport", ToyTeleport}, {"painter", ToyPainter},
    {"blocker", ToyBlocker}, {"destroyer", ToyDestroyer}, {"troy", ToyTroy}, {"mag", ToyMag},
    {"clone", ToyClone}, {"doper", ToyDoper}, {"pinpoint", ToyPinpoint}, {nullptr, ToyBall}};

const ToyName subtoyNames[] = {{"clock", ToyClock}, {"detector", ToyDetector}, {"switch", ToySwitch},
                               {"gate", ToyTeleportGate}, {nullptr, ToyBall}};

// A linear, exact and case-sensitive match on the element name, giving null when nothing matches.
const ToyName* findName(const ToyName* names, const char* element)
{
    for (; names->element; ++names)
        if (std::strcmp(names->element, element) == 0)
            return names;
    return nullptr;
}

// Text from a file shown in a log line: printable ASCII only, and short.
std::string quoted(const char* text)
{
    // A 50-character value shows its first 40 characters followed by "...", and a tab or any
    // non-ASCII byte shows as "?".
    std::string out = "\"";
    size_t n = 0;
    for (const char* p = text; *p && n < 40; ++p, ++n)
        out += (*p >= 32 && *p < 127) ? *p : '?';
    if (std::strlen(text) > 40)
        out += "...";
    return out + "\"";
}

// Shared by the readers of one file: the log and the counts.
class Reader {
public:
    Reader(LevelDescription& level, const LogSink& log, const std::string& source)
        : level(level), log(log), source(source) {}

    // Names the node by its kind, logs why it was dropped, and counts it in level.skipped.
    void skip(const TiXmlNode& node, const std::string& why)
    {
        std::string what = node.ToElement() ? "<" + std::string(node.Value()) + ">"
                         : node.ToText()    ? "text " + quoted(node.Value())
                                            : "markup " + quoted(node.Value());
        report("skipped " + what + ": " + why, node.Row());
        ++level.skipped;
    }

    // Used for values that are kept in a changed form: the line is logged and counted in
    // level.notes, but the element is still read.
    void note(const TiXmlElement& e, const std::string& what)
    {
        report("<" + std::string(e.Value()) + "> " + what, e.Row());
        ++level.notes;
    }

    // Comments are fine anywhere; any other node that is not an element
    // stands where only elements belong.
    bool isElementToRead(const TiXmlNode& node)
    {
        if (node.ToElement())
            return true;
        // Comments pass silently, while text or other markup is logged and counted as skipped.
        if (!node.ToComment())
            skip(node, "only elements belong here");
        return false;
    }

    LevelDescription& level;

private:
    // Lines read "source:row: message". With no log sink nothing is written, but the counts still
    // grow.
    void report(const std::string& line, int row)
    {
        if (log)
            log(source + ":" + std::to_string(row) + ": " + line);
    }

    // The sink and source are held by reference, so both must outlive the Reader.
    // readLevelDocument's parameters do.
    const LogSink& log;
    const std::string& source;
};

// Reads the attributes of one element; the first value that cannot be used
// is kept as the reason to skip the element.
class Attributes {
public:
    Attributes(Reader& reader, const TiXmlElement& e) : reader(reader), e(e) {}

    bool ok() const { return problem.empty(); }
    const std::string& why() const { return problem; }

    // By default lowest is the negative of MaxLevelCoordinate, so coordinates get a symmetric
    // range.
    float decimal(const char* name, float fallback, float lowest = -MaxLevelCoordinate)
    {
        const char* text = e.Attribute(name);
        // A missing attribute is no failure: the fallback comes back and ok() stays true.
        if (!text)
            return fallback;
        double value = 0.0;
        // Text that readDecimal rejects, or a value outside lowest..MaxLevelCoordinate, records a
        // failure and yields the fallback.
        if (readDecimal(text, value) != NumberRead::Ok || value < lowest || value > MaxLevelCoordinate) {
            fail(name, text, "is not a usable number");
            return fallback;
        }
        return static_cast<float>(value);
    }

    int integer(const char* name, int fallback, int lowest, int highest)
    {
        const char* text = e.Attribute(name);
        if (!text)
            return fallback;
        int value = 0;
        if (readInteger(text, value) != NumberRead::Ok || value < lowest || value > highest) {
            // For example, integer("w2s", 0, 0, 1) on "2" records the reason w2s="2" is out of
            // range 0..1.
            fail(name, text, "is out of range " + std::to_string(lowest) + ".." + std::to_string(highest));
            return fallback;
        }
        return value;
    }

    irr::core::vector3df position()
    {
        return irr::core::vector3df(decimal("x", 0.0f), decimal("y", 0.0f), decimal("z", 0.0f));
    }

    // A word of a fixed set; a missing or unknown word gives the set's
    // first entry.
    int word(const char* name, const Word* words)
    {
        const char* text = e.Attribute(name);
        if (!text)
            return words[0].code;
        for (const Word* w = words; w->text; ++w)
            if (std::strcmp(w->text, text) == 0)
                return w->code;
        // An unknown word only adds a note, so the element is still read with the first entry's
        // code.
        reader.note(e, std::string(name) + "=" + quoted(text) + " is unknown, read as " + quoted(words[0].text));
        return words[0].code;
    }

    int color(const char* name)
    {
        const char* text = e.Attribute(name);
        // A missing colour attribute reads as red.
        if (!text)
            return BallRed;
        int code = parseColor(text);
        // The word "unknown" gives BallNoColor without a note, and any other unmatched word gives
        // it with a note.
        if (code == BallNoColor && std::strcmp(text, "unknown") != 0)
            reader.note(e, std::string(name) + "=" + quoted(text) + " is no colour");
        return code;
    }

    int orientation(int fallback)
    {
        const char* text = e.Attribute("orientation");
        // A missing orientation gives the caller's fallback, and any unrecognised word gives
        // vertical.
        return text ? parseOrientation(text) : fallback;
    }

    std::string texturePath()
    {
        const char* text = e.Attribute("file");
        if (!text)
            return std::string();
        std::string path(text);
        // Paths longer than MaxTexturePathBytes, paths starting with a slash and paths with
        // control characters are refused.
        bool inside = path.size() <= MaxTexturePathBytes && (path.empty() || path[0] != '/');
        for (size_t i = 0; inside && i < path.size(); ++i)
            if (static_cast<unsigned char>(path[i]) < 32)
                inside = false;
        // Walks each slash-separated part, and a part that is exactly ".." refuses the path. For
        // example, "tex/../a.png" fails at its second part, while "tex/..a.png" passes.
        for (size_t at = 0; inside && at < path.size();) {
            size_t end = path.find('/', at);
            if (end == std::string::npos)
                end = path.size();
            if (path.compare(at, end - at, "..") == 0)
                inside = false;
            at = end + 1;
        }
        // The path goes to the texture loader: it must stay inside the game's folder.
        if (!inside)
            fail("file", text, "is not a path inside the game's folder");
        // A refused path comes back empty, and the recorded failure makes the caller skip the
        // element.
        return inside ? path : std::string();
    }

private:
    void fail(const char* name, const char* text, const std::string& what)
    {
        // Only the first failure is kept, so why() names the earliest bad attribute.
        if (problem.empty())
            problem = std::string(name) + "=" + quoted(text) + " " + what;
    }

    Reader& reader;
    const TiXmlElement& e;
    std::string problem;
};

// True when any scene item already read holds the given alternative.
template <typename Item>
bool sceneHas(const LevelDescription& level)
{
    for (const LevelSceneItem& item : level.scene)
        if (std::holds_alternative<Item>(item))
            return true;
    return false;
}

void readSceneItem(Reader& reader, const TiXmlElement& e)
{
    const std::string name = e.Value();
    Attributes a(reader, e);
    LevelSceneItem item;
    // A level takes one background and one water, and any later one is skipped. A missing file
    // attribute gives an empty texture path.
    if (name == "background" || name == "water") {
        bool second = name == "background" ? sceneHas<LevelBackground>(reader.level)
                                           : sceneHas<LevelWater>(reader.level);
        if (second) {
            reader.skip(e, "the level already has one");
            return;
        }
        std::string texture = a.texturePath();
        if (name == "background")
            item = LevelBackground{texture};
        else
            item = LevelWater{texture};
    } else if (name == "balloon") {
        LevelBalloon b;
        b.start = a.integer("start", 0, 0, MaxBalloonSeconds);
        b.duration = a.integer("duration", 0, 0, MaxBalloonSeconds);
        b.x = a.decimal("x", 0.0f);
        b.y = a.decimal("y", 0.0f);
        // w2s must be 0 or 1, and only 1 sets worldToScreen.
        b.worldToScreen = a.integer("w2s", 0, 0, 1) == 1;
        const char* text = e.Attribute("text");
        // The balloon text is only cut to its first MaxBalloonTextBytes bytes, and a missing text
        // is empty.
        b.text = text ? std::string(text).substr(0, MaxBalloonTextBytes) : std::string();
        b.kind = a.word("type", balloonWords);
        item = b;
    } else if (name == "area") {
        if (sceneHas<LevelArea>(reader.level)) {
            reader.skip(e, "the level already has one");
            return;
        }
        LevelArea area;
        // Area sides may not be negative, and a missing side is 1.
        area.width = a.decimal("width", 1.0f, 0.0f);
        area.height = a.decimal("height", 1.0f, 0.0f);
        item = area;
    } else if (name == "land") {
        LevelLand land;
        land.x = a.decimal("x", 0.0f);
        land.y = a.decimal("y", 0.0f);
        item = land;
    } else if (name == "cloud") {
        // Cloud elements are dropped with no log line and no count.
        return;  // the game draws no clouds
    } else {
        reader.skip(e, "not a scene item");
        return;
    }
    // Any failed attribute drops the whole item, and the item is logged with its first reason.
    if (!a.ok()) {
        reader.skip(e, a.why());
        return;
    }
    reader.level.scene.push_back(item);
}

void readScene(Reader& reader, const TiXmlElement& scene)
{
    for (const TiXmlNode* node = scene.FirstChild(); node; node = node->NextSibling())
        if (reader.isElementToRead(*node))
            readSceneItem(reader, *node->ToElement());
}

// Anything inside a subtoy is more than the format allows.
void skipChildren(Reader& reader, const TiXmlElement& e, const std::string& why)
{
    // Each child element is logged and counted as skipped, and its own children are not visited.
    for (const TiXmlNode* node = e.FirstChild(); node; node = node->NextSibling())
        if (reader.isElementToRead(*node))
            reader.skip(*node, why);
}

void readSubtoys(Reader& reader, const TiXmlElement& parent, LevelToy& toy)
{
    for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (!reader.isElementToRead(*node))
            continue;
        const TiXmlElement& e = *node->ToElement();
        const ToyName* name = findName(subtoyNames, e.Value());
        if (!name) {
            reader.skip(e, "not a subtoy");
            continue;
        }
        Attributes a(reader, e);
        LevelSubtoy sub;
        sub.type = name->type;
        sub.position = a.position();
        // A clock needs a duration above 0 and at most MaxClockSeconds, and a missing duration is
        // 5 seconds. The range is checked only when the number parsed, so an unparsable one is
        // reported once, through a.why() below.
        if (sub.type == ToyClock) {
            sub.duration = a.decimal("duration", 5.0f);
            if (a.ok() && !(sub.duration > 0.0f && sub.duration <= MaxClockSeconds)) {
                reader.skip(e, "duration " + quoted(e.Attribute("duration")) + " must be above 0 and at most "
                               + std::to_string(static_cast<int>(MaxClockSeconds)) + " seconds");
                continue;
            }
        } else if (sub.type == ToyDetector) {
            // A detector is vertical unless its orientation attribute says otherwise.
            sub.orientation = a.orientation(OrientVertical);
        }
        if (!a.ok()) {
            reader.skip(e, a.why());
            continue;
        }
        skipChildren(reader, e, "nested inside a subtoy");
        toy.subtoys.push_back(sub);
    }
}

void readToy(Reader& reader, const TiXmlElement& e)
{
    const ToyName* name = findName(toyNames, e.Value());
    if (!name) {
        // A subtoy standing directly in <toys> is skipped with a reason of its own.
        reader.skip(e, findName(subtoyNames, e.Value()) ? "a subtoy belongs inside its toy" : "not a toy");
        return;
    }
    Attributes a(reader, e);
    LevelToy toy;
    toy.type = name->type;
    toy.position = a.position();
    switch (toy.type) {
    case ToyCollector: {
        // Five colour slots, each red when its attribute is missing.
        const char* slotNames[] = {"slot1", "slot2", "slot3", "slot4", "slot5"};
        for (int i = 0; i < 5; ++i)
            toy.slots[i] = a.color(slotNames[i]);
        break;
    }
    case ToyDistributor:
        // A distributor holds 1 ball when the attribute is missing and accepts 0 to
        // MaxBallsPerDistributor.
        toy.ballCount = a.integer("ball", 1, 0, MaxBallsPerDistributor);
        toy.color = a.color("type");
        break;
    case ToyPainter:
        toy.color = a.color("type");
        break;
    default:
        if (const Word* words = shapeWords(toy.type))
            toy.kind = a.word("type", words);
        break;
    }
    switch (toy.type) {
    // These toys face left when orientation is missing. Other toys keep their default orientation.
    case ToyTrack: case ToyJoin: case ToyMill: case ToyTrap: case ToyRounder: case ToyBlocker:
    case ToyDestroyer: case ToyTroy: case ToyPinpoint:
        toy.orientation = a.orientation(OrientLeft);
        break;
    default:
        break;
    }
    if (!a.ok()) {
        // A dropped toy takes its children with it; the reason mentions them, but they are not
        // logged one by one.
        reader.skip(e, a.why() + (e.FirstChildElement() ? " (with what it holds)" : ""));
        return;
    }
    // Subtoys are read only once the toy itself passed. In a toy that cannot hold any, each child
    // element is skipped with a reason.
    if (mayHoldSubtoys(toy.type))
        readSubtoys(reader, e, toy);
    else
        skipChildren(reader, e, "<" + std::string(e.Value()) + "> holds no subtoys");
    reader.level.toys.push_back(std::move(toy));
}

void readToys(Reader& reader, const TiXmlElement& toys)
{
    for (const TiXmlNode* node = toys.FirstChild(); node; node = node->NextSibling())
        if (reader.isElementToRead(*node))
            readToy(reader, *node->ToElement());
}

bool readLevelDocument(const TiXmlDocument& doc, LevelDescription& level, const LogSink& log,
                       const std::string& source)
{
    // Resetting first means a document without a <level> root leaves an empty description.
    level = LevelDescription();
    Reader reader(level, log, source);
    // Only the first <level> element at the top is read.
    const TiXmlElement* root = doc.FirstChildElement("level");
    if (!root) {
        if (log)
            log(source + ": no <level> element");
        return false;
    }
    for (const TiXmlNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        if (!reader.isElementToRead(*node))
            continue;
        const TiXmlElement& e = *node->ToElement();
        if (std::strcmp(e.Value(), "scene") == 0)
            readScene(reader, e);
        else if (std::strcmp(e.Value(), "toys") == 0)
            readToys(reader, e);
        else
            reader.skip(e, "not a section of a level");
    }
    // True even when every element was skipped; the counts in level.skipped and level.notes tell
    // how much was lost.
    return true;
}

}  // namespace

// Toy types whose children are read as subtoys. Every other toy's children are skipped.
bool mayHoldSubtoys(ToyType type)
{
    switch (type) {
    case ToySeparator: case ToyMill: case ToyTrap: case ToyRounder: case ToyTeleport: case ToyPainter:
    case ToyBlocker: case ToyDestroyer: case ToyTroy: case ToyMag:
        return true;
    default:
        return false;
    }
}

// An exact, case-sensitive lookup in which any other word gives BallNoColor.
int parseColor(const char* word)
{
    for (const Word* w = colorWords; w->text; ++w)
        if (std::strcmp(w->text, word) == 0)
            return w->code;
    return BallNoColor;
}

int parseOrientation(const char* word)
{
    if (std::strcmp(word, "left") == 0)
        return OrientLeft;
    if (std::strcmp(word, "right") == 0)
        return OrientRight;
    if (std::strcmp(word, "horizontal") == 0)
        return OrientHorizontal;
    // Every word that is not left, right or horizontal reads as vertical.
    return OrientVertical;
}

namespace {

bool withinLimits(LevelDescription& level, const LogSink& log, const std::string& source)
{
    // Each toy counts itself plus its subtoys, so two mills with three subtoys each count 8 toys.
    long toys = 0;
    long balls = 0;
    for (const LevelToy& toy : level.toys) {
        toys += 1 + static_cast<long>(toy.subtoys.size());
        // Only distributors add balls, by their ballCount.
        if (toy.type == ToyDistributor)
            balls += toy.ballCount;
    }
    if (toys <= MaxToysPerLevel && balls <= MaxBallsPerLevel)
        return true;
    if (log)
        log(source + ": " + std::to_string(toys) + " toys and " + std::to_string(balls)
            + " balls, more than a level may hold (" + std::to_string(MaxToysPerLevel) + " toys, "
            + std::to_string(MaxBallsPerLevel) + " balls)");
    // A level over either limit is emptied rather than cut down.
    level = LevelDescription();
    return false;
}

bool readLoaded(bool parsed, const TiXmlDocument& doc, const std::string& why, LevelDescription& level,
                const LogSink& log, const std::string& source)
{
    if (!parsed) {
        level = LevelDescription();
        if (log)
            log(source + ": " + why);
        return false;
    }
    // Limits are checked only after a document was read, and a missing root has already reset the
    // level.
    if (!readLevelDocument(doc, level, log, source))
        return false;
    return withinLimits(level, log, source);
}

}  // namespace

bool readLevelText(const std::string& text, LevelDescription& level, const LogSink& log)
{
    TiXmlDocument doc;
    std::string why;
    bool parsed = parseXmlText(text, doc, why);
    // Log lines from text name their source as "level text".
    return readLoaded(parsed, doc, why, level, log, "level text");
}

bool readLevelFile(const std::string& path, LevelDescription& level, const LogSink& log)
{
    TiXmlDocument doc;
    std::string why;
    bool parsed = loadXmlFile(path, doc, why);
    // Log lines from a file name the file's path as their source.
    return readLoaded(parsed, doc, why, level, log, path);
}

}  // namespace tolvar
