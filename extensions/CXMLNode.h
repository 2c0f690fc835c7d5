#pragma once
// A small in-memory XML tree for the GUI skin file. Values are reached by
// slash-separated paths ("Skin/Global/EGDC_WINDOW"); element and attribute
// names match without regard to letter case, and attributes are children of
// their element so one path step reaches either.
#include <irrlicht.h>
#include <list>

class CXMLNode
{
public:
    enum { AttributeNode = 0, ElementNode = 1 };

    CXMLNode(CXMLNode* parent, const irr::core::stringw& name, irr::s32 type,
             const irr::core::stringw& value = irr::core::stringw());
    ~CXMLNode();
    CXMLNode(const CXMLNode&) = delete;
    CXMLNode& operator=(const CXMLNode&) = delete;

    // First child (attribute or element) whose name equals `name` ignoring case.
    CXMLNode* findChild(const irr::core::stringw& name) const;
    // Takes ownership of the child.
    void addChild(CXMLNode* child);
    // Frees every descendant and empties the child list.
    void clearChildren();

    CXMLNode* parent;
    irr::core::stringw value;
    irr::core::stringw name;
    irr::s32 type;
    std::list<CXMLNode*> children;
};

class CXMLNodeTree
{
public:
    // Grabs the file system; the tree drops it and frees its nodes when destroyed.
    explicit CXMLNodeTree(irr::io::IFileSystem* fileSystem);
    ~CXMLNodeTree();
    CXMLNodeTree(const CXMLNodeTree&) = delete;
    CXMLNodeTree& operator=(const CXMLNodeTree&) = delete;

    // Reads "<folder>/skin.xml"; true when it opened and held an element.
    bool loadFile(const irr::core::stringc& folder);

    CXMLNode* getRoot() const { return root; }
    CXMLNode* getNode(const irr::core::stringw& path) const;
    // The attribute's text, empty when the node or attribute is missing.
    irr::core::stringw getValue(const irr::core::stringw& path, const irr::core::stringw& attribute) const;
    // Leading decimal number of the attribute, truncated to 16 bits unsigned.
    irr::u16 getValueAsInt(const irr::core::stringw& path, const irr::core::stringw& attribute) const;
    // The same number as a signed value, for readers that must reject negatives.
    irr::s32 getValueAsSigned(const irr::core::stringw& path, const irr::core::stringw& attribute) const;
    // (tlx, tly, brx, bry); all zero when the node is missing or any number
    // is 0 or beyond the largest image side (MaxImageSide) either way.
    irr::core::rect<irr::s32> getValueAsRect(const irr::core::stringw& path) const;
    // ARGB from r, g, b, a; 0 when the node is missing or any component is 0.
    irr::video::SColor getValueAsColor(const irr::core::stringw& path) const;

private:
    irr::io::IFileSystem* fileSystem;
    CXMLNode* root;
};
