#include "platform/GuiFileDialog.h"

#include <utility>
#include <vector>
#include "platform/FileChoice.h"
#include "platform/NameText.h"

using namespace irr;
using namespace irr::gui;

namespace tolvar {

namespace {

const s32 Width = 480, Height = 360;
// The folder line shows the end of a long path, where the author's folders are.
const size_t FolderTextLength = 64;

core::recti centredIn(const core::recti& screen, s32 width, s32 height)
{
    s32 left = screen.UpperLeftCorner.X + core::max_(0, (screen.getWidth() - width) / 2);
    s32 top = screen.UpperLeftCorner.Y + core::max_(0, (screen.getHeight() - height) / 2);
    return core::recti(left, top, left + width, top + height);
}

std::wstring shortened(const std::wstring& text)
{
    if (text.size() <= FolderTextLength)
        return text;
    return L"..." + text.substr(text.size() - (FolderTextLength - 3));
}

}  // namespace

// The dialog (or a lone question) as one element over the whole GUI: the
// events of its controls bubble up to it and end here.
class GuiFileDialog::Panel : public IGUIElement {
public:
    Panel(GuiFileDialog* owner, IGUIEnvironment* gui)
        : IGUIElement(EGUIET_ELEMENT, gui, gui->getRootGUIElement(), -1,
                      gui->getRootGUIElement()->getAbsolutePosition()),
          owner(owner)
    {
        setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
    }

    void showDialog(DialogMode dialogMode, const FileDialogRequest& dialogRequest, FileChosen onChosen)
    {
        mode = dialogMode;
        request = dialogRequest;
        chosen = std::move(onChosen);
        if (request.filters.empty())
            request.filters.push_back({L"All files (*)", "*"});
        folder = startingFolder(request.startFolder.empty() && owner ? owner->folderLeft : request.startFolder);
        buildWindow();
        showFolder(folder);
        Environment->setFocus(nameBox);
    }

    void showQuestion(const std::wstring& caption, const std::wstring& text, QuestionAnswered onAnswered)
    {
        answered = std::move(onAnswered);
        Environment->addMessageBox(caption.c_str(), text.c_str(), true, EMBF_YES | EMBF_NO, this,
                                   FileDialogMessageId);
    }

    bool waiting() const { return Parent != nullptr; }

    // Away without calling anyone.
    void close()
    {
        owner = nullptr;
        chosen = nullptr;
        answered = nullptr;
        leaveGui();
    }

