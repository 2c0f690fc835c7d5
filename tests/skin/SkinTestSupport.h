#pragma once
// Shared pieces of the skin tests: a null-driver device and a scratch folder.
#include <irrlicht.h>

#include <string>

// A null-driver device, quiet, dropped at the end of the scope.
struct NullDevice
{
    NullDevice();
    ~NullDevice();
    irr::IrrlichtDevice* device;
    irr::io::IFileSystem* fs() const { return device->getFileSystem(); }
    irr::gui::IGUIEnvironment* gui() const { return device->getGUIEnvironment(); }
};

// A fresh folder under the system's temporary folder, removed at the end.
struct ScratchFolder
{
    ScratchFolder();
    ~ScratchFolder();
    // Writes `text` to `relative` (folders are made as needed); returns the full path.
    std::string write(const std::string& relative, const std::string& text) const;
    std::string path;
};
