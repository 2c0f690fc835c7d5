#include "XmlLoad.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace tolvar {

namespace {

// The XML library's parser reads an element's attributes by checking each
// new name against every earlier one, so its time grows with the square of
// their number, it recurses once per nesting level, and it builds every
// node and attribute it meets. This pass walks the text the way that parser
// walks it, byte for byte up to where the parser would stop, and counts what
// it would build. It must read exactly as the parser reads: a '>' inside a
// quoted value, a quote swallowed by a multi-byte character in a UTF-8 file,
// or a numeric character reference that runs on to a far semicolon each
// move where a tag ends, and a pass that ends a tag elsewhere would count
// another file than the one parsed. Where the parser gives up on the text, so does
// the pass: what follows is never read.
class XmlShapePass {
public:
    XmlShapePass(const std::string& text, TiXmlEncoding encoding, const XmlBounds& bounds)
        : text(text), utf8(encoding == TIXML_ENCODING_UTF8), decided(encoding != TIXML_ENCODING_UNKNOWN),
          bounds(bounds)
    {
    }

    std::string problem()
    {
        // Detecting the encoding, the parser takes a leading UTF-8 mark for UTF-8.
        if (!decided && startsWith(0, "\xEF\xBB\xBF", false)) {
            utf8 = true;
            decided = true;
        }
        // Stop reads as the end of the text.
        for (size_t p = skipWhiteSpace(0); byteAt(p); p = skipWhiteSpace(node(p))) {
        }
        return found;
    }

    // What the parser builds of the text, as far as the pass read it.
    int nodesBuilt() const { return nodes; }
    int attributesBuilt() const { return attributesInAll; }

private:
    static const size_t Stop = std::string::npos;

    // Where a text's characters go as the parser reads them: into a value
    // (a declaration's encoding), and whether one of them is not white
    // space (the parser keeps a text between tags only then).
    struct Taken {
        std::string* value = nullptr;
        bool nonBlank = false;
    };

    // The node that begins at `p`, stepped over as the parser reads it: the
    // place after it, or Stop where the parser gives up (or a bound is
    // passed, and `found` says which).
    size_t node(size_t p)
    {
        if (!open.empty() && byteAt(p) != '<')
            return textBetweenTags(p);
        if (byteAt(p) != '<')
            return Stop;  // text beside the top element: the parser stops
        if (!open.empty() && startsWith(p, "</", false))
            return closingTag(p);
        // Any other markup is a node, built before it is read.
        if (startsWith(p, "<?xml", true))
            return built(p) ? declaration(p) : Stop;
        if (startsWith(p, "<!--", false))
            return built(p) ? comment(p) : Stop;
        if (startsWith(p, "<![CDATA[", false))
            return built(p) ? cdata(p) : Stop;
        if (isNameStart(byteAt(p + 1)))
            return startTag(p);
        return built(p) ? instructionOrDocumentType(p) : Stop;
    }

    // Counts a node built at `p`; false when that passes the bound.
    bool built(size_t p)
    {
        if (++nodes <= bounds.nodes)
            return true;
        refuse("more than " + std::to_string(bounds.nodes) + " nodes", p);
        return false;
    }

    // Text inside an element is read a character at a time, so a reference
    // or a multi-byte character can step over a '<'; the parser hands the
    // '<' that ends it back. It keeps the text, even one it fails in, unless
    // all of it is white space (references to white space included).
    size_t textBetweenTags(size_t start)
    {
        Taken taken;
        const size_t p = readText(start, "<", true, &taken);
        if (!found.empty() || (taken.nonBlank && !built(start)))
            return Stop;
        return p == Stop ? Stop : p - 1;
    }

    // The parser takes a closing tag only for the element open last: its
    // name byte for byte, then white space and a '>'.
    size_t closingTag(size_t p)
    {
        const std::pair<size_t, size_t> name = open.back();
        if (text.compare(p + 2, name.second, text, name.first, name.second) != 0)
            return Stop;
        p = skipWhiteSpace(p + 2 + name.second);
        if (byteAt(p) != '>')
            return Stop;
        open.pop_back();
        return p + 1;
    }

