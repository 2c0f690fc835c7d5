#pragma once
// Loading XML that may come from outside: size, nesting, the attributes of
// one element and of the whole file, and the number of elements and of all
// the nodes the library builds are bounded before the XML library sees the
// text, because its parser and its destructor recurse once per nesting
// level, its parser checks each attribute against every earlier one of its
// element, and each node and attribute costs it an object of its own (an
// element some 220 bytes, any other node or an attribute some 120). A text
// the library's line counter could not step over is refused too, and the
// memory the library will build in is asked for before it starts.
#include <string>
#include <tinyxml.h>

namespace tolvar {

const size_t MaxXmlFileBytes = 8u << 20;
// Our files (levels, the catalogue, the savegame, the configuration, the
// language and skin files) nest at most four elements deep, and an element
// of theirs carries at most eight attributes (a collector's); anything far
// beyond is not ours.
const int MaxXmlDepth = 32;
const int MaxXmlAttributes = 32;
// The largest level the level limits allow holds 1,333 elements: the
// level, its scene and toys sections, 1,000 toys and subtoys (balls are a
// count on a distributor, not elements) and 330 scene items. A savegame
// holds one element per completed level and a catalogue one per level (ours
// lists 17); a language file about a hundred, a skin fewer. A
// hand-made savegame of short records that fills the size limit holds some
// 78,000. The bound stands above all of them and far below the 2,000,000
// empty elements that fit in the size limit, which the parser builds in
// some 450 MB and over two seconds; at the bound it needs some 20 MB and a
// tenth of a second.
const int MaxXmlElements = 100000;
// Every node the library builds: elements, texts, CDATA sections, comments,
// declarations and the markup it does not know ("<>", "<!x>", "<?x?>").
// Our files hold elements, a declaration and a few comments; white space
// between elements is no node. Twice the element bound lets every file the
// element bound lets through hold as many texts or comments again, and
// costs at most some 35 MB; the size limit holds 4,000,000 empty "<>".
const int MaxXmlNodes = 200000;
// Attributes of the whole file. The largest level holds some 8,000; the
// hand-made savegame above two a record, some 157,000. At the bound they
// cost some 25 MB; the size limit holds over 1,000,000 of 32 to an element.
const int MaxXmlAttributesInAll = 200000;

// What the shape pass holds a text to.
struct XmlBounds {
    int attributes = MaxXmlAttributes;   // of one element
    int depth = MaxXmlDepth;
    int elements = MaxXmlElements;
    int nodes = MaxXmlNodes;
    int attributesInAll = MaxXmlAttributesInAll;
};

// Why a text or a file was not taken. Memory is no fault of the file's: a
// file refused for want of it may load in another run, so whoever would
// replace a file it cannot read keeps this one as it is.
enum class XmlRefusal {
    None,
    NoMemory,
    Other,
};

// Parses `text` into `doc`. False (with `why` filled) when the text is too
// large, nested too deep, has an element with too many attributes, too many
// elements, nodes or attributes in all, a zero byte the parser would step
// over inside a character, is not well-formed XML, or when there is no
// memory to read it ("no memory to read it"). By default the encoding
// follows the declaration; TIXML_ENCODING_LEGACY reads every byte as one
// character whatever the declaration says, after one leading UTF-8
// byte-order mark, which either way is no part of the text.
bool parseXmlText(const std::string& text, TiXmlDocument& doc, std::string& why,
                  TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING, XmlRefusal* refusal = nullptr);

// What `text` begins with when it is a byte-order mark that reading a byte a
// character cannot step over: "a UTF-32 byte-order mark", "a UTF-16
// byte-order mark" or "two UTF-8 byte-order marks". Empty when the text
// begins with none of these (one UTF-8 mark is stepped over).
std::string unreadableByteOrderMark(const std::string& text);

// Reads the file at `path` and parses it as parseXmlText does.
bool loadXmlFile(const std::string& path, TiXmlDocument& doc, std::string& why,
                 TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING, XmlRefusal* refusal = nullptr);

// What the XML library's parser would meet beyond `bounds` in `text` read
// with `encoding`, for the first such place: "an element with more than N
// attributes at line L", "elements nested too deep (more than N levels) at
// line L", "more than N elements at line L", "more than N nodes at line
// L", "more than N attributes at line L", or "a zero byte inside a
// character at line L" (which the parser steps over, and its line counter
// does not: it would count the whole text again for every later node).
// Empty when it would meet none. One pass over the text that reads it as
// the parser does, up to where the parser would stop.
std::string xmlShapeProblem(const std::string& text, const XmlBounds& bounds = XmlBounds(),
                            TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

}  // namespace tolvar
