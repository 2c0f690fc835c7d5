#include "format/FontFile.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <irrlicht.h>
#include "format/ImageFile.h"
#include "platform/DataLookup.h"
#include "platform/ImageHeader.h"
#include "platform/SizeText.h"

namespace tolvar {

namespace font_text {

// The engine's XML reader sees UTF-16 code units, or single bytes when the
// file has no UTF-16 byte-order mark (UTF-8 is not decoded): the check reads
// the text as it does.
using Text = std::u32string;

// Each number of a glyph's rectangle is a pixel of a texture, which is never
// larger than this.
const uint32_t MaxCoordinate = MaxImageSide;
const size_t MaxCoordinateDigits = 5;
const size_t MaxNumberDigits = 10;
const size_t MaxFileNameLength = 128;

// The engine's XML reader takes these four as blanks, and only these.
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isNameChar(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '_' || c == '-' || c == '.' ||
           c == ':';
}

std::string ascii(const Text& text)
{
    std::string out;
    for (char32_t c : text)
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    return out;
}

std::string shown(char32_t c)
{
    if (c > 0x20 && c < 0x7F)
        return std::string("'") + static_cast<char>(c) + "'";
    static const char hex[] = "0123456789ABCDEF";
    std::string code;
    for (int shift = 12; shift >= 0; shift -= 4)
        code += hex[(c >> shift) & 15];
    return "U+" + code;
}

bool equalsIgnoringCase(const Text& text, const char* word)
{
    size_t i = 0;
    for (; word[i]; ++i) {
        if (i >= text.size())
            return false;
        char32_t c = text[i];
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
        char w = word[i];
        if (w >= 'a' && w <= 'z')
            w -= 'a' - 'A';
        if (c != static_cast<char32_t>(w))
            return false;
    }
    return i == text.size();
}

// The characters as the engine's reader gets them, after its byte-order
// mark: UTF-16 in either byte order, or one character per byte.
bool decode(const unsigned char* b, size_t size, Text& text, bool& wide, std::string& why)
{
    // The same marks the engine's reader looks for, in its order.
    if (size >= 4 && ((b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) ||
                      (b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0))) {
        why = "in UTF-32, which the font generator never writes";
        return false;
    }
    wide = size >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0xFF && b[1] == 0xFE));
    if (wide) {
        const bool little = b[0] == 0xFF;
        if (size % 2 != 0) {
            why = "cut short inside a character";
            return false;
        }
        text.reserve(size / 2);
        for (size_t i = 2; i + 1 < size; i += 2)
            text.push_back(little ? (b[i] | (b[i + 1] << 8)) : ((b[i] << 8) | b[i + 1]));
        return true;
    }
    size_t start = size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
    text.reserve(size - start);
    for (size_t i = start; i < size; ++i)
        text.push_back(b[i]);
    return true;
}

struct Attribute {
    Text value;
    size_t at;  // where the value starts
};
using Attributes = std::map<std::string, Attribute>;

// A strict reader of the font text the generator writes. Every reading
// operation returns false once something is wrong; the first fault is kept.
class Reader {
public:
    Reader(const Text& text, bool wide) : text(text), wide(wide) {}

    bool read(std::string& why, std::vector<std::string>* textureFiles);

private:
    bool fail(size_t at, const std::string& what)
    {
        if (fault.empty())
            fault = "line " + std::to_string(lineOf(at)) + ": " + what;
        return false;
    }
    bool cutShort()
    {
        if (fault.empty())
            fault = "cut short at line " + std::to_string(lineOf(text.size()));
        return false;
    }
    size_t lineOf(size_t at) const
    {
        size_t line = 1;
        for (size_t i = 0; i < at && i < text.size(); ++i)
            line += text[i] == '\n';
        return line;
    }
    bool atEnd() const { return p >= text.size(); }
    bool startsWith(const char* word) const
    {
        for (size_t i = 0; word[i]; ++i)
            if (p + i >= text.size() || text[p + i] != static_cast<char32_t>(word[i]))
                return false;
        return true;
    }
    // Whether what is left is a beginning of `word` (the text ends inside it).
    bool endsInside(const char* word) const
    {
        for (size_t i = 0; word[i]; ++i) {
            if (p + i >= text.size())
                return true;
            if (text[p + i] != static_cast<char32_t>(word[i]))
                return false;
        }
        return false;
    }
    size_t skipBlanks()
    {
        const size_t from = p;
        while (!atEnd() && isBlank(text[p]))
            ++p;
        return p - from;
    }

