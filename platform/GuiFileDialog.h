#pragma once
// The file dialogs and their question, drawn with the engine's GUI in the
// program's own window. They replace the engine's own file dialog, which
// cannot type a new name and changes the working folder and the locale
// while it is open; these only read the file system.
//
// Each dialog is modal inside the GUI: clicks outside it reach no other
// window. Its controls' events stay with it, so a program's own handlers
// see none of them, only the pointer's hovering. Keys still reach the
// program's event receiver first, as every key does: while isOpen(), its
// own key commands should rest.
#include <irrlicht.h>
#include <string>
#include <vector>
#include "platform/FileChoice.h"
#include "platform/FileDialog.h"

namespace tolvar {

// Element ids of the dialog's controls, for tests that click them.
enum FileDialogControl {
    FileDialogWindowId = 1801,
    FileDialogFolderTextId,
    FileDialogListId,
    FileDialogNameBoxId,
    FileDialogTypeBoxId,
    FileDialogConfirmId,
    FileDialogCancelId,
    FileDialogMessageId      // the question or refusal over the dialog
};

class GuiFileDialog : public FileDialog {
public:
    explicit GuiFileDialog(irr::gui::IGUIEnvironment* gui);
    ~GuiFileDialog() override;   // takes an open dialog away, calling nothing
    GuiFileDialog(const GuiFileDialog&) = delete;
    GuiFileDialog& operator=(const GuiFileDialog&) = delete;

    void openFile(const FileDialogRequest& request, FileChosen chosen) override;
    void saveFile(const FileDialogRequest& request, FileChosen chosen) override;
    void askYesNo(const std::wstring& caption, const std::wstring& text, QuestionAnswered answered) override;
    bool isOpen() const override;

    // The folder the last dialog showed when it closed.
    const std::string& lastFolder() const { return folderLeft; }

    class Panel;

private:
    void show(DialogMode mode, const FileDialogRequest& request, FileChosen chosen);
    void forgetPanel();

    static constexpr size_t KeptPanels = 3;

    irr::gui::IGUIEnvironment* gui;
    Panel* panel = nullptr;
    std::vector<Panel*> retired;
    std::string folderLeft;
};

}  // namespace tolvar
