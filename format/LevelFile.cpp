#include "format/LevelFile.h"

#include <cmath>
#include <cstring>
#include "format/NumberText.h"
#include "format/XmlLoad.h"
#include "platform/RegularFile.h"

namespace tolvar {

namespace {

namespace names = level_names;

// Level text is single-byte: a balloon text or a path holds one character a
// byte, and the editor writes those bytes as they are under its "utf-8"
// declaration. Read as UTF-8, a byte from 0xE0 up would swallow the quote
// after it and the saved level would not load at all.
const TiXmlEncoding LevelTextEncoding = TIXML_ENCODING_LEGACY;

// A file saved as UTF-16 or UTF-32, or with a second mark, reads as no text
// at all ("document empty"): say what it begins with instead. None when the
// text parsed; else why the level is refused, in the words of `why`.
LevelRefusal parseLevelText(const std::string& text, TiXmlDocument& doc, std::string& why)
{
    const std::string mark = text.size() <= MaxXmlFileBytes ? unreadableByteOrderMark(text) : std::string();
    if (!mark.empty()) {
        why = "begins with " + mark + "; a level is single-byte or UTF-8 text";
        return LevelRefusal::NotALevel;
    }
    XmlRefusal refusal = XmlRefusal::None;
    if (parseXmlText(text, doc, why, LevelTextEncoding, &refusal))
        return LevelRefusal::None;
    return refusal == XmlRefusal::NoMemory      ? LevelRefusal::NoMemory
           : text.size() > MaxXmlFileBytes ? LevelRefusal::TooLarge
                                           : LevelRefusal::NotALevel;
}

// Shared by the readers of one file: the lines and the counts. The lines
// are kept until the whole file is read: a file refused for its size then
// writes one line, not one per element.
class Reader {
public:
    explicit Reader(LevelDescription& level) : level(level) {}

    void skip(const TiXmlNode& node, const std::string& why)
    {
        std::string what = node.ToElement() ? "<" + std::string(node.Value()) + ">"
                         : node.ToText()    ? "text " + quotedText(node.Value())
                                            : "markup " + quotedText(node.Value());
        report("skipped " + what + ": " + why, node.Row());
        ++level.skipped;
    }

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
        if (!node.ToComment())
            skip(node, "only elements belong here");
        return false;
    }

    LevelDescription& level;
    // Scene items read, by their index in LevelSceneItem, also those a
    // later one replaced.
    std::array<long, std::variant_size_v<LevelSceneItem>> sceneItems{};

private:
    void report(const std::string& line, int row)
    {
        if (level.problems.size() < static_cast<size_t>(MaxLinesPerFile))
            level.problems.push_back(LevelProblem{row, line});
    }
};

// Reads the attributes of one element; the first value that cannot be used
// is kept as the reason to skip the element.
class Attributes {
public:
    Attributes(Reader& reader, const TiXmlElement& e) : reader(reader), e(e) {}

    bool ok() const { return problem.empty(); }
    const std::string& why() const { return problem; }

    float decimal(const char* name, float fallback, float lowest = -MaxLevelCoordinate)
    {
        const char* text = e.Attribute(name);
        if (!text)
            return fallback;
        double value = 0.0;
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
            fail(name, text, "is out of range " + std::to_string(lowest) + ".." + std::to_string(highest));
            return fallback;
        }
        return value;
    }

    irr::core::vector3df position()
    {
        return irr::core::vector3df(decimal(names::X, 0.0f), decimal(names::Y, 0.0f), decimal(names::Z, 0.0f));
    }

    // A word of a fixed set; a missing or unknown word gives the set's
    // first entry.
    int word(const char* name, const WordSet& words)
    {
        const char* text = e.Attribute(name);
        if (!text)
            return words.defaultCode();
        if (const KindWord* found = words.find(text))
            return found->code;
        reader.note(e, std::string(name) + "=" + quotedText(text) + " is unknown, read as " + quotedText(words.words[0].word));
        return words.defaultCode();
    }

