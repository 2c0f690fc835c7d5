/*
 * Finds and applies the image skins. scanSkinFolders lists each subfolder of the skin folder that
 * holds a skin.xml. applySkin moves into the skin folder and creates the XML tree. loadSkin then
 * reads the skin "Quendle": it installs an engine fallback skin, builds the image skin over it,
 * moves into the skin's own folder, and fills in element styles, properties, the font, and global
 * colours and sizes. applySkin installs the result, deletes the tree and returns to the saved
 * working folder.
 */
#include "GuiSkinSystem.h"

#include <string>
#include "CXMLNode.h"
#include "format/FontFile.h"
#include "format/ImageFile.h"
#include "platform/ImageHeader.h"

using namespace irr;

namespace {

// The file's colour elements in reading order, with the engine colour each sets.
struct ColourElement
{
    const wchar_t* name;
    gui::EGUI_DEFAULT_COLOR colour;
};
// Colours are set in this order, so a name listed twice would leave the later value.
const ColourElement colourElements[] = {
    {L"EGDC_32_DARK_SHADOW", gui::EGDC_3D_DARK_SHADOW},
    {L"EGDC_3D_SHADOW", gui::EGDC_3D_SHADOW},
    {L"EGDC_3D_FACE", gui::EGDC_3D_FACE},
    {L"EGDC_3D_HIGH_LIGHT", gui::EGDC_3D_HIGH_LIGHT},
    {L"EGDC_3D_LIGHT", gui::EGDC_3D_LIGHT},
    {L"EGDC_ACTIVE_BORDER", gui::EGDC_ACTIVE_BORDER},
    {L"EGDC_ACTIVE_CAPTION", gui::EGDC_ACTIVE_CAPTION},
    {L"EGDC_APP_WORKSPACE", gui::EGDC_APP_WORKSPACE},
    {L"EGDC_BUTTON_TEXT", gui::EGDC_BUTTON_TEXT},
    {L"EGDC_GRAY_TEXT", gui::EGDC_GRAY_TEXT},
    {L"EGDC_HIGH_LIGHT_TEXT", gui::EGDC_HIGH_LIGHT_TEXT},
    {L"EGDC_HIGH_LIGHT", gui::EGDC_HIGH_LIGHT},
    {L"EGDC_INACTIVE_BORDER", gui::EGDC_INACTIVE_BORDER},
    {L"EGDC_INACTIVE_CAPTION", gui::EGDC_INACTIVE_CAPTION},
    {L"EGDC_TOOLTIP", gui::EGDC_TOOLTIP},
    {L"EGDC_TOOLTIP_BACKGROUND", gui::EGDC_TOOLTIP_BACKGROUND},
    {L"EGDC_SCROLLBAR", gui::EGDC_SCROLLBAR},
    {L"EGDC_WINDOW", gui::EGDC_WINDOW},
    {L"EGDC_WINDOW_SYMBOL", gui::EGDC_WINDOW_SYMBOL},
    {L"EGDC_ICON", gui::EGDC_ICON},
    {L"EGDC_ICON_HIGH_LIGHT", gui::EGDC_ICON_HIGH_LIGHT},
};

// Names match regardless of case. Any other name, including the empty text of a missing attribute,
// gives the metallic skin.
gui::EGUI_SKIN_TYPE fallbackType(const core::stringw& name)
{
    if (name.equals_ignore_case(L"EGST_WINDOWS_CLASSIC"))
        return gui::EGST_WINDOWS_CLASSIC;
    if (name.equals_ignore_case(L"EGST_BURNING_SKIN"))
        return gui::EGST_BURNING_SKIN;
    return gui::EGST_WINDOWS_METALLIC;
}

} // namespace

GuiSkinSystem::GuiSkinSystem(IrrlichtDevice* device_, const core::stringc& skinFolder)
    : device(device_), fileSystem(device_->getFileSystem()), folder(skinFolder), tree(nullptr)
{
    // The skin list is filled at construction; its result is ignored here, and an unreadable
    // folder just leaves the list empty.
    scanSkinFolders();
}

GuiSkinSystem::~GuiSkinSystem()
{
    delete tree;
}

