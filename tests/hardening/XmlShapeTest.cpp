// The pass that counts attributes, nesting and elements before the XML
// library parses a file reads the text exactly as the library does: on
// texts made of the constructs where a reader most easily loses its place,
// it finds the attributes, the depth and the elements the library builds,
// never fewer.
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
    int attributes = 0;
    int depth = 0;
    int elements = 0;
};

Shape shapeOf(const TiXmlNode& node, int depth)
{
    Shape shape;
    if (const TiXmlElement* e = node.ToElement()) {
        shape.depth = depth;
        shape.elements = 1;
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
            ++shape.attributes;
    }
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        const Shape inner = shapeOf(*child, depth + 1);
        shape.attributes = std::max(shape.attributes, inner.attributes);
        shape.depth = std::max(shape.depth, inner.depth);
        shape.elements += inner.elements;
    }
    return shape;
}

// Pieces that move where a tag ends for one reader and not for another:
// quotes holding '>' or '<', a quote after a byte that announces a UTF-8
// sequence, character references that run to a far semicolon, comments,
// CDATA, processing instructions and document types that hold what looks
// like tags, declarations that switch the encoding, byte-order marks, a
// zero byte.
const std::string Pieces[] = {
    "<a", "<b", "<_c", "<a ", ">", "/>", "</a>", "</b>", "</_c>", "</a >", " ", "\n", "\t",
    " x=\"1\"", " y='2'", " z=3", " w = \"4\"", " v=\">\"", " u='<b'", " t=\"a/>b\"", " s=\"&quot;\"",
    " r=\"&#x<b k=1 x;\"", " q=\"&#3<b#;\"", " p=\"\xE0\"", " o='\xC3'", " n=\"\xF0\"\"\"", "\xE2\"", "\xC2'",
    "&#x", "x;", "&#", "#;", "&amp;", "&lt;", ";", "\"", "'", "=", "x", "<!--", "-->", "<!-- <a x=\"1\"> -->",
    "<![CDATA[", "]]>", "<![CDATA[<a x='1'>]]>", "<?pi x=\"?>\"", "<?pi <a x=1?>", "<!DOCTYPE a [<!ENTITY e 'v'>]>",
    "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<?xml encoding=\"latin-1\"?>",
    "<?xml encoding='&#85;TF-8'?>", "<?XML version='1.0'>", "\xEF\xBB\xBF", "\xEF\xBF\xBE", "text", "<\xC3\xA9",
    "</\xC3\xA9>", "\xC3\xA9", std::string(1, '\0'),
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

TEST(XmlShape, FindsTheAttributesTheDepthAndTheElementsTheParserBuilds)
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
        if (built.attributes > 0) {
            ASSERT_NE("", tolvar::xmlShapeProblem(padded, built.attributes - 1, 1000, encoding));
        }
        if (built.depth > 0) {
            ASSERT_NE("", tolvar::xmlShapeProblem(padded, 1000, built.depth - 1, encoding));
        }
        if (built.elements > 0) {
            ASSERT_NE("", tolvar::xmlShapeProblem(padded, 1000, 1000, encoding, built.elements - 1));
        }
        // Where the library read the whole text, the pass finds no more.
        if (!doc.Error()) {
            ++parsed;
            ASSERT_EQ("", tolvar::xmlShapeProblem(padded, built.attributes, built.depth, encoding, built.elements));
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
        EXPECT_EQ("", tolvar::xmlShapeProblem(text, tolvar::MaxXmlAttributes / 4, tolvar::MaxXmlDepth / 4,
                                              TIXML_DEFAULT_ENCODING, tolvar::MaxXmlElements / 4))
            << entry.path();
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
        const std::string problem = tolvar::xmlShapeProblem(c.text, tolvar::MaxXmlAttributes, tolvar::MaxXmlDepth);
        EXPECT_EQ(c.refused, !problem.empty()) << c.what << ": " << problem;
    }
}

}  // namespace
