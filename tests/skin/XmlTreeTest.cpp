// The skin file's XML tree: structure, case-blind paths and typed readers.
#include "extensions/CXMLNode.h"
#include "SkinTestSupport.h"

#include <gtest/gtest.h>

using namespace irr;
using core::rect;

namespace {

// Each attribute of Global feeds one conversion case: a negative number, one past 16 bits and one
// with trailing letters; Zero and Box are rectangles, the rest are colours.
const char* const sampleSkin = R"(<?xml version="1.0"?>
<Skin>
  <Global guialpha="200" negative="-5" big="70000" text="12abc">
    <Zero tlx="0" tly="4" brx="4" bry="4" />
    <Box tlx="1" tly="2" brx="3" bry="-4" />
    <Black r="0" g="0" b="0" a="255" />
    <Red r="255" g="1" b="1" a="255" />
    <Wrapped r="300" g="1" b="1" a="511" />
    <NoAlpha r="10" g="10" b="10" />
  </Global>
  <Twin Twin="attribute"><Twin value="element" /></Twin>
  <Order first="1" second="2" third="3" />
  <!-- comments and text are not nodes -->
  plain text
</Skin>
)";

struct TreeTest : ::testing::Test
{
    void SetUp() override
    {
        scratch.write("skin.xml", sampleSkin);
        // loadFile is given the folder, not the file, and reads skin.xml inside it, as the empty
        // and two folders in the malformed-file test also show.
        ASSERT_TRUE(tree.loadFile(scratch.path.c_str()));
    }
    NullDevice engine;
    ScratchFolder scratch;
    // Declared after engine so that the device exists when its file system is handed to the tree,
    // since members are built in declaration order.
    CXMLNodeTree tree{engine.fs()};
};