    bool declaration();
    bool tag(std::string& name, Attributes& attributes, bool& empty, bool inDeclaration);
    bool closing(const std::string& name);
    bool entry();
    bool texture(const Attributes& attributes, size_t at);
    bool glyph(const Attributes& attributes, size_t at);
    bool onlyKnown(const Attributes& attributes, const std::string& element,
                   std::initializer_list<const char*> known);
    bool required(const Attributes& attributes, const std::string& element, const char* name, size_t at);
    bool number(const Attribute& attribute, const char* what, uint64_t& value);
    bool rectangle(const Attribute& attribute);
    bool character(const Attribute& attribute);
    bool fileName(const Attribute& attribute, std::string& name);

    const Text& text;
    const bool wide;
    size_t p = 0;
    std::string fault;
    std::vector<std::string> textures;
    size_t glyphs = 0;
    // The highest texture a glyph names, and where.
    uint64_t highestGlyphTexture = 0;
    size_t highestGlyphTextureAt = 0;
};

bool Reader::read(std::string& why, std::vector<std::string>* textureFiles)
{
    const bool ok = [&] {
        if (startsWith("<?xml") && !declaration())
            return false;
        skipBlanks();
        if (atEnd())
            return fail(p, "no <font> element");
        if (endsInside("<font"))
            return cutShort();
        if (!startsWith("<font") || (p + 5 < text.size() && isNameChar(text[p + 5])))
            return fail(p, "the file does not start with <font type=\"bitmap\">");
        const size_t fontAt = p;
        ++p;
        std::string name;
        Attributes attributes;
        bool empty = false;
        if (!tag(name, attributes, empty, false))
            return false;
        if (!onlyKnown(attributes, name, {"type"}))
            return false;
        auto type = attributes.find("type");
        if (type == attributes.end() || type->second.value != U"bitmap")
            return fail(fontAt, "the font is not of type \"bitmap\"");
        if (!empty) {
            for (;;) {
                skipBlanks();
                if (atEnd() || endsInside("</"))
                    return cutShort();
                if (text[p] != '<')
                    return fail(p, "text between the entries");
                if (startsWith("</")) {
                    p += 2;
                    if (!closing("font"))
                        return false;
                    break;
                }
                if (startsWith("<!"))
                    return fail(p, "a comment, CDATA section or document type, which the font generator never writes");
                if (startsWith("<?"))
                    return fail(p, "a processing instruction inside the font");
                if (!entry())
                    return false;
            }
        }
        skipBlanks();
        if (!atEnd())
            return fail(p, "more after </font>");
        if (textures.empty())
            return fail(fontAt, "the font lists no texture");
        if (glyphs == 0)
            return fail(fontAt, "the font holds no glyph (no <c> entry)");
        if (highestGlyphTexture >= textures.size())
            return fail(highestGlyphTextureAt, "a glyph on texture " + std::to_string(highestGlyphTexture) +
                                                   ", but the font lists " + std::to_string(textures.size()));
        return true;
    }();
    if (!ok) {
        why = fault.empty() ? std::string("not a font") : fault;
        return false;
    }
    if (textureFiles)
        *textureFiles = textures;
    return true;
}

