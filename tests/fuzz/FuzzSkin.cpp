// Any bytes as the skin file: building the tree, reading values from it and
// freeing it must not crash, however deep or odd the file.
#include <cstdint>
#include <irrlicht.h>
#include "FuzzInput.h"
#include "extensions/CXMLNode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
    fuzzing::inputFile("skin.xml", data, size);
    CXMLNodeTree tree(device->getFileSystem());
    if (!tree.loadFile(fuzzing::scratchFolder().c_str()))
        return 0;
    tree.getValueAsRect(L"Skin/Button/SrcBorder");
    tree.getValueAsColor(L"Skin/Properties/Colour");
    tree.getValueAsSigned(L"Skin/Button", L"size");
    return 0;
}