    // A comment runs to the first "-->" whatever it holds, as markup or
    // quotes; the parser fails on one that never ends, and so the pass stops.
    size_t comment(size_t p) const { return skipPast(p + 4, "-->"); }

    // CDATA keeps its bytes as they are up to the first "]]>"; the parser
    // fails when nothing follows it.
    size_t cdata(size_t p) { return readText(skipTo(p + 9, "]]>"), "]]>", false, nullptr); }

    // A processing instruction or a document type, internal subset and
    // all, is markup the parser does not know: it keeps it up to the first
    // '>', whatever quotes or brackets stand before.
    size_t instructionOrDocumentType(size_t p) const
    {
        p = skipTo(p + 1, ">");
        return byteAt(p) ? p + 1 : p;
    }

    // A start tag makes an element, whatever follows it: the parser builds
    // it before it reads the name and the attributes, and recurses into it
    // when the tag stays open.
    size_t startTag(size_t p)
    {
        if (static_cast<int>(open.size()) >= bounds.depth)
            return refuse("elements nested too deep (more than " + std::to_string(bounds.depth) + " levels)", p);
        if (++elements > bounds.elements)
            return refuse("more than " + std::to_string(bounds.elements) + " elements", p);
        if (!built(p))
            return Stop;
        const size_t name = skipWhiteSpace(p + 1);
        p = readName(name);
        if (p == Stop || !byteAt(p))
            return Stop;
        const size_t nameLength = p - name;
        for (int attributes = 0;;) {
            p = skipWhiteSpace(p);
            if (byteAt(p) == '/')
                return byteAt(p + 1) == '>' ? p + 2 : Stop;
            if (byteAt(p) == '>') {
                open.emplace_back(name, nameLength);
                return p + 1;
            }
            p = attribute(p, nullptr);
            if (p == Stop || !byteAt(p))
                return Stop;
            if (++attributes > bounds.attributes)
                return refuse("an element with more than " + std::to_string(bounds.attributes) + " attributes", p);
            if (++attributesInAll > bounds.attributesInAll)
                return refuse("more than " + std::to_string(bounds.attributesInAll) + " attributes", p);
        }
    }

    size_t refuse(const std::string& what, size_t p)
    {
        found = what + " at line " + std::to_string(lineAt(p));
        return Stop;
    }

    // The parser reads a zero-terminated copy: a zero byte ends it, and so
    // does the end of the text.
    char byteAt(size_t p) const { return p < text.size() ? text[p] : '\0'; }