    bool OnEvent(const SEvent& event) override
    {
        // Once out of the GUI, events still reaching a control are the
        // engine tidying its focus: let it.
        if (!Parent)
            return false;
        if (event.EventType == EET_KEY_INPUT_EVENT) {
            if (event.KeyInput.PressedDown && event.KeyInput.Key == KEY_ESCAPE && !messageOpen && window) {
                end(false, std::string());
            }
            return true;
        }
        if (event.EventType != EET_GUI_EVENT)
            return IGUIElement::OnEvent(event);
        const SEvent::SGUIEvent& gui = event.GUIEvent;
        switch (gui.EventType) {
        case EGET_ELEMENT_HOVERED:
        case EGET_ELEMENT_LEFT:
            // The program keeps track of what lies under the pointer.
            return IGUIElement::OnEvent(event);
        case EGET_ELEMENT_FOCUSED:
        case EGET_ELEMENT_FOCUS_LOST:
            // Absorbing these would stop the engine moving the focus.
            return false;
        case EGET_ELEMENT_CLOSED:
            if (gui.Caller == window) {
                end(false, std::string());
                return true;
            }
            // A message box's own close button: it removes itself.
            messageAnswered(false);
            return false;
        case EGET_BUTTON_CLICKED:
            if (gui.Caller == confirmButton)
                confirm();
            else if (gui.Caller == cancelButton)
                end(false, std::string());
            return true;
        case EGET_LISTBOX_CHANGED:
            picked(list->getSelected());
            return true;
        case EGET_LISTBOX_SELECTED_AGAIN:
            activated(list->getSelected());
            return true;
        case EGET_EDITBOX_ENTER:
            if (gui.Caller == nameBox)
                confirm();
            return true;
        case EGET_COMBO_BOX_CHANGED:
            showFolder(folder);
            return true;
        case EGET_MESSAGEBOX_YES:
            messageAnswered(true);
            return true;
        case EGET_MESSAGEBOX_NO:
        case EGET_MESSAGEBOX_CANCEL:
        case EGET_MESSAGEBOX_OK:
            messageAnswered(false);
            return true;
        default:
            return true;
        }
    }

private:
    void buildWindow()
    {
        core::recti area = centredIn(Parent->getAbsolutePosition(), Width, Height);
        window = Environment->addWindow(area, true, request.caption.c_str(), this, FileDialogWindowId);
        Environment->addStaticText(L"Folder:", core::recti(10, 30, 80, 48), false, false, window);
        folderText = Environment->addStaticText(L"", core::recti(80, 30, Width - 10, 48), false, false, window,
                                                FileDialogFolderTextId);
        list = Environment->addListBox(core::recti(10, 52, Width - 10, 250), window, FileDialogListId, true);
        Environment->addStaticText(L"File name:", core::recti(10, 262, 100, 280), false, false, window);
        nameBox = Environment->addEditBox(L"", core::recti(100, 258, Width - 10, 280), true, window,
                                          FileDialogNameBoxId);
        Environment->addStaticText(L"Files of type:", core::recti(10, 292, 100, 310), false, false, window);
        typeBox = Environment->addComboBox(core::recti(100, 288, Width - 10, 310), window, FileDialogTypeBoxId);
        for (const FileFilter& filter : request.filters)
            typeBox->addItem(filter.label.c_str());
        typeBox->setSelected(0);
        const wchar_t* confirmText = mode == DialogMode::Save ? L"Save" : L"Open";
        confirmButton = Environment->addButton(core::recti(Width - 200, 322, Width - 110, 350), window,
                                               FileDialogConfirmId, confirmText);
        cancelButton = Environment->addButton(core::recti(Width - 100, 322, Width - 10, 350), window,
                                              FileDialogCancelId, L"Cancel");
    }

    const std::string& pattern() const
    {
        s32 index = typeBox->getSelected();
        return request.filters[index >= 0 && index < static_cast<s32>(request.filters.size()) ? index : 0].pattern;
    }

    void showFolder(const std::string& path)
    {
        folder = path;
        entries = listFolder(folder, pattern());
        list->clear();
        for (const FolderEntry& entry : entries)
            list->addItem((displayText(entry.name) + (entry.isFolder ? L"/" : L"")).c_str());
        folderText->setText(shortened(displayText(folder)).c_str());
        pickedName.clear();
    }

    // A file line puts its name into the name box; its bytes are kept, so
    // a name that is not valid UTF-8 is chosen as it is on disk.
    void picked(s32 index)
    {
        if (index < 0 || index >= static_cast<s32>(entries.size()) || entries[index].isFolder)
            return;
        pickedName = entries[index].name;
        nameBox->setText(displayText(pickedName).c_str());
    }

    void activated(s32 index)
    {
        if (index < 0 || index >= static_cast<s32>(entries.size()))
            return;
        if (entries[index].isFolder)
            showFolder(resolvePath(folder, entries[index].name));
        else
            confirm();
    }

    std::string typedName() const
    {
        std::wstring text = nameBox->getText();
        if (!pickedName.empty() && text == displayText(pickedName))
            return pickedName;
        return utf8Bytes(text);
    }

    void confirm()
    {
        if (messageOpen)
            return;
        TypedNameOutcome outcome = judgeTypedName(mode, folder, typedName(), request.defaultExtension, request.refusal);
        switch (outcome.kind) {
        case TypedNameOutcome::Nothing: {
            s32 index = list->getSelected();
            if (index >= 0 && index < static_cast<s32>(entries.size()) && entries[index].isFolder)
                showFolder(resolvePath(folder, entries[index].name));
            break;
        }
        case TypedNameOutcome::EnterFolder:
            showFolder(outcome.path);
            nameBox->setText(L"");
            break;
        case TypedNameOutcome::Choose:
            end(true, outcome.path);
            break;
        case TypedNameOutcome::AskReplace:
            replacing = outcome.path;
            showMessage(outcome.message, EMBF_YES | EMBF_NO);
            break;
        case TypedNameOutcome::Refuse:
            showMessage(outcome.message, EMBF_OK);
            break;
        }
    }