    int color(const char* name)
    {
        const char* text = e.Attribute(name);
        if (!text)
            return ColourWords.defaultCode();
        int code = colourCode(text);
        if (code == BallNoColor && std::strcmp(text, ColourWords.wordOf(BallNoColor)) != 0)
            reader.note(e, std::string(name) + "=" + quotedText(text) + " is no colour");
        return code;
    }

    int orientation(int fallback, std::optional<std::string>& word)
    {
        const char* text = e.Attribute(names::Orientation);
        if (text)
            word = text;
        return text ? orientationCode(text) : fallback;
    }

    std::string texturePath()
    {
        const char* text = e.Attribute(names::File);
        if (!text)
            return std::string();
        std::string path(text);
        bool inside = isUsableTexturePath(path);
        // The path goes to the texture loader: it must stay inside the game's folder.
        if (!inside)
            fail(names::File, text, "is not a path inside the game's folder");
        return inside ? path : std::string();
    }

private:
    void fail(const char* name, const char* text, const std::string& what)
    {
        if (problem.empty())
            problem = std::string(name) + "=" + quotedText(text) + " " + what;
    }

    Reader& reader;
    const TiXmlElement& e;
    std::string problem;
};

// A level has one sky, one water and one camera area: a later element
// replaces the earlier one, as the game builds them in turn.
template <typename Item>
void replaceEarlier(Reader& reader, const TiXmlElement& e)
{
    std::vector<LevelSceneItem>& scene = reader.level.scene;
    for (auto it = scene.begin(); it != scene.end(); ++it) {
        if (std::holds_alternative<Item>(*it)) {
            scene.erase(it);
            reader.note(e, "replaces the one before it");
            return;
        }
    }
}

// What a level may hold of each kind of scene item.
struct SceneItemLimit {
    LevelSceneItem kind;
    const char* items;
    int limit;
};

const SceneItemLimit SceneItemLimits[] = {
    {LevelLand{}, "lands", MaxLandsPerLevel},
    {LevelBalloon{}, "balloons", MaxBalloonsPerLevel},
    {LevelCloud{}, "clouds", MaxCloudsPerLevel},
    {LevelBackground{}, "backgrounds", MaxBackgroundsPerLevel},
    {LevelWater{}, "waters", MaxWatersPerLevel},
    {LevelArea{}, "areas", MaxAreasPerLevel},
};

int limitOf(const LevelSceneItem& item)
{
    for (const SceneItemLimit& kind : SceneItemLimits)
        if (kind.kind.index() == item.index())
            return kind.limit;
    return 0;
}

void readSceneItem(Reader& reader, const TiXmlElement& e)
{
    const std::string name = e.Value();
    Attributes a(reader, e);
    LevelSceneItem item;
    if (name == names::Background) {
        item = LevelBackground{a.texturePath()};
    } else if (name == names::Water) {
        item = LevelWater{a.texturePath()};
    } else if (name == names::Cloud) {
        item = LevelCloud{a.texturePath()};
    } else if (name == names::Balloon) {
        LevelBalloon b;
        b.start = a.integer(names::Start, 0, 0, MaxBalloonSeconds);
        b.duration = a.integer(names::Duration, 0, 0, MaxBalloonSeconds);
        b.x = a.decimal(names::X, 0.0f);
        b.y = a.decimal(names::Y, 0.0f);
        b.worldToScreen = a.integer(names::WorldToScreen, 0, 0, 1) == 1;
        const char* text = e.Attribute(names::Text);
        b.text = text ? std::string(text).substr(0, MaxBalloonTextBytes) : std::string();
        b.kind = a.word(names::Type, BalloonWords);
        item = b;
    } else if (name == names::Area) {
        LevelArea area;
        area.width = a.decimal(names::Width, 1.0f, 0.0f);
        area.height = a.decimal(names::Height, 1.0f, 0.0f);
        item = area;
    } else if (name == names::Land) {
        LevelLand land;
        land.x = a.decimal(names::X, 0.0f);
        land.y = a.decimal(names::Y, 0.0f);
        item = land;
    } else {
        reader.skip(e, "not a scene item");
        return;
    }
    if (!a.ok()) {
        reader.skip(e, a.why());
        return;
    }
    // Past its kind's limit the level is refused once it is read, so the
    // item is only counted: kept, every later sky, water or area would
    // look through all of them for the one it replaces.
    if (++reader.sceneItems[item.index()] > limitOf(item))
        return;
    if (std::holds_alternative<LevelBackground>(item))
        replaceEarlier<LevelBackground>(reader, e);
    else if (std::holds_alternative<LevelWater>(item))
        replaceEarlier<LevelWater>(reader, e);
    else if (std::holds_alternative<LevelArea>(item))
        replaceEarlier<LevelArea>(reader, e);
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
    for (const TiXmlNode* node = e.FirstChild(); node; node = node->NextSibling())
        if (reader.isElementToRead(*node))
            reader.skip(*node, why);
}