// <?xml version="1.0" encoding="UTF-16"?>: the engine's reader skips it up
// to its first '>', so no value may hold one.
bool Reader::declaration()
{
    const size_t at = p;
    p += 2;
    std::string name;
    Attributes attributes;
    bool empty = false;
    if (!tag(name, attributes, empty, true))
        return false;
    if (name != "xml")
        return fail(at, "a processing instruction before the font");
    if (!onlyKnown(attributes, "<?xml?>", {"version", "encoding", "standalone"}))
        return false;
    auto version = attributes.find("version");
    if (version == attributes.end() || version->second.value != U"1.0")
        return fail(at, "an XML declaration without version=\"1.0\"");
    auto encoding = attributes.find("encoding");
    if (encoding != attributes.end()) {
        const Text& e = encoding->second.value;
        const bool fits = wide ? equalsIgnoringCase(e, "UTF-16")
                               : equalsIgnoringCase(e, "UTF-8") || equalsIgnoringCase(e, "US-ASCII") ||
                                     equalsIgnoringCase(e, "ASCII") || equalsIgnoringCase(e, "ISO-8859-1");
        if (!fits)
            return fail(encoding->second.at, "declared encoding \"" + ascii(e) + "\" is not the file's own (" +
                                                 (wide ? "UTF-16" : "single bytes") + ")");
    }
    auto standalone = attributes.find("standalone");
    if (standalone != attributes.end() && standalone->second.value != U"yes" && standalone->second.value != U"no")
        return fail(standalone->second.at, "standalone is neither \"yes\" nor \"no\"");
    return true;
}

// An element's name and attributes, from just after its '<' (after "<?" for
// the declaration) to just after its '>'. Blanks separate the attributes;
// '=' may have blanks around it; values are quoted with " or '.
bool Reader::tag(std::string& name, Attributes& attributes, bool& empty, bool inDeclaration)
{
    const size_t nameAt = p;
    name.clear();
    while (!atEnd() && isNameChar(text[p]))
        name += static_cast<char>(text[p++]);
    if (atEnd())
        return cutShort();
    if (name.empty())
        return fail(nameAt, "a '<' that starts no element");
    empty = false;
    for (;;) {
        const size_t blanks = skipBlanks();
        if (atEnd())
            return cutShort();
        const char32_t c = text[p];
        if (inDeclaration) {
            if (c == '?') {
                if (p + 1 >= text.size())
                    return cutShort();
                if (text[p + 1] != '>')
                    return fail(p, "'?' not followed by '>'");
                p += 2;
                return true;
            }
        } else if (c == '>') {
            ++p;
            return true;
        } else if (c == '/') {
            if (p + 1 >= text.size())
                return cutShort();
            if (text[p + 1] != '>')
                return fail(p, "'/' not followed by '>'");
            p += 2;
            empty = true;
            return true;
        }
        if (!isNameChar(c) || isDigit(c) || c == '-' || c == '.')
            return fail(p, "unexpected " + shown(c) + " in <" + name + ">");
        if (blanks == 0)
            return fail(p, "attributes of <" + name + "> not separated by a blank");
        const size_t attributeAt = p;
        std::string attributeName;
        while (!atEnd() && isNameChar(text[p]))
            attributeName += static_cast<char>(text[p++]);
        skipBlanks();
        if (atEnd())
            return cutShort();
        if (text[p] != '=')
            return fail(p, "attribute " + attributeName + " of <" + name + "> without '=' and a value");
        ++p;
        skipBlanks();
        if (atEnd())
            return cutShort();
        const char32_t quote = text[p];
        if (quote != '"' && quote != '\'')
            return fail(p, "the value of " + attributeName + " in <" + name + "> is not quoted");
        ++p;
        Attribute attribute{Text(), p};
        while (!atEnd() && text[p] != quote) {
            const char32_t v = text[p];
            if (v < 0x20 || v == 0x7F)
                return fail(p, "a control character (" + shown(v) + ") in the value of " + attributeName);
            if (v == '<')
                return fail(p, "a '<' in the value of " + attributeName);
            if (inDeclaration && v == '>')
                return fail(p, "a '>' in the XML declaration");
            attribute.value.push_back(v);
            ++p;
        }
        if (atEnd())
            return cutShort();
        ++p;
        if (!attributes.emplace(attributeName, std::move(attribute)).second)
            return fail(attributeAt, "attribute " + attributeName + " given twice in <" + name + ">");
    }
}