    static bool isWhite(char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r'; }
    // Every byte from 127 up counts as a letter.
    static bool isLetter(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 127 || std::isalpha(u);
    }
    static bool isNameStart(char c) { return isLetter(c) || c == '_'; }
    static bool isNameByte(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 127 || std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':';
    }
    static int lowered(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        return u < 128 ? std::tolower(u) : u;
    }

    static bool startsWith(const std::string& s, const char* tag)
    {
        size_t i = 0;
        for (; tag[i] && i < s.size() && lowered(s[i]) == lowered(tag[i]); ++i) {
        }
        return !tag[i];
    }

    bool startsWith(size_t p, const char* tag, bool ignoreCase) const
    {
        for (size_t i = 0; tag[i]; ++i) {
            const char c = byteAt(p + i);
            if (!c || (ignoreCase ? lowered(c) != lowered(tag[i]) : c != tag[i]))
                return false;
        }
        return true;
    }

    // The first place at or after `p` where `tag` begins, or the end.
    size_t skipTo(size_t p, const char* tag) const
    {
        while (byteAt(p) && !startsWith(p, tag, false))
            ++p;
        return p;
    }

    size_t skipPast(size_t p, const char* tag) const
    {
        p = skipTo(p, tag);
        return byteAt(p) ? p + std::strlen(tag) : p;
    }

    // In a UTF-8 file the parser steps over the three marks it takes for
    // byte-order marks wherever white space may stand.
    size_t skipWhiteSpace(size_t p) const
    {
        while (byteAt(p)) {
            if (utf8 && byteAt(p) == '\xEF'
                && ((byteAt(p + 1) == '\xBB' && byteAt(p + 2) == '\xBF')
                    || (byteAt(p + 1) == '\xBF' && (byteAt(p + 2) == '\xBE' || byteAt(p + 2) == '\xBF')))) {
                p += 3;
            } else if (isWhite(byteAt(p))) {
                ++p;
            } else {
                break;
            }
        }
        return p;
    }

    size_t readName(size_t p) const
    {
        if (!isNameStart(byteAt(p)))
            return Stop;
        while (byteAt(p) && isNameByte(byteAt(p)))
            ++p;
        return p;
    }

    // One character as the parser takes it: in a UTF-8 file as many bytes
    // as the first one announces, whatever they are, since the parser
    // trusts the lead byte; a reference as a reference reads.
    size_t nextCharacter(size_t p, Taken* taken)
    {
        const unsigned char first = static_cast<unsigned char>(byteAt(p));
        if (utf8 && first >= 0xC2 && first <= 0xF4) {
            const size_t length = first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
            // The parser steps over a zero byte inside the character and
            // reads on, but its line counter stops at the zero and from
            // then on counts the text again from where it last stood for
            // every later node: a few megabytes of such text take minutes.
            // Where the zero ends what the parser reads, it stops there.
            if (std::memchr(text.data() + p + 1, '\0', std::min(length - 1, text.size() - p - 1)) && byteAt(p + length))
                return refuse("a zero byte inside a character", p);
            if (taken)
                taken->nonBlank = true;
            return p + length;
        }
        if (first != '&')
            return append(taken, byteAt(p), p + 1);
        if (byteAt(p + 1) == '#' && byteAt(p + 2))
            return numericReference(p, taken);
        // The five named references stand for their character; the parser
        // drops any other '&'.
        static const struct {
            const char* text;
            char c;
        } Named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& named : Named)
            if (startsWith(p, named.text, false))
                return append(taken, named.c, p + std::strlen(named.text));
        return p + 1;
    }

    // A reference to a character by number runs to the next semicolon,
    // however far: the parser looks for the semicolon first and only then
    // reads the digits back from it, failing when one is not a digit. Its
    // place values are 32-bit and wrap, its sum does not.
    size_t numericReference(size_t p, Taken* taken) const
    {
        const bool hex = byteAt(p + 2) == 'x';
        if (hex && !byteAt(p + 3))
            return Stop;
        const size_t end = skipTo(p + (hex ? 3 : 2), ";");
        if (!byteAt(end))
            return Stop;
        unsigned long code = 0;
        uint32_t scale = 1;
        for (size_t q = end - 1; byteAt(q) != (hex ? 'x' : '#'); --q) {
            const char c = byteAt(q);
            const int digit = c >= '0' && c <= '9'             ? c - '0'
                              : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                            : -1;
            if (digit < 0)
                return Stop;
            code += static_cast<uint32_t>(scale * static_cast<uint32_t>(digit));
            scale *= hex ? 16 : 10;
        }
        // Read as UTF-8, a code from 0x80 up is a character of several
        // bytes, none of them white space, and one from 0x200000 up none at
        // all; otherwise the code's low byte.
        if (utf8 && code >= 0x200000)
            return end + 1;
        if (utf8 && code >= 0x80) {
            if (taken)
                taken->nonBlank = true;
            return end + 1;
        }
        return append(taken, static_cast<char>(code), end + 1);
    }

    static size_t append(Taken* taken, char c, size_t next)
    {
        if (taken) {
            if (taken->value)
                *taken->value += c;
            taken->nonBlank = taken->nonBlank || !isWhite(c);
        }
        return next;
    }

    // Text up to and past `end`; Stop when the parser would fail, also when
    // nothing follows.
    size_t readText(size_t p, const char* end, bool trim, Taken* taken)
    {
        if (p == Stop)
            return Stop;
        if (trim)
            p = skipWhiteSpace(p);
        while (p != Stop && byteAt(p) && !startsWith(p, end, false))
            p = trim && isWhite(byteAt(p)) ? p + 1 : nextCharacter(p, taken);
        if (p == Stop || !byteAt(p))
            return Stop;
        p += std::strlen(end);
        return byteAt(p) ? p : Stop;
    }

