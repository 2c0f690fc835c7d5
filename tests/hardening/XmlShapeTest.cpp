// The pass that counts attributes, nesting, elements and every other node
// before the XML library parses a file reads the text exactly as the library
// does: on texts made of the constructs where a reader most easily loses its
// place, it finds the attributes, the depth, the elements and the nodes the
// library builds, never fewer.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>
#include <tinyxml.h>

#include "format/XmlLoad.h"
#include "platform/RegularFile.h"

namespace {

struct Shape {
    int attributes = 0;   // the most of one element
    int depth = 0;
    int elements = 0;
    int nodes = 0;
    int attributesInAll = 0;
};

Shape shapeOf(const TiXmlNode& node, int depth)
{
    Shape shape;
    if (depth > 0)
        shape.nodes = 1;
    if (const TiXmlElement* e = node.ToElement()) {
        shape.depth = depth;
        shape.elements = 1;
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
            ++shape.attributes;
        shape.attributesInAll = shape.attributes;
    }
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        const Shape inner = shapeOf(*child, depth + 1);
        shape.attributes = std::max(shape.attributes, inner.attributes);
        shape.depth = std::max(shape.depth, inner.depth);
        shape.elements += inner.elements;
        shape.nodes += inner.nodes;
        shape.attributesInAll += inner.attributesInAll;
    }
    return shape;
}

// Bounds none of the random texts comes near, but the one a case sets.
tolvar::XmlBounds loose()
{
    tolvar::XmlBounds bounds;
    bounds.attributes = bounds.depth = bounds.elements = bounds.nodes = bounds.attributesInAll = 1000;
    return bounds;
}

tolvar::XmlBounds shipped(int quarter)
{
    tolvar::XmlBounds bounds;
    bounds.attributes /= quarter;
    bounds.depth /= quarter;
    bounds.elements /= quarter;
    bounds.nodes /= quarter;
    bounds.attributesInAll /= quarter;
    return bounds;
}

const std::string ZeroInsideACharacter = "a zero byte inside a character";

// Pieces that move where a tag ends for one reader and not for another:
// quotes holding '>' or '<', a quote after a byte that announces a UTF-8
// sequence, character references that run to a far semicolon, comments,
// CDATA, processing instructions and document types that hold what looks
// like tags, declarations that switch the encoding, byte-order marks, a
// zero byte. And what the library builds a node of or not: text that is
// white space only by its references, a dropped '&', references whose
// place values wrap, markup it does not know.
const std::string Pieces[] = {
    "<a", "<b", "<_c", "<a ", ">", "/>", "</a>", "</b>", "</_c>", "</a >", " ", "\n", "\t",
    " x=\"1\"", " y='2'", " z=3", " w = \"4\"", " v=\">\"", " u='<b'", " t=\"a/>b\"", " s=\"&quot;\"",
    " r=\"&#x<b k=1 x;\"", " q=\"&#3<b#;\"", " p=\"\xE0\"", " o='\xC3'", " n=\"\xF0\"\"\"", "\xE2\"", "\xC2'",
    "&#x", "x;", "&#", "#;", "&amp;", "&lt;", ";", "\"", "'", "=", "x", "<!--", "-->", "<!-- <a x=\"1\"> -->",
    "<![CDATA[", "]]>", "<![CDATA[<a x='1'>]]>", "<?pi x=\"?>\"", "<?pi <a x=1?>", "<!DOCTYPE a [<!ENTITY e 'v'>]>",
    "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<?xml encoding=\"latin-1\"?>",
    "<?xml encoding='&#85;TF-8'?>", "<?XML version='1.0'>", "\xEF\xBB\xBF", "\xEF\xBF\xBE", "text", "<\xC3\xA9",
    "</\xC3\xA9>", "\xC3\xA9", std::string(1, '\0'), "&#32;", "&#x9;&#10;", "&", "&#4294967328;", "&#x100000020;",
    "&#1" + std::string(33, '0') + ";", "&#x200000;", "&#128;", "<>", "<!x>", "<?x?>", "x<>", "<?xml encoding='&UTF-8'?>",
};

// A random text of pieces, most of them wrapped in a few elements so that
// the library gets far enough to build something.
std::string randomText(std::mt19937& random)
{
    const size_t pieceCount = sizeof Pieces / sizeof Pieces[0];
    std::uniform_int_distribution<size_t> piece(0, pieceCount - 1);
    std::uniform_int_distribution<int> length(1, 24);
    std::string text;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
        if (random() % 4 == 0)
            text += "<a k" + std::to_string(i) + "=\"" + std::to_string(i) + "\">";
        text += Pieces[piece(random)];
    }
    if (random() % 3 == 0)
        text = std::string(random() % 2 ? "\xEF\xBB\xBF" : "") + "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + text;
    return text;
}