// The rest of "</name>", after its "</".
bool Reader::closing(const std::string& name)
{
    const size_t at = p;
    std::string closed;
    while (!atEnd() && isNameChar(text[p]))
        closed += static_cast<char>(text[p++]);
    skipBlanks();
    if (atEnd())
        return cutShort();
    if (closed != name)
        return fail(at, "</" + closed + "> where </" + name + "> was due");
    if (text[p] != '>')
        return fail(p, "unexpected " + shown(text[p]) + " in </" + name + ">");
    ++p;
    return true;
}

// One <Texture> or <c> entry: empty, or closed right after its start.
bool Reader::entry()
{
    const size_t at = p;
    ++p;
    std::string name;
    Attributes attributes;
    bool empty = false;
    if (!tag(name, attributes, empty, false))
        return false;
    if (name == "Texture") {
        if (!texture(attributes, at))
            return false;
    } else if (name == "c") {
        if (!glyph(attributes, at))
            return false;
    } else {
        return fail(at, "an element <" + name + ">, which a font does not hold");
    }
    if (empty)
        return true;
    skipBlanks();
    if (atEnd() || endsInside("</"))
        return cutShort();
    if (!startsWith("</"))
        return fail(p, "<" + name + "> holds something; its entries are empty");
    p += 2;
    return closing(name);
}

bool Reader::onlyKnown(const Attributes& attributes, const std::string& element,
                       std::initializer_list<const char*> known)
{
    for (const auto& [name, attribute] : attributes) {
        bool isKnown = false;
        for (const char* k : known)
            isKnown = isKnown || name == k;
        if (!isKnown)
            return fail(attribute.at, "attribute " + name + " in <" + element + ">, which the font generator never writes");
    }
    return true;
}

bool Reader::required(const Attributes& attributes, const std::string& element, const char* name, size_t at)
{
    if (attributes.count(name))
        return true;
    return fail(at, "a <" + element + "> entry without its " + name + " attribute");
}

// A whole number of 0 or more, in plain digits: the engine reads those as
// written.
bool Reader::number(const Attribute& attribute, const char* what, uint64_t& value)
{
    const Text& v = attribute.value;
    bool digits = !v.empty() && v.size() <= MaxNumberDigits;
    for (char32_t c : v)
        digits = digits && isDigit(c);
    if (!digits)
        return fail(attribute.at, std::string(what) + " \"" + ascii(v) + "\" is not a whole number of 0 or more");
    value = 0;
    for (char32_t c : v)
        value = value * 10 + (c - '0');
    return true;
}

bool Reader::texture(const Attributes& attributes, size_t at)
{
    if (!onlyKnown(attributes, "Texture", {"index", "filename", "hasAlpha"}))
        return false;
    for (const char* name : {"index", "filename", "hasAlpha"})
        if (!required(attributes, "Texture", name, at))
            return false;
    uint64_t index = 0;
    if (!number(attributes.at("index"), "texture index", index))
        return false;
    if (index != textures.size())
        return fail(attributes.at("index").at, "texture index " + std::to_string(index) + " where " +
                                                   std::to_string(textures.size()) + " was due");
    if (textures.size() >= MaxFontTextures)
        return fail(at, "more than " + std::to_string(MaxFontTextures) + " textures");
    std::string file;
    if (!fileName(attributes.at("filename"), file))
        return false;
    const Attribute& alpha = attributes.at("hasAlpha");
    if (alpha.value != U"true" && alpha.value != U"false")
        return fail(alpha.at, "hasAlpha is neither \"true\" nor \"false\"");
    textures.push_back(file);
    return true;
}