    // An attribute: a name, '=' and a value. A value in quotes runs to the
    // same quote as the parser reads characters, so a '>' inside ends no
    // tag and a reference or a multi-byte character can step over the
    // quote; a value without quotes ends at white space, '/' or '>', and a
    // quote inside it fails the parser.
    size_t attribute(size_t p, std::string* value)
    {
        p = skipWhiteSpace(p);
        p = readName(p);
        if (p == Stop || !byteAt(p))
            return Stop;
        p = skipWhiteSpace(p);
        if (byteAt(p) != '=')
            return Stop;
        p = skipWhiteSpace(p + 1);
        const char quote = byteAt(p);
        Taken taken;
        taken.value = value;
        if (quote == '"')
            return readText(p + 1, "\"", false, &taken);
        if (quote == '\'')
            return readText(p + 1, "'", false, &taken);
        for (; byteAt(p) && !isWhite(byteAt(p)) && byteAt(p) != '/' && byteAt(p) != '>'; ++p) {
            if (byteAt(p) == '"' || byteAt(p) == '\'')
                return Stop;
            append(&taken, byteAt(p), p);
        }
        return p;
    }

    // The declaration reads three attributes by name and steps over
    // anything else up to a '>'. The first one before the top element
    // decides the encoding when no byte-order mark or caller has; the parser
    // reads the declared name up to a zero byte.
    size_t declaration(size_t p)
    {
        std::string encoding;
        for (p += 5; byteAt(p);) {
            if (byteAt(p) == '>') {
                if (open.empty() && !decided) {
                    decided = true;
                    encoding = encoding.c_str();
                    utf8 = encoding.empty() || startsWith(encoding, "UTF-8") || startsWith(encoding, "UTF8");
                }
                return p + 1;
            }
            p = skipWhiteSpace(p);
            if (startsWith(p, "version", true) || startsWith(p, "standalone", true)) {
                p = attribute(p, nullptr);
            } else if (startsWith(p, "encoding", true)) {
                encoding.clear();
                p = attribute(p, &encoding);
            } else {
                while (byteAt(p) && byteAt(p) != '>' && !isWhite(byteAt(p)))
                    ++p;
            }
            if (p == Stop)
                return Stop;
        }
        return Stop;
    }

    int lineAt(size_t p) const
    {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(p, text.size()), '\n'));
    }

    const std::string& text;
    bool utf8;
    bool decided;
    const XmlBounds bounds;
    std::vector<std::pair<size_t, size_t>> open;  // where the open elements' names stand, and their lengths
    int elements = 0;
    int nodes = 0;
    int attributesInAll = 0;
    std::string found;
};

// The most memory the library holds at once while it builds `nodes` nodes
// and `attributes` attributes from `textBytes` of text: each node as large
// as an element, with three strings (a declaration's version, encoding and
// standalone), each attribute with two, every one of them a block of the
// allocator's with its header, rounding and terminator; and the text's bytes
// in those strings three times over, since a string grows by doubling and
// each open element keeps its end tag's name besides.
size_t memoryToBuild(int nodes, int attributes, size_t textBytes)
{
    const size_t Block = 32;
    const size_t node = std::max({sizeof(TiXmlElement), sizeof(TiXmlDeclaration), sizeof(TiXmlText),
                                  sizeof(TiXmlComment), sizeof(TiXmlUnknown)})
                        + 4 * Block;
    const size_t attribute = sizeof(TiXmlAttribute) + 3 * Block;
    // What a parse that fails holds besides: its message, a text it drops.
    const size_t Besides = 64 << 10;
    return static_cast<size_t>(nodes) * node + static_cast<size_t>(attributes) * attribute + 3 * textBytes + Besides;
}

