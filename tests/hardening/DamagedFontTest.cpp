// Fonts loaded the way the game loads its two: the screen texts' font by
// the text manager, the GUI's by the skin. The engine's font reader trusts
// what it reads, so no damaged copy of a generated font reaches it: each is
// refused with its reason, the log names the file, and the texts are
// measured and drawn in the engine's built-in font. The fonts the generator
// writes load as they did before the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "common/TempFolder.h"
#include "extensions/EngineHandles.h"
#include "extensions/GuiSkinSystem.h"
#include "format/FontFile.h"
#include "game/gui/TextManager.h"

using namespace irr;

namespace damaged_font {

const wchar_t Sample[] = L"Tolvarium: Źdźbło, œuvre «&<>\"'» 0123!";

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The generator writes UTF-16 with its byte-order mark; the damages are
// made on the text and written back the same way.
std::u16string utf16Text(const std::string& bytes)
{
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

std::string utf16Bytes(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

std::u16string wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The font with the first `from` replaced by `to`.
std::function<std::string(const std::string&)> replaced(const std::string& from, const std::string& to)
{
    return [from, to](const std::string& bytes) {
        std::u16string text = utf16Text(bytes);
        const size_t at = text.find(wide(from));
        if (at == std::u16string::npos) {
            ADD_FAILURE() << "no " << from << " in the font";
            return bytes;
        }
        return utf16Bytes(text.replace(at, from.size(), wide(to)));
    };
}

// The font with the rectangle of its "A" replaced.
std::function<std::string(const std::string&)> rectangleOfA(const std::string& rectangle)
{
    return [rectangle](const std::string& bytes) {
        std::u16string text = utf16Text(bytes);
        const size_t at = text.find(u"<c c=\"A\" r=\"") + 13;
        return utf16Bytes(text.replace(at, text.find(u'"', at) - at, wide(rectangle)));
    };
}

std::function<std::string(const std::string&)> cutTo(int percent)
{
    return [percent](const std::string& bytes) { return bytes.substr(0, bytes.size() * percent / 100); };
}

std::string withoutGlyphs(const std::string& bytes)
{
    std::u16string text = utf16Text(bytes), kept;
    std::u16string::size_type line = 0;
    while (line < text.size()) {
        const size_t end = text.find(u'\n', line);
        const std::u16string row = text.substr(line, end == std::u16string::npos ? end : end - line + 1);
        if (row.compare(0, 3, u"<c ") != 0)
            kept += row;
        line = end == std::u16string::npos ? text.size() : end + 1;
    }
    return utf16Bytes(kept);
}

// The same text in UTF-8, which the engine's reader takes byte by byte.
std::string inUtf8(const std::string& bytes)
{
    std::string out;
    for (char16_t c : utf16Text(bytes)) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    size_t declared = out.find("UTF-16");
    return out.replace(declared, 6, "UTF-8");
}

struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> make;
    const char* reason;  // what the refusal must say
    bool removeTexture = false;
};

const Damage Damages[] = {
    {"cut to 10 %", cutTo(10), "cut short"},
    {"cut to 70 %", cutTo(70), "cut short"},
    {"cut to 90 %", cutTo(90), "cut short"},
    {"cut to 70 % and a character", [](const std::string& b) { return b.substr(0, (b.size() * 7 / 10) & ~size_t(1)); },
     "cut short"},
    {"a <c> without its c", replaced("<c c=\"A\" ", "<c "), "a <c> entry without its c attribute"},
    {"no <c> at all", withoutGlyphs, "holds no glyph"},
    {"texture index 2000000000", replaced("index=\"0\"", "index=\"2000000000\""), "texture index 2000000000"},
    {"texture index -1", replaced("index=\"0\"", "index=\"-1\""), "texture index \"-1\" is not a whole number"},
    {"a glyph on texture 7", replaced("<c c=\"B\" ", "<c c=\"B\" i=\"7\" "), "a glyph on texture 7"},
    {"a texture entry without filename", replaced(" filename=", " file="), "attribute file in <Texture>"},
    {"the texture file missing", [](const std::string& b) { return b; }, ".png: not found", true},
    {"a rectangle of five numbers", replaced("r=\"", "r=\"9, "), "not four whole numbers"},
    {"a rectangle turned over", rectangleOfA("30, 0, 10, 20"), "empty or turned over"},
    {"a comment", replaced("<c c=\"B\"", "<!-- x --><c c=\"B\""), "a comment"},
    {"a character reference", replaced("<c c=\"A\"", "<c c=\"&#65;\""), "not one character"},
    {"written in UTF-8", inUtf8, "a byte above 127"},
    {"more after its end", [](const std::string& b) { return b + utf16Bytes(u"<c c=\"Q\" r=\"0,0,1,1\"/>"); },
     "more after </font>"},
};

// A null-driver device whose warnings are kept, made the engine of the game
// while it lives.
struct LoggedDevice : IEventReceiver {
    LoggedDevice()
    {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_NULL;
        params.LoggingLevel = ELL_WARNING;
        params.EventReceiver = this;
        device = createDeviceEx(params);
        setEngineHandles(device);
    }
    ~LoggedDevice() override
    {
        setEngineHandles(nullptr);
        device->drop();
    }
    bool OnEvent(const SEvent& event) override
    {
        if (event.EventType != EET_LOG_TEXT_EVENT)
            return false;
        log += std::string(event.LogEvent.Text) + "\n";
        return true;
    }
    gui::IGUIEnvironment* gui() const { return device->getGUIEnvironment(); }

    IrrlichtDevice* device = nullptr;
    std::string log;
};

// What the game does with a font after loading it: measures a text and
// draws it, on screen and in a GUI element.
core::dimension2du measureAndDraw(LoggedDevice& engine, gui::IGUIFont* font)
{
    const core::dimension2du size = font->getDimension(Sample);
    engine.device->getVideoDriver()->beginScene();
    font->draw(Sample, core::recti(10, 10, 400, 60), video::SColor(255, 255, 255, 255));
    gui::IGUIStaticText* text = engine.gui()->addStaticText(Sample, core::recti(10, 70, 400, 120));
    text->setOverrideFont(font);
    engine.gui()->drawAll();
    engine.device->getVideoDriver()->endScene();
    text->remove();
    return size;
}

// How a font reads a text: its glyph count and each character's glyph.
std::vector<u32> glyphsOf(gui::IGUIFont* font)
{
    EXPECT_EQ(gui::EGFT_BITMAP, font->getType());
    auto* bitmap = static_cast<gui::IGUIFontBitmap*>(font);
    std::vector<u32> glyphs{bitmap->getSpriteBank()->getSprites().size()};
    for (const wchar_t* c = Sample; *c; ++c)
        glyphs.push_back(bitmap->getSpriteNoFromChar(c));
    return glyphs;
}

// The game's working folder, made of copies of the generated fonts and the
// skin, in a folder of the test's own.
class FontFolder {
public:
    FontFolder()
    {
        for (const char* folder : {"Data/Texture/", "Data/Gui/Quendle/"})
            std::filesystem::create_directories(temp.file(folder));
        for (const char* file : {"Data/Texture/myfont.xml", "Data/Texture/myfont.png"})
            std::filesystem::copy_file(file, temp.file(file));
        for (const auto& entry : std::filesystem::directory_iterator("Data/Gui/Quendle"))
            std::filesystem::copy_file(entry.path(), temp.file("Data/Gui/Quendle/" + entry.path().filename().string()));
        previous = std::filesystem::current_path();
        std::filesystem::current_path(temp.path);
    }
    ~FontFolder() { std::filesystem::current_path(previous); }

    const TempFolder temp;
    std::filesystem::path previous;
};

struct Route {
    const char* font;     // the font file, from the working folder
    const char* texture;  // its texture
    bool absolute;        // whether the font is loaded by its absolute path
    // Loads the font as the game does; the font it then draws with.
    std::function<gui::IGUIFont*(LoggedDevice&)> load;
};

const Route Routes[] = {
    {"Data/Texture/myfont.xml", "Data/Texture/myfont.png", false,
     [](LoggedDevice&) {
         TextManager texts;
         texts.init();
         TextItem* item = texts.addText(core::recti(10, 10, 400, 60), 0xFFFFFFFF, Sample);
         texts.draw();
         return item->font;
     }},
    {"Data/Gui/Quendle/quendle-font.xml", "Data/Gui/Quendle/quendle-font.png", true,
     [](LoggedDevice& engine) {
         GuiSkinSystem skins(engine.device, "Data/Gui/");
         EXPECT_TRUE(skins.applySkin()) << "a font refused leaves the skin standing";
         return engine.gui()->getSkin()->getFont();
     }},
};

TEST(FontCheck, DamagedCopiesOfTheGeneratedFontsAreRefusedAndTheBuiltInFontIsUsed)
{
    for (const Route& route : Routes) {
        const std::string generated = fileBytes(route.font);
        ASSERT_GT(generated.size(), 1000u) << route.font << " is not generated; run the build";
        for (const Damage& damage : Damages) {
            SCOPED_TRACE(std::string(route.font) + ", " + damage.what);
            FontFolder folder;
            const std::string damaged = damage.make(generated);
            ASSERT_TRUE(damage.removeTexture || damaged != generated);
            std::ofstream(route.font, std::ios::binary | std::ios::trunc) << damaged;
            if (damage.removeTexture)
                std::filesystem::remove(route.texture);
            LoggedDevice engine;
            gui::IGUIFont* font = route.load(engine);
            EXPECT_EQ(engine.gui()->getBuiltInFont(), font);
            EXPECT_NE(std::string::npos, engine.log.find(std::string(route.font) + ": ")) << engine.log;
            EXPECT_NE(std::string::npos, engine.log.find(damage.reason)) << engine.log;
            ASSERT_NE(nullptr, font);
            EXPECT_GT(measureAndDraw(engine, font).Width, 0u);
        }
    }
}

TEST(FontCheck, TheGeneratedFontsLoadAsTheEngineReadsThemUnchecked)
{
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.font);
        FontFolder folder;
        LoggedDevice unchecked;
        gui::IGUIFont* plain = unchecked.gui()->getFont(route.font);
        ASSERT_NE(nullptr, plain);
        LoggedDevice engine;
        gui::IGUIFont* font = route.load(engine);
        ASSERT_NE(nullptr, font) << engine.log;
        EXPECT_NE(engine.gui()->getBuiltInFont(), font);
        EXPECT_EQ(std::string::npos, engine.log.find(route.font)) << engine.log;
        EXPECT_EQ(glyphsOf(plain), glyphsOf(font));
        EXPECT_EQ(plain->getDimension(Sample), measureAndDraw(engine, font));
        // Held by the environment now: asked again, it is given without a read.
        const io::path name = route.absolute ? engine.device->getFileSystem()->getAbsolutePath(route.font)
                                             : io::path(route.font);
        std::filesystem::remove(route.font);
        std::string why;
        EXPECT_EQ(font, tolvar::loadCheckedFont(engine.gui(), name.c_str(), why)) << why;
    }
}

}  // namespace damaged_font