TEST(XmlShape, FindsTheAttributesTheDepthTheElementsAndTheNodesTheParserBuilds)
{
    std::mt19937 random(20261217);
    const TiXmlEncoding encodings[] = {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_LEGACY, TIXML_ENCODING_UTF8};
    int parsed = 0;
    for (int round = 0; round < 30000; ++round) {
        std::string text = randomText(random);
        const TiXmlEncoding encoding = encodings[round % 3];
        std::string padded = text;
        padded.append(8, '\0');
        TiXmlDocument doc;
        doc.Parse(padded.c_str(), nullptr, encoding);
        // What the library built, also when it gave up part of the way.
        const Shape built = shapeOf(doc, 0);
        SCOPED_TRACE(::testing::Message() << "encoding " << encoding << ", text \"" << text << "\"");
        const struct {
            int built;
            int tolvar::XmlBounds::*bound;
        } counts[] = {
            {built.attributes, &tolvar::XmlBounds::attributes},
            {built.depth, &tolvar::XmlBounds::depth},
            {built.elements, &tolvar::XmlBounds::elements},
            {built.nodes, &tolvar::XmlBounds::nodes},
            {built.attributesInAll, &tolvar::XmlBounds::attributesInAll},
        };
        tolvar::XmlBounds exact = loose();
        for (const auto& count : counts) {
            if (count.built > 0) {
                tolvar::XmlBounds below = loose();
                below.*count.bound = count.built - 1;
                ASSERT_NE("", tolvar::xmlShapeProblem(padded, below, encoding));
            }
            exact.*count.bound = count.built;
        }
        // Where the library read the whole text, the pass finds no more;
        // it refuses only a text the line counter could not step over.
        if (!doc.Error()) {
            ++parsed;
            const std::string problem = tolvar::xmlShapeProblem(padded, exact, encoding);
            if (problem.find(ZeroInsideACharacter) != std::string::npos)
                ASSERT_NE(std::string::npos, text.find('\0'));
            else
                ASSERT_EQ("", problem);
        }
    }
    // The texts are worth the test only if many of them parse.
    EXPECT_GT(parsed, 1500);
}

// The bounds stand far above what the game ships and what its writers
// write: every XML file of the data folder stays within a quarter of them.
TEST(XmlShape, EveryShippedFileStaysFarWithinTheBounds)
{
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("Data")) {
        if (entry.path().extension() != ".xml")
            continue;
        ++files;
        std::string text;
        std::string why;
        ASSERT_TRUE(tolvar::readRegularFile(entry.path().string(), tolvar::MaxXmlFileBytes, text, why)) << why;
        EXPECT_EQ("", tolvar::xmlShapeProblem(text, shipped(4))) << entry.path();
    }
    EXPECT_GT(files, 30);
}

// One attribute over the bound is refused; what looks like attributes
// inside a value, a comment or CDATA is none, and what a quote in a
// processing instruction seems to hide is read by the parser all the same.
TEST(XmlShape, CountsOnlyWhatStandsInsideATag)
{
    const struct {
        const char* what;
        std::string text;
        bool refused;
    } cases[] = {
        {"the limit", "<a" + [] {
             std::string s;
             for (int i = 0; i < tolvar::MaxXmlAttributes; ++i)
                 s += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
             return s;
         }() + "/>",
         false},
        {"one more", "<a" + [] {
             std::string s;
             for (int i = 0; i <= tolvar::MaxXmlAttributes; ++i)
                 s += " a" + std::to_string(i) + "='>'";
             return s;
         }() + "/>",
         true},
        {"inside a value", "<a text=\"" + std::string(200, '=') + " b=1 c=2 d=3 e=4 f=5 g=6 h=7 i=8 j=9\"/>", false},
        {"inside a comment", "<a><!--" + [] {
             std::string s;
             for (int i = 0; i < 100; ++i)
                 s += " a" + std::to_string(i) + "=\"1\"";
             return s;
         }() + "--></a>",
         false},
        {"inside CDATA", "<a><![CDATA[<b" + [] {
             std::string s;
             for (int i = 0; i < 100; ++i)
                 s += " a" + std::to_string(i) + "=\"1\"";
             return s;
         }() + "/>]]></a>",
         false},
        {"behind a processing instruction's quote", "<a><?pi \"?><b" + [] {
             std::string s;
             for (int i = 0; i < 100; ++i)
                 s += " a" + std::to_string(i) + "=1";
             return s;
         }() + "/>\"?></a>",
         true},
    };
    for (const auto& c : cases) {
        const std::string problem = tolvar::xmlShapeProblem(c.text);
        EXPECT_EQ(c.refused, !problem.empty()) << c.what << ": " << problem;
    }
}

}  // namespace

// Read as UTF-8, the parser steps over a zero byte inside a character and
// reads on; its line counter stops at the zero and would count the text
// again from there for every later node. Such a text is refused where the
// parser would read on past it, with the line of the character; where the
// zero ends what the parser reads, or each byte is read as a character, the
// text is taken or refused as before.
TEST(XmlShape, AZeroByteThatTheParserStepsOverInsideACharacterIsRefused)
{
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string threeBytes("\xEF\0\0", 3);
    std::string elements;
    for (int i = 0; i < 1000; ++i)
        elements += "<a/>";
    const std::string counted = declared + "<r>\n" + std::string(1 << 20, 't') + threeBytes + elements + "</r>";
    const struct {
        const char* what;
        std::string text;
        TiXmlEncoding encoding;
        std::string said;
    } cases[] = {
        {"in a long text, before a thousand elements", counted, TIXML_DEFAULT_ENCODING,
         "a zero byte inside a character at line 3"},
        {"in an attribute's value", declared + "<r a=\"\xC3" + '\0' + "b\"/>", TIXML_DEFAULT_ENCODING,
         "a zero byte inside a character at line 2"},
        {"after a run of two-byte leads", declared + "<r>" + std::string(1001, '\xC3') + '\0' + "x" + elements + "</r>",
         TIXML_ENCODING_UTF8, "a zero byte inside a character at line 2"},
        {"where the zero ends the text", declared + "<r>t\xC3" + '\0', TIXML_DEFAULT_ENCODING, "not well-formed XML"},
        {"read a byte a character", counted, TIXML_ENCODING_LEGACY, "not well-formed XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TiXmlDocument doc;
        std::string why;
        EXPECT_FALSE(tolvar::parseXmlText(c.text, doc, why, c.encoding));
        EXPECT_EQ(0u, why.find(c.said)) << why;
    }
}