bool GuiSkinSystem::scanSkinFolders()
{
    skins.clear();
    const io::path previous = fileSystem->getWorkingDirectory();
    // Listing from the wrong folder would report the program folder's contents.
    if (!fileSystem->changeWorkingDirectoryTo(folder))
        return false;

    io::IFileList* list = fileSystem->createFileList();
    // Walking backwards puts the skins into the list in the reverse of the file list's order.
    for (s32 i = (s32)list->getFileCount() - 1; i >= 0; --i)
    {
        const io::path& name = list->getFileName(i);
        // Skips plain files, empty names and every dot name, which covers "." and "..".
        if (!list->isDirectory(i) || name.size() == 0 || name[0] == '.')
            continue;
        // The path is relative and checked against the working folder, which is the skin folder at
        // this point.
        if (fileSystem->existFile(getSkinFilePath(name)))
            skins.push_back(core::stringw(name));
    }
    list->drop();
    fileSystem->changeWorkingDirectoryTo(previous);
    return !skins.empty();
}

bool GuiSkinSystem::applySkin()
{
    const io::path previous = fileSystem->getWorkingDirectory();
    if (!fileSystem->changeWorkingDirectoryTo(folder))
        return false;

    // The tree is the member that loadElementStyle, loadProperty and applyGlobals read without
    // checking it, so they may run only while it exists here.
    tree = new CXMLNodeTree(fileSystem);
    gui::CImageGUISkin* skin = loadSkin("Quendle");
    if (skin)
    {
        // The environment takes its own reference, so dropping ours leaves the skin alive in the
        // environment.
        device->getGUIEnvironment()->setSkin(skin);
        skin->drop();
    }
    if (tree->getRoot())
        tree->getRoot()->clearChildren();
    delete tree;
    tree = nullptr;
    // The working folder is restored here because loadSkin moves into the skin's own folder and
    // leaves it there.
    fileSystem->changeWorkingDirectoryTo(previous);
    return skin != nullptr;
}

gui::CImageGUISkin* GuiSkinSystem::loadSkin(const core::stringc& skinName)
{
    ImageSkinConfig config;
    // Relative to the skin folder, e.g. "./Quendle", and loadFile appends "/skin.xml" to it.
    const core::stringc path = core::stringc("./") + skinName;
    if (!tree || !tree->loadFile(path))
        return nullptr;

    gui::IGUIEnvironment* env = device->getGUIEnvironment();
    // The fallback type comes from the Font attribute of the Fallback element. It is installed
    // first so that env->getSkin() below returns it as the image skin's base.
    gui::IGUISkin* fallback = env->createSkin(fallbackType(tree->getValue(L"Skin/Properties/Fallback", L"Font")));
    env->setSkin(fallback);
    fallback->drop();

    gui::CImageGUISkin* skin = new gui::CImageGUISkin(device->getVideoDriver(), env->getSkin());
    // Texture and font paths in the file are relative to the skin's own folder.
    fileSystem->changeWorkingDirectoryTo(path);

    loadElementStyle(L"Button", config.button);
    loadElementStyle(L"Button/Pressed", config.buttonPressed);
    loadElementStyle(L"SunkenPane", config.sunkenPane);
    loadElementStyle(L"Window", config.window);
    loadElementStyle(L"TabControl", config.tabBody);
    loadElementStyle(L"TabControl/TabButton", config.tabButton);
    loadElementStyle(L"CheckBox", config.checkBox);
    loadElementStyle(L"ComboBox", config.comboBox);

    static const wchar_t* const keys[] = {L"Name", L"Author", L"Version", L"Date", L"Desc"};
    for (const wchar_t* key : keys)
        loadProperty(skin, key);
    // The config is handed to the skin only after every element style has been filled.
    skin->setConfig(config);

    const core::stringw fontPath = tree->getValue(L"Skin/Properties/Font", L"texture");
    if (fontPath.size() > 0)
    {
        // A missing or refused font leaves the fallback skin's own font.
        const io::path file = fileSystem->getAbsolutePath(core::stringc(fontPath));
        std::string why;
        if (gui::IGUIFont* font = tolvar::loadCheckedFont(env, file.c_str(), why))
        {
            // The image skin is not installed yet, so the font goes to the fallback skin it wraps.
            env->getSkin()->setFont(font, gui::EGDF_DEFAULT);
            env->getSkin()->setFont(font, gui::EGDF_WINDOW);
        }
        else if (device->getLogger())
            device->getLogger()->log((std::string(file.c_str()) + ": " + why).c_str(), ELL_WARNING);
    }
    applyGlobals(skin);
    return skin;
}

