#pragma once
// Lists the skins below a skin folder and applies the game's skin "Quendle":
// reads its skin.xml, builds the image skin over an engine fallback skin and
// installs it in the GUI environment.
#include <irrlicht.h>

#include "CImageGUISkin.h"

class CXMLNodeTree;

class GuiSkinSystem
{
public:
    GuiSkinSystem(irr::IrrlichtDevice* device, const irr::core::stringc& skinFolder);
    ~GuiSkinSystem();
    GuiSkinSystem(const GuiSkinSystem&) = delete;
    GuiSkinSystem& operator=(const GuiSkinSystem&) = delete;

    // Refills the skin list: subfolders (not starting with ".") holding a skin.xml.
    bool scanSkinFolders();
    // Installs the skin "Quendle"; on failure the environment keeps its skin.
    // The working folder is the same before and after, in every case.
    bool applySkin();
    const irr::core::array<irr::core::stringw>& getSkinList() const { return skins; }

    // Reads one skin (working folder = skin folder); one reference for the caller.
    irr::gui::CImageGUISkin* loadSkin(const irr::core::stringc& skinName);
    void loadElementStyle(const irr::core::stringw& imageName, ImageElementStyle& target);
    void loadProperty(irr::gui::CImageGUISkin* skin, const irr::core::stringw& key);
    irr::core::stringc getSkinFilePath(const irr::core::stringc& skinFolderName) const;

private:
    void applyGlobals(irr::gui::CImageGUISkin* skin);

    irr::IrrlichtDevice* device;
    irr::io::IFileSystem* fileSystem;
    irr::core::stringc folder;
    irr::core::array<irr::core::stringw> skins;
    CXMLNodeTree* tree;
};