// Whether `bytes` can be had now. The library allocates with the throwing
// new and is not written for its throw: what it has built of the element it
// is in is then reachable from nowhere. So the memory it will build in is
// asked for, and given back, before it starts.
bool memoryLeft(size_t bytes)
{
    void* room = ::operator new(bytes, std::nothrow);
    // Kept where the optimiser cannot see it go unused, so that it is asked for.
    static std::atomic<void*> asked{nullptr};
    asked.store(room, std::memory_order_relaxed);
    ::operator delete(room);
    return room != nullptr;
}

bool refused(std::string& why, XmlRefusal* refusal, const std::string& because,
             XmlRefusal kind = XmlRefusal::Other)
{
    why = because;
    if (refusal)
        *refusal = kind;
    return false;
}

const char NoMemory[] = "no memory to read it";

}  // namespace

std::string xmlShapeProblem(const std::string& text, const XmlBounds& bounds, TiXmlEncoding encoding)
{
    return XmlShapePass(text, encoding, bounds).problem();
}

std::string unreadableByteOrderMark(const std::string& text)
{
    // UTF-32 LE's mark begins with UTF-16 LE's, so it is looked for first.
    if (text.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0
        || text.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0)
        return "a UTF-32 byte-order mark";
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0)
        return "a UTF-16 byte-order mark";
    if (text.compare(0, 6, "\xEF\xBB\xBF\xEF\xBB\xBF") == 0)
        return "two UTF-8 byte-order marks";
    return std::string();
}

bool parseXmlText(const std::string& text, TiXmlDocument& doc, std::string& why, TiXmlEncoding encoding,
                  XmlRefusal* refusal)
{
    doc.Clear();
    if (refusal)
        *refusal = XmlRefusal::None;
    if (text.size() > MaxXmlFileBytes)
        return refused(why, refusal, "file too large");
    try {
        // Some text editors put a UTF-8 byte-order mark in front of what
        // they save. The library steps over it when it detects the
        // encoding, but reading a byte a character it takes the mark for
        // text before the first element: skip one mark, at the very start
        // only.
        const char Mark[] = "\xEF\xBB\xBF";
        const size_t skip = encoding == TIXML_ENCODING_LEGACY && text.compare(0, 3, Mark) == 0 ? 3 : 0;
        // The XML library steps over a UTF-8 sequence by the length its
        // first byte announces, also when the text ends inside it, and goes
        // on reading past the terminator. A few more zero bytes stop it
        // inside our buffer.
        std::string padded;
        padded.reserve(text.size() - skip + 8);
        padded.append(text, skip, std::string::npos).append(8, '\0');
        XmlShapePass shape(padded, encoding, XmlBounds());
        const std::string problem = shape.problem();
        if (!problem.empty())
            return refused(why, refusal, problem);
        if (!memoryLeft(memoryToBuild(shape.nodesBuilt(), shape.attributesBuilt(), padded.size())))
            return refused(why, refusal, NoMemory, XmlRefusal::NoMemory);
        doc.Parse(padded.c_str(), nullptr, encoding);
        if (doc.Error()) {
            const std::string problem = std::string("not well-formed XML: ") + (doc.ErrorDesc() ? doc.ErrorDesc() : "")
                                        + " at line " + std::to_string(doc.ErrorRow());
            doc.Clear();
            return refused(why, refusal, problem);
        }
        return true;
    } catch (const std::bad_alloc&) {
        // Our own copies and words free themselves on the way out. A throw
        // from inside the library comes only when the memory asked for
        // above went elsewhere since: what it had built of the element it
        // was in is lost then.
        doc.Clear();
        return refused(why, refusal, NoMemory, XmlRefusal::NoMemory);
    }
}

bool loadXmlFile(const std::string& path, TiXmlDocument& doc, std::string& why, TiXmlEncoding encoding,
                 XmlRefusal* refusal)
{
    doc.Clear();
    std::string text;
    const FileRefusal read = readWholeFile(path, MaxXmlFileBytes, text);
    if (read != FileRefusal::None)
        return refused(why, refusal, refusalLine(path, read),
                       read == FileRefusal::NoMemory ? XmlRefusal::NoMemory : XmlRefusal::Other);
    return parseXmlText(text, doc, why, encoding, refusal);
}

}  // namespace tolvar