TEST_F(TreeTest, WholeNumbersReadCaseBlindAsUnsigned16Bit)
{
    struct Case { const wchar_t* path; const wchar_t* attribute; u16 expected; };
    // Readings go through u16: -5 becomes 65536 - 5 = 65531, 70000 becomes 70000 - 65536 = 4464,
    // "12abc" keeps its leading 12, and a missing attribute, a missing node or an empty path gives
    // 0.
    const Case cases[] = {
        {L"Skin/Global/", L"guialpha", 200}, {L"skin/GLOBAL", L"GuiAlpha", 200},
        {L"Skin/Global", L"negative", 65531}, {L"Skin/Global", L"big", (u16)(70000 & 0xFFFF)},
        {L"Skin/Global", L"text", 12},         {L"Skin/Global", L"missing", 0},
        {L"Skin/Nowhere", L"guialpha", 0},     {L"", L"guialpha", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, tree.getValueAsInt(c.path, c.attribute))
            << core::stringc(c.path).c_str() << " @" << core::stringc(c.attribute).c_str();
    // The signed reader keeps the sign that the 16-bit one wraps.
    EXPECT_EQ(-5, tree.getValueAsSigned(L"Skin/Global", L"negative"));
}

TEST_F(TreeTest, RectanglesAndColoursWithAZeroComponentReadAsZero)
{
    // Zero has one side of 0, so the whole rectangle reads as zero rather than as (0, 4, 4, 4).
    EXPECT_EQ(core::rect<s32>(0, 0, 0, 0), tree.getValueAsRect(L"Skin/Global/Zero"));
    EXPECT_EQ(core::rect<s32>(1, 2, 3, -4), tree.getValueAsRect(L"Skin/Global/Box"));
    EXPECT_EQ(core::rect<s32>(0, 0, 0, 0), tree.getValueAsRect(L"Skin/Global/Missing"));

    struct Case { const wchar_t* path; u32 expected; };
    // Colours are ARGB: Red is a=255, r=255, g=1, b=1, giving 0xFFFF0101; Wrapped keeps the low
    // byte of each part, 300 becoming 0x2C and 511 becoming 0xFF; Black's zero parts and NoAlpha's
    // absent alpha give 0.
    const Case cases[] = {
        {L"Skin/Global/Black", 0},          {L"Skin/Global/Red", 0xFFFF0101},
        {L"Skin/Global/Wrapped", 0xFF2C0101}, {L"Skin/Global/NoAlpha", 0},
        {L"Skin/Global/Missing", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, tree.getValueAsColor(c.path).color) << core::stringc(c.path).c_str();
}

// Borders are parts of an image: a number beyond the largest image side,
// either way, makes the rectangle ignored, as a 0 does.
TEST(XmlTree, RectanglesWithANumberBeyondTheLargestImageSideReadAsZero)
{
    NullDevice engine;
    ScratchFolder scratch;
    // Plus or minus 8192 is the largest side still kept; the last two rows would be -1 and 1 once
    // cut to 32 bits, yet they read as zero.
    const struct { const char* numbers; rect<s32> expected; } cases[] = {
        {"tlx=\"8192\" tly=\"-8192\" brx=\"1\" bry=\"8192\"", rect<s32>(8192, -8192, 1, 8192)},
        {"tlx=\"8193\" tly=\"1\" brx=\"1\" bry=\"1\"", rect<s32>(0, 0, 0, 0)},
        {"tlx=\"1\" tly=\"-8193\" brx=\"1\" bry=\"1\"", rect<s32>(0, 0, 0, 0)},
        {"tlx=\"2147483647\" tly=\"2147483647\" brx=\"2147483647\" bry=\"2147483647\"", rect<s32>(0, 0, 0, 0)},
        {"tlx=\"1\" tly=\"1\" brx=\"-2147483648\" bry=\"1\"", rect<s32>(0, 0, 0, 0)},
        // Past a long: wcstol gives its largest value, which wraps to -1 in an s32.
        {"tlx=\"1\" tly=\"1\" brx=\"1\" bry=\"99999999999999999999\"", rect<s32>(0, 0, 0, 0)},
        {"tlx=\"4294967297\" tly=\"1\" brx=\"1\" bry=\"1\"", rect<s32>(0, 0, 0, 0)},
    };
    for (const auto& c : cases)
    {
        scratch.write("skin.xml", std::string("<Skin><Border ") + c.numbers + " /></Skin>");
        // A fresh tree for each file, so no node of an earlier load is left in it.
        CXMLNodeTree tree(engine.fs());
        ASSERT_TRUE(tree.loadFile(scratch.path.c_str()));
        EXPECT_EQ(c.expected, tree.getValueAsRect(L"Skin/Border")) << c.numbers;
    }
}

TEST_F(TreeTest, PathsWalkElementsAndAttributes)
{
    CXMLNode* twin = tree.getNode(L"Skin/Twin/Twin");
    ASSERT_NE(nullptr, twin);
    EXPECT_EQ(CXMLNode::AttributeNode, twin->type) << "attributes come before child elements";
    EXPECT_EQ(core::stringw(L"attribute"), twin->value);

    // A trailing slash is ignored, but an empty segment, inside the path or leading it, finds
    // nothing.
    EXPECT_EQ(tree.getNode(L"Skin/Global"), tree.getNode(L"Skin/Global/"));
    EXPECT_EQ(nullptr, tree.getNode(L"Skin//Global"));
    EXPECT_EQ(nullptr, tree.getNode(L"/Skin"));

    CXMLNode* order = tree.getNode(L"Skin/Order");
    ASSERT_NE(nullptr, order);
    std::vector<std::wstring> names;
    for (CXMLNode* child : order->children)
        names.push_back(child->name.c_str());
    // Attribute nodes come out in the reverse of their order in the file.
    EXPECT_EQ((std::vector<std::wstring>{L"third", L"second", L"first"}), names);

    CXMLNode* skin = tree.getNode(L"Skin");
    EXPECT_EQ(nullptr, skin->parent);
    // Skin is the first child of the root, yet its parent field is null.
    EXPECT_EQ(skin, tree.getRoot()->children.front());
    EXPECT_EQ(skin, tree.getNode(L"Skin/Global")->parent);
}

TEST(XmlTree, FailedLoadsAndMalformedFiles)
{
    NullDevice engine;
    ScratchFolder scratch;
    CXMLNodeTree tree(engine.fs());
    EXPECT_FALSE(tree.loadFile((scratch.path + "/absent").c_str()));
    ASSERT_NE(nullptr, tree.getRoot()) << "the root exists even after a failed load";
    EXPECT_EQ(core::stringw(L"TopLevelNode"), tree.getRoot()->name);

    // A file holding only a declaration and a comment fails to load, just as an absent one does.
    scratch.write("empty/skin.xml", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n");
    EXPECT_FALSE(tree.loadFile((scratch.path + "/empty").c_str()));

    // A second top-level element ends up inside the first.
    scratch.write("two/skin.xml", "<A x=\"1\"></A><B y=\"2\" />");
    ASSERT_TRUE(tree.loadFile((scratch.path + "/two").c_str()));
    // B is reached as a child of A, so its value is found at A/B.
    EXPECT_EQ(2, tree.getValueAsInt(L"A/B", L"y"));

    tree.getRoot()->clearChildren();
    EXPECT_TRUE(tree.getRoot()->children.empty());
    EXPECT_EQ(nullptr, tree.getNode(L"A"));
}

} // namespace
