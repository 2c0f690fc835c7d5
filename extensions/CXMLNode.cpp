#include "CXMLNode.h"

#include <cwchar>
#include <sys/stat.h>
#include <vector>

namespace {
// Our skin file is a few kilobytes.
const off_t MaxSkinFileBytes = 1 << 20;
const int MaxSkinDepth = 64;
}  // namespace

using namespace irr;

CXMLNode::CXMLNode(CXMLNode* parent_, const core::stringw& name_, s32 type_, const core::stringw& value_)
    : parent(parent_), value(value_), name(name_), type(type_)
{
}

CXMLNode::~CXMLNode()
{
    clearChildren();
}

CXMLNode* CXMLNode::findChild(const core::stringw& wanted) const
{
    for (CXMLNode* child : children)
        if (child->name.equals_ignore_case(wanted))
            return child;
    return nullptr;
}

void CXMLNode::addChild(CXMLNode* child)
{
    children.push_back(child);
}

void CXMLNode::clearChildren()
{
    // A skin file may nest thousands of levels deep: free the subtree from
    // an explicit list instead of recursing once per level.
    std::vector<CXMLNode*> pending(children.begin(), children.end());
    children.clear();
    while (!pending.empty()) {
        CXMLNode* node = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), node->children.begin(), node->children.end());
        node->children.clear();
        delete node;
    }
}

CXMLNodeTree::CXMLNodeTree(io::IFileSystem* fs) : fileSystem(fs), root(nullptr)
{
    if (fileSystem)
        fileSystem->grab();
}

CXMLNodeTree::~CXMLNodeTree()
{
    delete root;
    if (fileSystem)
        fileSystem->drop();
}

bool CXMLNodeTree::loadFile(const core::stringc& folder)
{
    io::path path = folder + "/skin.xml";
    core::stringc lower = path;
    lower.make_lower();
    if (lower.size() < 4 || lower.subString(lower.size() - 4, 4) != ".xml")
        path += ".xml";

    // A pipe or a folder in place of the skin file must not block or crash
    // the start; a huge file is not a skin.
    const io::path realPath = fileSystem ? fileSystem->getAbsolutePath(path) : path;
    struct stat info;
    const bool readable = ::stat(realPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxSkinFileBytes;
    io::IXMLReader* reader = fileSystem && readable ? fileSystem->createXMLReader(path) : nullptr;
    if (!root)
        root = new CXMLNode(nullptr, L"TopLevelNode", CXMLNode::ElementNode);
    if (!reader)
        return false;

    CXMLNode* current = nullptr;
    int depth = 0;
    while (reader->read())
    {
        if (reader->getNodeType() == io::EXN_ELEMENT)
        {
            // Our skin nests four levels; a file nested far deeper is no skin.
            if (!reader->isEmptyElement() && ++depth > MaxSkinDepth) {
                reader->drop();
                return false;
            }
            CXMLNode* element;
            if (!current)
            {
                element = new CXMLNode(nullptr, reader->getNodeName(), CXMLNode::ElementNode);
                root->addChild(element);
                current = element;
            }
            else
            {
                element = new CXMLNode(current, reader->getNodeName(), CXMLNode::ElementNode);
                current->addChild(element);
                if (!reader->isEmptyElement())
                    current = element;
            }
            // Attributes go in last-to-first, ahead of any child element.
            for (s32 i = (s32)reader->getAttributeCount() - 1; i >= 0; --i)
                element->addChild(new CXMLNode(element, reader->getAttributeName(i), CXMLNode::AttributeNode,
                                               reader->getAttributeValue(i)));
        }
        else if (reader->getNodeType() == io::EXN_ELEMENT_END)
        {
            --depth;
            if (current && current->parent)
                current = current->parent;
        }
    }
    reader->drop();
    return current != nullptr;
}

CXMLNode* CXMLNodeTree::getNode(const core::stringw& pathIn) const
{
    if (pathIn.size() == 0 || !root)
        return nullptr;
    core::stringw path = pathIn;
    if (path[path.size() - 1] != L'/')
        path += L"/";

    CXMLNode* node = root;
    u32 start = 0;
    for (u32 i = 0; i < path.size(); ++i)
    {
        if (path[i] != L'/')
            continue;
        node = node->findChild(path.subString(start, i - start));
        if (!node)
            return nullptr;
        start = i + 1;
    }
    return node;
}

core::stringw CXMLNodeTree::getValue(const core::stringw& path, const core::stringw& attribute) const
{
    CXMLNode* node = getNode(path);
    CXMLNode* attr = node ? node->findChild(attribute) : nullptr;
    return attr ? attr->value : core::stringw();
}

namespace {
// Leading decimal number of the text as wcstol reads it; 0 for none.
long readNumber(const CXMLNode* node, const wchar_t* childName)
{
    const CXMLNode* child = node->findChild(childName);
    if (!child || child->value.size() == 0)
        return 0;
    return std::wcstol(child->value.c_str(), nullptr, 10);
}
} // namespace

s32 CXMLNodeTree::getValueAsSigned(const core::stringw& path, const core::stringw& attribute) const
{
    core::stringw text = getValue(path, attribute);
    if (text.size() == 0)
        return 0;
    return (s32)std::wcstol(text.c_str(), nullptr, 10);
}

u16 CXMLNodeTree::getValueAsInt(const core::stringw& path, const core::stringw& attribute) const
{
    return (u16)(getValueAsSigned(path, attribute) & 0xFFFF);
}

core::rect<s32> CXMLNodeTree::getValueAsRect(const core::stringw& path) const
{
    CXMLNode* node = getNode(path);
    if (!node)
        return core::rect<s32>(0, 0, 0, 0);
    s32 tlx = (s32)readNumber(node, L"tlx");
    s32 tly = (s32)readNumber(node, L"tly");
    s32 brx = (s32)readNumber(node, L"brx");
    s32 bry = (s32)readNumber(node, L"bry");
    if (!tlx || !tly || !brx || !bry)
        return core::rect<s32>(0, 0, 0, 0);
    return core::rect<s32>(tlx, tly, brx, bry);
}

video::SColor CXMLNodeTree::getValueAsColor(const core::stringw& path) const
{
    CXMLNode* node = getNode(path);
    if (!node)
        return video::SColor(0);
    long r = readNumber(node, L"r");
    long g = readNumber(node, L"g");
    long b = readNumber(node, L"b");
    long a = readNumber(node, L"a");
    if (!r || !g || !b || !a)
        return video::SColor(0);
    return video::SColor((u32)(a & 0xFF), (u32)(r & 0xFF), (u32)(g & 0xFF), (u32)(b & 0xFF));
}