// A bare file name, found next to the font: the engine narrows it to single
// bytes, so it stays within plain ASCII letters, digits and "._-".
bool Reader::fileName(const Attribute& attribute, std::string& name)
{
    const Text& v = attribute.value;
    bool plain = !v.empty() && v.size() <= MaxFileNameLength && v[0] != '.';
    for (char32_t c : v)
        plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '_' ||
                          c == '-' || c == '.');
    if (!plain)
        return fail(attribute.at, "texture file name \"" + ascii(v) +
                                      "\" is not a plain file name (letters, digits, \"._-\", no folder)");
    name = ascii(v);
    return true;
}

bool Reader::glyph(const Attributes& attributes, size_t at)
{
    if (!onlyKnown(attributes, "c", {"c", "r", "i"}))
        return false;
    for (const char* name : {"c", "r"})
        if (!required(attributes, "c", name, at))
            return false;
    if (!character(attributes.at("c")) || !rectangle(attributes.at("r")))
        return false;
    auto texture = attributes.find("i");
    if (texture != attributes.end()) {
        uint64_t index = 0;
        if (!number(texture->second, "the glyph's texture index", index))
            return false;
        if (index >= highestGlyphTexture) {
            highestGlyphTexture = index;
            highestGlyphTextureAt = texture->second.at;
        }
    }
    ++glyphs;
    return true;
}

// One character, or one of the five entities of XML alone: the engine's
// reader replaces those (and no other, nor a character reference), and
// takes the first character of what is left.
bool Reader::character(const Attribute& attribute)
{
    const Text& v = attribute.value;
    static const Text entities[] = {U"&amp;", U"&lt;", U"&gt;", U"&quot;", U"&apos;"};
    for (const Text& entity : entities)
        if (v == entity)
            return true;
    for (char32_t c : v)
        if (!wide && c >= 0x80)
            return fail(attribute.at, "a byte above 127 in a file without the UTF-16 byte-order mark: the engine "
                                      "reads such a file byte by byte");
    if (v.size() != 1)
        return fail(attribute.at, "the glyph's character \"" + ascii(v) + "\" is not one character");
    const char32_t c = v[0];
    if (c == '&')
        return fail(attribute.at, "a bare '&' as the glyph's character (written &amp;)");
    if ((c >= 0x80 && c < 0xA0) || (c >= 0xD800 && c < 0xE000) || c >= 0xFFFE)
        return fail(attribute.at, "the glyph's character " + shown(c) + " is no character");
    return true;
}

// Four numbers "left, top, right, bottom", separated by a comma, blanks or
// both, as the engine's reader splits them.
bool Reader::rectangle(const Attribute& attribute)
{
    const Text& v = attribute.value;
    uint32_t n[4] = {};
    size_t q = 0;
    bool four = true;
    for (int k = 0; k < 4 && four; ++k) {
        if (k > 0) {
            const size_t from = q;
            while (q < v.size() && v[q] == ' ')
                ++q;
            if (q < v.size() && v[q] == ',')
                ++q;
            while (q < v.size() && v[q] == ' ')
                ++q;
            four = q > from;
        }
        size_t digits = 0;
        for (; q < v.size() && isDigit(v[q]) && digits <= MaxCoordinateDigits; ++q, ++digits)
            n[k] = n[k] * 10 + (v[q] - '0');
        four = four && digits > 0 && digits <= MaxCoordinateDigits;
    }
    if (!four || q != v.size())
        return fail(attribute.at, "rectangle \"" + ascii(v) + "\" is not four whole numbers");
    for (uint32_t x : n)
        if (x > MaxCoordinate)
            return fail(attribute.at, "rectangle \"" + ascii(v) + "\" reaches past " + std::to_string(MaxCoordinate));
    if (n[0] >= n[2] || n[1] >= n[3])
        return fail(attribute.at, "rectangle \"" + ascii(v) + "\" is empty or turned over");
    return true;
}

