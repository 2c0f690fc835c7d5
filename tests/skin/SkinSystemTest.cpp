// Listing skins, applying one, and leaving the working folder as it was.
#include "extensions/GuiSkinSystem.h"
#include "SkinTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace irr;

namespace {

// A skin file with out-of-range, negative, zero and missing values. Its Button uses the Colour
// spelling, and its Window points at an image that does not exist.
const char* const testSkin = R"(<?xml version="1.0"?>
<Skin>
  <Properties>
    <Name data="Test" /> <Author data="" /> <Desc data="A test skin" />
    <Fallback Font="egst_windows_classic" />
  </Properties>
  <Global guialpha="300">
    <EGDC_3D_FACE r="250" g="240" b="230" a="200" />
    <EGDC_32_DARK_SHADOW r="9" g="8" b="7" a="6" />
    <EGDC_WINDOW r="0" g="0" b="0" a="255" />
    <WindowButton width="-5" />
    <Caption tbardistancex="11" tbardistancey="0" />
  </Global>
  <Button texture="button.png">
    <SrcBorder tlx="1" tly="2" brx="3" bry="4" />
    <DstBorder tlx="5" tly="6" brx="7" bry="8" />
    <Colour r="10" g="20" b="30" a="40" />
  </Button>
  <Window texture="missing.png"><Color r="1" g="2" b="3" a="4" /></Window>
</Skin>
)";

struct SkinSystemTest : ::testing::Test
{
    void SetUp() override
    {
        // The skin folders cover the listing cases: Quendle and Other each have skin.xml, .hidden
        // is a dot folder, NoFile has no skin file, and loose.txt is a plain file.
        scratch.write("Quendle/skin.xml", testSkin);
        // Any real image will do; the null driver does not keep its pixels.
        std::filesystem::copy_file("Data/Gui/Quendle/checkbox.png", scratch.path + "/Quendle/button.png");
        scratch.write("Other/skin.xml", "<Skin />");
        scratch.write(".hidden/skin.xml", "<Skin />");
        scratch.write("NoFile/readme.txt", "no skin here");
        scratch.write("loose.txt", "a file, not a folder");
        // Recorded after setup, so the tests can check the skin system restores the working
        // folder.
        before = engine.fs()->getWorkingDirectory();
    }
    // The trailing slash matches the form of the other base folders passed in, such as
    // "Data/Gui/".
    std::string folder() const { return scratch.path + "/"; }

    NullDevice engine;
    ScratchFolder scratch;
    io::path before;
};

TEST_F(SkinSystemTest, ListsOnlyVisibleFoldersWithASkinFile)
{
    GuiSkinSystem system(engine.device, folder().c_str());
    std::vector<std::wstring> names;
    for (u32 i = 0; i < system.getSkinList().size(); ++i)
        names.push_back(system.getSkinList()[i].c_str());
    // Sorted because the test does not depend on listing order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::wstring>{L"Other", L"Quendle"}), names);
    EXPECT_EQ(before, engine.fs()->getWorkingDirectory());
    // The path is the skin name plus "/skin.xml", without the base folder.
    EXPECT_EQ(core::stringc("Alpha/skin.xml"), system.getSkinFilePath("Alpha"));
}