void GuiSkinSystem::applyGlobals(gui::CImageGUISkin* skin)
{
    // Read signed: a negative alpha or size is a mistake in the file, not a
    // request for 65531, so it leaves the fallback's value.
    const s32 alpha = tree->getValueAsSigned(L"Skin/Global", L"guialpha");
    // E.g. a guialpha of 300 gives an alpha of 44 for every colour. Zero or a missing value leaves
    // each alpha as it was.
    if (alpha > 0)
        for (s32 i = gui::EGDC_COUNT - 1; i >= 0; --i)
        {
            video::SColor c = skin->getColor((gui::EGUI_DEFAULT_COLOR)i);
            c.setAlpha((u32)(alpha % 256));
            skin->setColor((gui::EGUI_DEFAULT_COLOR)i, c);
        }

    // These run after the alpha pass, so a colour given in the file keeps its own alpha. A result
    // of 0 means missing or partial and leaves the colour as it was.
    for (const ColourElement& element : colourElements)
    {
        const video::SColor c = tree->getValueAsColor(core::stringw(L"Skin/Global/") + element.name);
        if (c.color != 0)
            skin->setColor(element.colour, c);
    }

    struct SizeEntry
    {
        const wchar_t* path;
        const wchar_t* attribute;
        gui::EGUI_DEFAULT_SIZE size;
    };
    static const SizeEntry sizes[] = {
        {L"Skin/Global/WindowButton", L"width", gui::EGDS_WINDOW_BUTTON_WIDTH},
        {L"Skin/Global/Caption", L"tbardistancex", gui::EGDS_TITLEBARTEXT_DISTANCE_X},
        {L"Skin/Global/Caption", L"tbardistancey", gui::EGDS_TITLEBARTEXT_DISTANCE_Y},
    };
    // A size beyond the largest image side is a mistake too, not a size
    // to lay windows out by: it leaves the fallback's value.
    for (const SizeEntry& entry : sizes)
    {
        const s32 value = tree->getValueAsSigned(entry.path, entry.attribute);
        // E.g. a width of 0, of -3, or of anything above MaxImageSide is ignored.
        if (value > 0 && value <= (s32)tolvar::MaxImageSide)
            skin->setSize(entry.size, value);
    }
}

void GuiSkinSystem::loadElementStyle(const core::stringw& imageName, ImageElementStyle& target)
{
    const core::stringw element = core::stringw(L"Skin/") + imageName;
    const core::stringw texture = tree->getValue(element, L"texture");
    // An empty texture attribute gives no texture, rather than an attempt to load the folder
    // itself.
    target.texture = texture.size() > 0
        ? tolvar::loadCheckedTexture(device, fileSystem->getAbsolutePath(core::stringc(texture)).c_str())
        : nullptr;
    // A missing border node comes back as an all-zero rectangle.
    target.srcBorder = tree->getValueAsRect(element + L"/SrcBorder");
    target.dstBorder = tree->getValueAsRect(element + L"/DstBorder");
    video::SColor colour = tree->getValueAsColor(element + L"/Color");
    // Both spellings are accepted, "Color" first. When neither is found, the style keeps its
    // existing colour.
    if (colour.color == 0)
        colour = tree->getValueAsColor(element + L"/Colour");
    if (colour.color != 0)
        target.color = colour;
}

void GuiSkinSystem::loadProperty(gui::CImageGUISkin* skin, const core::stringw& key)
{
    // The value is read from the "data" attribute; empty text sets nothing, so the property stays
    // unset.
    const core::stringw value = tree->getValue(core::stringw(L"Skin/Properties/") + key, L"data");
    if (value.size() > 0)
        skin->setProperty(key, value);
}

core::stringc GuiSkinSystem::getSkinFilePath(const core::stringc& skinFolderName) const
{
    // A relative path, so it is resolved against whatever the working folder is at the time of the
    // call.
    return skinFolderName + "/skin.xml";
}