// A font of our own that stands in for a moment, to learn whether the
// environment holds a font by a name without having it load one.
class ProbeFont : public irr::gui::IGUIFont {
public:
    void draw(const irr::core::stringw&, const irr::core::rect<irr::s32>&, irr::video::SColor, bool, bool,
              const irr::core::rect<irr::s32>*) override
    {
    }
    irr::core::dimension2d<irr::u32> getDimension(const wchar_t*) const override { return {}; }
    irr::s32 getCharacterFromPos(const wchar_t*, irr::s32) const override { return -1; }
    void setKerningWidth(irr::s32) override {}
    void setKerningHeight(irr::s32) override {}
    irr::s32 getKerningWidth(const wchar_t*, const wchar_t*) const override { return 0; }
    irr::s32 getKerningHeight() const override { return 0; }
    void setInvisibleCharacters(const wchar_t*) override {}
};

// The font the environment holds under `path`, or null. Adding a font under
// a name that is taken gives back the one held; otherwise ours is taken
// out again at once.
irr::gui::IGUIFont* heldFont(irr::gui::IGUIEnvironment* env, const char* path)
{
    ProbeFont* probe = new ProbeFont;
    irr::gui::IGUIFont* held = env->addFont(path, probe);
    if (held == probe) {
        env->removeFont(probe);
        held = nullptr;
    }
    probe->drop();
    return held;
}

// Where the engine looks for a font's textures: it makes the font's folder
// the working folder and loads the bare names.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Loads each texture the font names, read, checked and decoded once as
// every texture the game loads by name is (format/ImageFile.h), under the
// name the engine's font reader then asks for, so that the reader finds it
// loaded and opens no file. Made as the reader makes a font's textures,
// without mipmaps. False with `why` naming the first texture refused.
bool loadTextures(irr::gui::IGUIEnvironment* env, const std::string& folder, const std::vector<std::string>& names,
                  std::string& why)
{
    irr::video::IVideoDriver* driver = env->getVideoDriver();
    if (!driver) {
        why = "no driver to load its textures with";
        return false;
    }
    const bool mipmaps = driver->getTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS);
    driver->setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, false);
    bool loaded = true;
    for (const std::string& name : names) {
        std::string textureWhy;
        if (!loadCheckedTexture(driver, env->getFileSystem(), (folder + name).c_str(), textureWhy)) {
            why = "texture " + name + ": " + textureWhy;
            loaded = false;
            break;
        }
    }
    driver->setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, mipmaps);
    return loaded;
}

}  // namespace font_text

bool checkFontText(const char* bytes, size_t size, std::string& why, std::vector<std::string>* textureFiles)
{
    why.clear();
    if (textureFiles)
        textureFiles->clear();
    if (!bytes || size == 0) {
        why = "empty";
        return false;
    }
    if (size > MaxFontFileBytes) {
        why = "larger than " + sizeText(MaxFontFileBytes);
        return false;
    }
    font_text::Text text;
    bool wide = false;
    if (!font_text::decode(reinterpret_cast<const unsigned char*>(bytes), size, text, wide, why))
        return false;
    return font_text::Reader(text, wide).read(why, textureFiles);
}

irr::gui::IGUIFont* loadCheckedFont(irr::gui::IGUIEnvironment* env, const char* path, std::string& why)
{
    why.clear();
    if (!env || !path || !*path) {
        why = env ? "no font named" : "no GUI environment to load it in";
        return nullptr;
    }
    if (irr::gui::IGUIFont* held = font_text::heldFont(env, path))
        return held;
    std::string bytes;
    if (!readDataFile(path, MaxFontFileBytes, bytes, why))
        return nullptr;
    std::vector<std::string> textures;
    if (!checkFontText(bytes.data(), bytes.size(), why, &textures))
        return nullptr;
    if (!font_text::loadTextures(env, font_text::folderOf(path), textures, why))
        return nullptr;
    // The engine has no way to read a font from memory: it opens the file
    // again by its name. What it reads is what was checked unless the file
    // is replaced in between, which no part of the game does while it runs.
    irr::gui::IGUIFont* font = env->getFont(path);
    if (!font)
        why = "refused by the engine's font reader";
    return font;
}

}  // namespace tolvar
