#pragma once
// The toy kinds this editor can make, by their element names: the one
// table the import lists, the toy list and the reading of a file use.
#include <string>

namespace editor {

class Toy;

struct EditorToyKind {
    const char* element;
    int type;        // EditorToyType
    bool subtoy;
    Toy* (*make)();
};

// The kinds in the order the import dialogs list them.
extern const EditorToyKind EditorToyKinds[];
extern const int EditorToyKindCount;

// The kind with this element name (exact), or null.
const EditorToyKind* findToyKind(const std::string& element);

}  // namespace editor
