#include "CXMLNode.h"

#include <cwchar>
#include <string>
#include <utility>
#include <vector>
#include <tinyxml.h>
#include "format/XmlLoad.h"
#include "platform/ImageHeader.h"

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

namespace {

// The skin file is plain ASCII; each byte widens to one character, as the
// engine's own reader would read it.
core::stringw widened(const char* text)
{
    core::stringw out;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : ""); *c; ++c)
        out.append(static_cast<wchar_t>(*c));
    return out;
}

// Attributes go in last-to-first, ahead of any child element.
void addAttributes(CXMLNode* node, const TiXmlElement& element)
{
    std::vector<const TiXmlAttribute*> attributes;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
        attributes.push_back(a);
    for (auto a = attributes.rbegin(); a != attributes.rend(); ++a)
        node->addChild(new CXMLNode(node, widened((*a)->Name()), CXMLNode::AttributeNode, widened((*a)->Value())));
}

// The element's children, depth first with an explicit list: the bounded
// loader caps the nesting, but nothing here should lean on that.
void addElements(CXMLNode* node, const TiXmlElement& element)
{
    std::vector<std::pair<CXMLNode*, const TiXmlElement*>> pending{{node, &element}};
    while (!pending.empty()) {
        CXMLNode* parent = pending.back().first;
        const TiXmlElement* source = pending.back().second;
        pending.pop_back();
        std::vector<std::pair<CXMLNode*, const TiXmlElement*>> children;
        for (const TiXmlElement* child = source->FirstChildElement(); child; child = child->NextSiblingElement()) {
            CXMLNode* made = new CXMLNode(parent, widened(child->Value()), CXMLNode::ElementNode);
            parent->addChild(made);
            addAttributes(made, *child);
            children.emplace_back(made, child);
        }
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

}  // namespace

bool CXMLNodeTree::loadFile(const core::stringc& folder)
{
    io::path path = folder + "/skin.xml";
    core::stringc lower = path;
    lower.make_lower();
    if (lower.size() < 4 || lower.subString(lower.size() - 4, 4) != ".xml")
        path += ".xml";
    if (!root)
        root = new CXMLNode(nullptr, L"TopLevelNode", CXMLNode::ElementNode);

    // The bounded loader, as for every file from outside: a pipe, a folder,
    // a huge or a deeply nested file is refused at once, and the engine's
    // own reader (which reads past the end of some broken files) never
    // sees the text.
    TiXmlDocument doc;
    std::string why;
    const io::path realPath = fileSystem ? fileSystem->getAbsolutePath(path) : path;
    if (!tolvar::loadXmlFile(realPath.c_str(), doc, why))
        return false;
    const TiXmlElement* top = doc.RootElement();
    if (!top)
        return false;
    // The top element hangs under the root node but, as the tree has always
    // had it, with no parent of its own.
    CXMLNode* element = new CXMLNode(nullptr, widened(top->Value()), CXMLNode::ElementNode);
    root->addChild(element);
    addAttributes(element, *top);
    addElements(element, *top);
    // A second top-level element has always ended up inside the first.
    for (const TiXmlElement* next = top->NextSiblingElement(); next; next = next->NextSiblingElement()) {
        CXMLNode* extra = new CXMLNode(element, widened(next->Value()), CXMLNode::ElementNode);
        element->addChild(extra);
        addAttributes(extra, *next);
        addElements(extra, *next);
    }
    return true;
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
    long n[4] = {readNumber(node, L"tlx"), readNumber(node, L"tly"), readNumber(node, L"brx"), readNumber(node, L"bry")};
    // A border is a part of an image, so no number may pass the largest
    // image side (as in the font file): sums of borders then stay far
    // inside an s32. Such a rectangle is ignored like one with a 0.
    for (long v : n)
        if (!v || v > (long)tolvar::MaxImageSide || v < -(long)tolvar::MaxImageSide)
            return core::rect<s32>(0, 0, 0, 0);
    return core::rect<s32>((s32)n[0], (s32)n[1], (s32)n[2], (s32)n[3]);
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
