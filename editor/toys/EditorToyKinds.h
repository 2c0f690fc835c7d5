#pragma once
// The toy kinds this editor can make: the one table the import lists, the
// toy list and the reading of a file use. Names and words come from the
// level file's table of kinds.
#include <string>
#include "format/ToyKinds.h"

namespace editor {

class Toy;

struct EditorToyKind {
    const tolvar::ToyKind& file;   // element name, words, where it may stand
    Toy* (*make)();

    const char* element() const { return file.element; }
    bool subtoy() const { return file.isSubtoy(); }
};

// The kinds in the order the import dialogs list them.
extern const EditorToyKind EditorToyKinds[];
extern const int EditorToyKindCount;

// The kind with this element name (exact), or null: also for kinds of the
// file that this editor cannot make yet.
const EditorToyKind* findEditorToyKind(const std::string& element);

}  // namespace editor