TEST_F(SkinSystemTest, AppliesTheSkinFileOverItsFallback)
{
    GuiSkinSystem system(engine.device, folder().c_str());
    // Called with no name, this loads the Quendle folder, as the Test properties read back show.
    ASSERT_TRUE(system.applySkin());
    EXPECT_EQ(before, engine.fs()->getWorkingDirectory());

    auto* skin = dynamic_cast<gui::CImageGUISkin*>(engine.gui()->getSkin());
    ASSERT_NE(nullptr, skin);
    EXPECT_EQ(core::stringw(L"Test"), skin->getProperty(L"Name"));
    EXPECT_EQ(core::stringw(L""), skin->getProperty(L"Author"));
    EXPECT_EQ(core::stringw(L"A test skin"), skin->getProperty(L"Desc"));

    // guialpha 300 is alpha 44 on every colour the file does not set itself.
    for (s32 i = 0; i < gui::EGDC_COUNT; ++i)
    {
        // These two colours are set by the file itself and keep their own alpha.
        if (i == gui::EGDC_3D_FACE || i == gui::EGDC_3D_DARK_SHADOW)
            continue;
        EXPECT_EQ(44u, skin->getColor((gui::EGUI_DEFAULT_COLOR)i).getAlpha()) << "colour " << i;
    }
    EXPECT_EQ(video::SColor(200, 250, 240, 230), skin->getColor(gui::EGDC_3D_FACE));
    EXPECT_EQ(video::SColor(6, 9, 8, 7), skin->getColor(gui::EGDC_3D_DARK_SHADOW));
    // The file's opaque black EGDC_WINDOW is not applied, so the fallback's non-black colour
    // remains.
    EXPECT_NE(0u, skin->getColor(gui::EGDC_WINDOW).getRed() + skin->getColor(gui::EGDC_WINDOW).getGreen())
        << "opaque pure black is ignored";

    // A negative size is refused rather than read as 65531; zero sizes are skipped.
    gui::IGUISkin* plain = engine.gui()->createSkin(gui::EGST_WINDOWS_CLASSIC);
    EXPECT_EQ(plain->getSize(gui::EGDS_WINDOW_BUTTON_WIDTH), skin->getSize(gui::EGDS_WINDOW_BUTTON_WIDTH));
    EXPECT_EQ(plain->getSize(gui::EGDS_TITLEBARTEXT_DISTANCE_Y), skin->getSize(gui::EGDS_TITLEBARTEXT_DISTANCE_Y));
    plain->drop();
    EXPECT_EQ(11, skin->getSize(gui::EGDS_TITLEBARTEXT_DISTANCE_X));

    const ImageSkinConfig config = skin->getConfig();
    ASSERT_NE(nullptr, config.button.texture) << "texture paths are relative to the skin's folder";
    EXPECT_EQ(core::rect<s32>(1, 2, 3, 4), config.button.srcBorder);
    EXPECT_EQ(core::rect<s32>(5, 6, 7, 8), config.button.dstBorder);
    // SColor takes (a, r, g, b), so the file's r10 g20 b30 a40 reads as (40, 10, 20, 30).
    EXPECT_EQ(video::SColor(40, 10, 20, 30), config.button.color) << "Colour is read when Color is absent";
    // The missing image leaves the texture null, but the Color is still read.
    EXPECT_EQ(nullptr, config.window.texture);
    EXPECT_EQ(video::SColor(4, 1, 2, 3), config.window.color);
    // The sunkenPane entry is absent from the file: it has no texture and stays opaque white.
    EXPECT_EQ(nullptr, config.sunkenPane.texture);
    EXPECT_EQ(0xFFFFFFFFu, config.sunkenPane.color.color);
}

TEST_F(SkinSystemTest, FailuresKeepTheSkinAndTheWorkingFolder)
{
    struct Case { const char* name; const char* skinFile; };
    const Case cases[] = {
        {"missing skin file", nullptr},
        {"no element", "<?xml version=\"1.0\"?>\n"},
        {"not xml", "\x01\x02 binary junk"},
    };
    for (const Case& c : cases)
    {
        ScratchFolder other;
        // A null skinFile gives a Quendle folder that exists but has no skin.xml.
        if (c.skinFile)
            other.write("Quendle/skin.xml", c.skinFile);
        else
            other.write("Quendle/readme.txt", "");
        // Captured before the attempt so the test can show a failed apply leaves the GUI's skin
        // untouched.
        gui::IGUISkin* previous = engine.gui()->getSkin();
        GuiSkinSystem system(engine.device, (other.path + "/").c_str());
        EXPECT_FALSE(system.applySkin()) << c.name;
        EXPECT_EQ(previous, engine.gui()->getSkin()) << c.name;
        EXPECT_EQ(before, engine.fs()->getWorkingDirectory()) << c.name;
    }

    GuiSkinSystem absent(engine.device, (scratch.path + "/no-such-folder/").c_str());
    EXPECT_TRUE(absent.getSkinList().empty());
    EXPECT_FALSE(absent.applySkin()) << "a missing skin folder must not read skins from the working folder";
    EXPECT_EQ(before, engine.fs()->getWorkingDirectory());
}