    void showMessage(const std::wstring& text, s32 buttons)
    {
        messageOpen = true;
        Environment->addMessageBox(request.caption.c_str(), text.c_str(), true, buttons, this, FileDialogMessageId);
    }

    void messageAnswered(bool yes)
    {
        if (!window) {
            QuestionAnswered callback = std::move(answered);
            answered = nullptr;
            grab();
            leaveGui();
            if (callback)
                callback(yes);
            drop();
            return;
        }
        messageOpen = false;
        std::string path = std::move(replacing);
        replacing.clear();
        if (yes && !path.empty()) {
            end(true, path);
            return;
        }
        Environment->setFocus(nameBox);
    }

    // The dialog is gone before the caller hears of the choice, so the
    // caller may open the next dialog at once. Nothing here may touch this
    // object after the call.
    void end(bool confirmed, const std::string& path)
    {
        FileChosen callback = std::move(chosen);
        chosen = nullptr;
        if (owner)
            owner->folderLeft = folder;
        grab();
        leaveGui();
        if (confirmed && callback)
            callback(path);
        drop();
    }

    void leaveGui()
    {
        // The engine would keep sending keys and clicks to a control that is
        // gone. The dialog's modal screen keeps the focus among its children
        // as long as the window is in it, even once all is out of the GUI:
        // the window leaves it first. What is taken apart stays alive until
        // the panel is let go, as a control may still be on the call stack.
        for (IGUIElement* child : Children)
            keep(child);
        IGUIElement* focus = Environment->getFocus();
        bool ours = false;
        for (IGUIElement* e = focus; e; e = e->getParent())
            ours = ours || e == this;
        if (window) {
            keep(window);
            window->remove();
        }
        if (ours)
            Environment->removeFocus(focus);
        if (Parent)
            remove();
    }

    void keep(IGUIElement* element)
    {
        element->grab();
        kept.push_back(element);
    }

    GuiFileDialog* owner;
    DialogMode mode = DialogMode::Open;
    FileDialogRequest request;
    FileChosen chosen;
    QuestionAnswered answered;
    std::string folder;
    std::vector<FolderEntry> entries;
    std::string pickedName;     // bytes of the file line last picked
    std::string replacing;      // the existing file the question is about
    bool messageOpen = false;

    IGUIWindow* window = nullptr;
    IGUIStaticText* folderText = nullptr;
    IGUIListBox* list = nullptr;
    IGUIEditBox* nameBox = nullptr;
    IGUIComboBox* typeBox = nullptr;
    IGUIButton* confirmButton = nullptr;
    IGUIButton* cancelButton = nullptr;
    std::vector<IGUIElement*> kept;

public:
    ~Panel() override
    {
        for (IGUIElement* element : kept)
            element->drop();
    }
};

GuiFileDialog::GuiFileDialog(IGUIEnvironment* gui) : gui(gui) {}

GuiFileDialog::~GuiFileDialog()
{
    forgetPanel();
    for (Panel* old : retired)
        old->drop();
}

void GuiFileDialog::forgetPanel()
{
    if (!panel)
        return;
    panel->close();
    // The panel that just ended may still be on the call stack (its message
    // box removes itself after telling us the answer), so a panel is only
    // let go a few dialogs later.
    retired.push_back(panel);
    panel = nullptr;
    while (retired.size() > KeptPanels) {
        retired.front()->drop();
        retired.erase(retired.begin());
    }
}

bool GuiFileDialog::isOpen() const
{
    return panel && panel->waiting();
}

void GuiFileDialog::show(DialogMode mode, const FileDialogRequest& request, FileChosen chosen)
{
    if (isOpen() || !gui)
        return;
    forgetPanel();
    panel = new Panel(this, gui);
    panel->showDialog(mode, request, std::move(chosen));
}

void GuiFileDialog::openFile(const FileDialogRequest& request, FileChosen chosen)
{
    show(DialogMode::Open, request, std::move(chosen));
}

void GuiFileDialog::saveFile(const FileDialogRequest& request, FileChosen chosen)
{
    show(DialogMode::Save, request, std::move(chosen));
}

void GuiFileDialog::askYesNo(const std::wstring& caption, const std::wstring& text, QuestionAnswered answered)
{
    if (isOpen() || !gui)
        return;
    forgetPanel();
    panel = new Panel(this, gui);
    panel->showQuestion(caption, text, std::move(answered));
}

}  // namespace tolvar