// The attributes the kind reads, as the kinds table lists them. False,
// with the reason kept in `a`, when a value cannot be used.
void readAttributes(const ToyKind& kind, Attributes& a, LevelToy& toy)
{
    toy.type = kind.type;
    toy.position = a.position();
    if (kind.readsAttribute(ReadsSlots))
        for (size_t i = 0; i < names::SlotCount; ++i)
            toy.slots[i] = a.color(names::Slots[i]);
    if (kind.readsAttribute(ReadsBallCount))
        toy.ballCount = a.integer(names::BallCount, 1, 0, MaxBallsPerDistributor);
    if (kind.readsAttribute(ReadsBallColour))
        toy.color = a.color(names::Type);
    if (kind.readsAttribute(ReadsShape))
        toy.kind = a.word(names::Type, *kind.shapes);
    if (kind.readsAttribute(ReadsOrientation))
        toy.orientation = a.orientation(kind.defaultOrientation, toy.orientationWord);
    if (kind.readsAttribute(ReadsDuration))
        toy.duration = a.decimal(names::Duration, 5.0f);
}

void readSubtoys(Reader& reader, const TiXmlElement& parent, LevelToy& toy)
{
    for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (!reader.isElementToRead(*node))
            continue;
        const TiXmlElement& e = *node->ToElement();
        const ToyKind* kind = findToyKind(e.Value());
        if (!kind || !kind->isSubtoy()) {
            reader.skip(e, "not a subtoy");
            continue;
        }
        Attributes a(reader, e);
        LevelToy sub;
        sub.line = e.Row();
        readAttributes(*kind, a, sub);
        if (kind->readsAttribute(ReadsDuration) && a.ok()
            && !(sub.duration > 0.0f && sub.duration <= MaxClockSeconds)) {
            reader.skip(e, std::string(names::Duration) + " " + quotedText(e.Attribute(names::Duration))
                           + " must be above 0 and at most " + std::to_string(static_cast<int>(MaxClockSeconds))
                           + " seconds");
            continue;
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
    const ToyKind* kind = findToyKind(e.Value());
    if (!kind || kind->isSubtoy()) {
        reader.skip(e, kind ? "a subtoy belongs inside its toy" : "not a toy");
        return;
    }
    Attributes a(reader, e);
    LevelToy toy;
    toy.line = e.Row();
    readAttributes(*kind, a, toy);
    if (!a.ok()) {
        reader.skip(e, a.why() + (e.FirstChildElement() ? " (with what it holds)" : ""));
        return;
    }
    if (kind->mayHoldSubtoys())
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

// The sections of the document's level, in document order. False when the
// document has no `level` element.
bool readSections(const TiXmlDocument& doc, Reader& reader)
{
    const TiXmlElement* root = doc.FirstChildElement(names::Level);
    if (!root)
        return false;
    for (const TiXmlNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        if (!reader.isElementToRead(*node))
            continue;
        const TiXmlElement& e = *node->ToElement();
        if (std::strcmp(e.Value(), names::Scene) == 0)
            readScene(reader, e);
        else if (std::strcmp(e.Value(), names::Toys) == 0)
            readToys(reader, e);
        else
            reader.skip(e, "not a section of a level");
    }
    return true;
}

}  // namespace

std::string quotedText(const char* text)
{
    std::string out = "\"";
    size_t n = 0;
    for (const char* p = text; *p && n < 40; ++p, ++n)
        out += (*p >= 32 && *p < 127) ? *p : '?';
    if (std::strlen(text) > 40)
        out += "...";
    return out + "\"";
}

const char* refusalWords(LevelRefusal refusal)
{
    switch (refusal) {
    case LevelRefusal::None: return "";
    case LevelRefusal::NotFound: return "not found";
    case LevelRefusal::NotALevel: return "not a level";
    case LevelRefusal::TooLarge: return "too large";
    case LevelRefusal::NoMemory: return "out of memory";
    }
    return "";
}

bool mayHoldSubtoys(ToyType type)
{
    const ToyKind* kind = toyKindOf(type);
    return kind && kind->mayHoldSubtoys();
}

namespace {

bool refuse(LevelDescription& level, LevelRefusal refusal, const std::string& why, const LogSink& log,
            const std::string& source)
{
    level = LevelDescription();
    level.refusal = refusal;
    level.why = why;
    if (log)
        log(source + ": " + why);
    return false;
}

// The toys, balls and scene items of the level, beyond which it is refused
// as a whole: the first kind over its limit, with its count and the limit.
std::string overLimits(const LevelDescription& level, const Reader& reader)
{
    long toys = 0;
    long balls = 0;
    for (const LevelToy& toy : level.toys) {
        toys += 1 + static_cast<long>(toy.subtoys.size());
        if (toy.type == ToyDistributor)
            balls += toy.ballCount;
    }
    if (toys > MaxToysPerLevel || balls > MaxBallsPerLevel)
        return std::to_string(toys) + " toys and " + std::to_string(balls) + " balls, more than a level may hold ("
               + std::to_string(MaxToysPerLevel) + " toys, " + std::to_string(MaxBallsPerLevel) + " balls)";
    for (const SceneItemLimit& kind : SceneItemLimits) {
        const long count = reader.sceneItems[kind.kind.index()];
        if (count > kind.limit)
            return std::to_string(count) + " " + kind.items + ", more than a level may hold ("
                   + std::to_string(kind.limit) + " " + kind.items + ")";
    }
    return std::string();
}

}  // namespace

bool readLevelDocument(const TiXmlDocument& doc, LevelDescription& level, const LogSink& log, const std::string& source)
{
    level = LevelDescription();
    Reader reader(level);
    if (!readSections(doc, reader))
        return refuse(level, LevelRefusal::NotALevel, "no <level> element", log, source);
    const std::string over = overLimits(level, reader);
    if (!over.empty())
        return refuse(level, LevelRefusal::TooLarge, over, log, source);
    if (log) {
        for (const LevelProblem& problem : level.problems)
            log(source + ":" + std::to_string(problem.line) + ": " + problem.what);
        const int more = level.skipped + level.notes - static_cast<int>(level.problems.size());
        if (more > 0)
            log(source + ": " + std::to_string(more) + " more lines like these left out");
    }
    return true;
}

bool readLevelText(const std::string& text, LevelDescription& level, const LogSink& log)
{
    const std::string source = "level text";
    TiXmlDocument doc;
    std::string why;
    const LevelRefusal refusal = parseLevelText(text, doc, why);
    if (refusal != LevelRefusal::None)
        return refuse(level, refusal, why, log, source);
    return readLevelDocument(doc, level, log, source);
}

bool readLevelFile(const std::string& path, LevelDescription& level, const LogSink& log)
{
    std::string text;
    const FileRefusal read = readWholeFile(path, MaxXmlFileBytes, text);
    if (read != FileRefusal::None) {
        const LevelRefusal refusal = read == FileRefusal::NotFound   ? LevelRefusal::NotFound
                                     : read == FileRefusal::TooLarge ? LevelRefusal::TooLarge
                                     : read == FileRefusal::NoMemory ? LevelRefusal::NoMemory
                                                                     : LevelRefusal::NotALevel;
        return refuse(level, refusal, refusalLine(path, read), log, path);
    }
    TiXmlDocument doc;
    std::string why;
    const LevelRefusal refusal = parseLevelText(text, doc, why);
    if (refusal != LevelRefusal::None)
        return refuse(level, refusal, why, log, path);
    return readLevelDocument(doc, level, log, path);
}

}  // namespace tolvar