// Borders and sizes of the largest s32 would overflow the nine-slice and
// window sums (undefined behaviour the sanitizer stops at): they are
// ignored, and the skin draws with the rest.
TEST_F(SkinSystemTest, HugeBordersAndSizesAreIgnoredAndTheSkinStillDraws)
{
    // The largest s32 for all four border fields.
    const std::string huge = "tlx=\"2147483647\" tly=\"2147483647\" brx=\"2147483647\" bry=\"2147483647\"";
    ScratchFolder hostile;
    // tbardistancex 8193 is refused and tbardistancey 8192 is accepted.
    hostile.write("Quendle/skin.xml",
                  "<Skin><Global><WindowButton width=\"2147483647\" />"
                  "<Caption tbardistancex=\"8193\" tbardistancey=\"8192\" /></Global>"
                  "<Button texture=\"button.png\"><SrcBorder " + huge + " /><DstBorder " + huge + " /></Button>"
                  "<Window texture=\"button.png\"><SrcBorder tlx=\"-2147483648\" tly=\"1\" brx=\"1\" bry=\"1\" />"
                  "<DstBorder " + huge + " /></Window></Skin>");
    std::filesystem::copy_file("Data/Gui/Quendle/checkbox.png", hostile.path + "/Quendle/button.png");
    GuiSkinSystem system(engine.device, (hostile.path + "/").c_str());
    ASSERT_TRUE(system.applySkin());
    auto* skin = dynamic_cast<gui::CImageGUISkin*>(engine.gui()->getSkin());
    ASSERT_NE(nullptr, skin);
    const ImageSkinConfig config = skin->getConfig();
    // Every oversized or negative border comes back as all zeros.
    for (const core::rect<s32>& border : {config.button.srcBorder, config.button.dstBorder, config.window.srcBorder,
                                          config.window.dstBorder})
        EXPECT_EQ(core::rect<s32>(0, 0, 0, 0), border);
    gui::IGUISkin* plain = engine.gui()->createSkin(gui::EGST_WINDOWS_METALLIC);
    EXPECT_EQ(plain->getSize(gui::EGDS_WINDOW_BUTTON_WIDTH), skin->getSize(gui::EGDS_WINDOW_BUTTON_WIDTH));
    EXPECT_EQ(plain->getSize(gui::EGDS_TITLEBARTEXT_DISTANCE_X), skin->getSize(gui::EGDS_TITLEBARTEXT_DISTANCE_X));
    plain->drop();
    EXPECT_EQ(8192, skin->getSize(gui::EGDS_TITLEBARTEXT_DISTANCE_Y));

    // A menu's worth of drawing: a button and a window on the screen.
    video::IVideoDriver* driver = engine.device->getVideoDriver();
    // Drawing with the zeroed borders must run through the null driver without overflow.
    driver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    const core::rect<s32> place(10, 10, 200, 60);
    skin->draw3DButtonPaneStandard(nullptr, place, &place);
    skin->draw3DWindowBackground(nullptr, true, 0, place, &place);
    driver->endScene();
}

TEST(QuendleSkin, TheGamesSkinLoadsEveryImageAndItsFont)
{
    NullDevice engine;
    const io::path before = engine.fs()->getWorkingDirectory();
    GuiSkinSystem system(engine.device, "Data/Gui/");
    bool listed = false;
    for (u32 i = 0; i < system.getSkinList().size(); ++i)
        listed = listed || system.getSkinList()[i] == L"Quendle";
    EXPECT_TRUE(listed);

    ASSERT_TRUE(system.applySkin());
    EXPECT_EQ(before, engine.fs()->getWorkingDirectory());
    auto* skin = dynamic_cast<gui::CImageGUISkin*>(engine.gui()->getSkin());
    ASSERT_NE(nullptr, skin);
    const ImageSkinConfig c = skin->getConfig();
    // The eight style entries the game's skin is expected to give images; the progress-bar entries
    // are not checked.
    const ImageElementStyle* entries[] = {&c.button, &c.buttonPressed, &c.sunkenPane, &c.window,
                                          &c.tabBody, &c.tabButton, &c.checkBox, &c.comboBox};
    for (const ImageElementStyle* entry : entries)
    {
        ASSERT_NE(nullptr, entry->texture);
        // Each texture's name contains the skin folder path.
        EXPECT_NE(-1, core::stringc(entry->texture->getName().getPath()).find("Data/Gui/Quendle/"));
        // UpperLeftCorner.X is the top border, which must be nonzero for both the source and the
        // destination border.
        EXPECT_NE(0, entry->srcBorder.UpperLeftCorner.X) << entry->texture->getName().getPath().c_str();
        EXPECT_NE(0, entry->dstBorder.UpperLeftCorner.X) << entry->texture->getName().getPath().c_str();
    }
    // The face colour tints every image: it must be opaque white.
    EXPECT_EQ(0xFFFFFFFFu, skin->getColor(gui::EGDC_3D_FACE).color);
    gui::IGUIFont* font = skin->getFont();
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(gui::EGFT_BITMAP, font->getType());
    // The default font is also the window font.
    EXPECT_EQ(font, skin->getFont(gui::EGDF_WINDOW));
    EXPECT_EQ(core::stringw(L"Quendle"), skin->getProperty(L"Name"));
}

} // namespace
