/*
 * Gives the editor a small modal window for typing a level path, then hands the chosen path to a
 * stored callback. open builds the window and keeps the callback in pending. onEvent sends the OK
 * button and Enter in the box to confirm, and Cancel to close. For opening, confirm checks that a
 * file is there. For saving, it adds ".xml" if needed and asks before replacing an existing file;
 * that question's Yes comes back through onEvent and delivers overwritePath. Only one dialog
 * exists at a time, and each answer clears window, pathBox and pending.
 */
#include "editor/gui/PathDialog.h"

#include <sys/stat.h>
#include "editor/app/EditorGlobals.h"
#include "editor/level/TextBytes.h"

using namespace irr;

namespace editor {

namespace {

enum { OkId = 1191, CancelId = 1192, PathBoxId = 1193, OverwriteBoxId = 1194 };

// UTF-8 bytes of the typed text: the file system's names.
std::string utf8(const wchar_t* text)
{
    // Standard UTF-8, one to four bytes for each character; for instance é (0xE9) becomes 0xC3
    // 0xA9.
    std::string out;
    for (const wchar_t* p = text; p && *p; ++p) {
        const unsigned long c = static_cast<unsigned long>(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Opening needs a regular file, so a folder's name is refused; saving asks only whether anything
// exists at the path.
bool isRegularFile(const std::string& path)
{
    struct stat s;
    return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

bool exists(const std::string& path)
{
    struct stat s;
    return ::stat(path.c_str(), &s) == 0;
}

// Adds ".xml" only when the last name in the path has no dot. "levels/one" becomes
// "levels/one.xml", "levels/one.txt" stays as it is, and "my.dir/one" gets ".xml" because its dot
// comes before the slash.
std::string withExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".xml";
    return path;
}

}  // namespace

void PathDialogChooser::open(const wchar_t* title, bool save, PathChosen chosen)
{
    // While a dialog is open, a second request is ignored and its callback is never called.
    if (!guiEnvironment || window)
        return;
    saving = save;
    pending = std::move(chosen);
    // Modal, so the level behind the dialog gets no clicks until it closes.
    window = guiEnvironment->addWindow(core::recti(200, 205, 620, 325), true, title, nullptr, -1);
    guiEnvironment->addStaticText(L"File (*.xml):", core::recti(10, 30, 410, 50), false, false, window);
    pathBox = guiEnvironment->addEditBox(L"", core::recti(10, 50, 410, 72), true, window, PathBoxId);
    guiEnvironment->addButton(core::recti(200, 82, 300, 110), window, OkId, save ? L"Save" : L"Open");
    guiEnvironment->addButton(core::recti(310, 82, 410, 110), window, CancelId, L"Cancel");
    guiEnvironment->setFocus(pathBox);
}

void PathDialogChooser::close()
{
    if (window)
        window->remove();
    window = nullptr;
    pathBox = nullptr;
    pending = nullptr;
}

void PathDialogChooser::confirm()
{
    // An Enter or OK that arrives after the window has gone does nothing; an empty box leaves the
    // dialog open.
    if (!pathBox)
        return;
    std::string path = utf8(pathBox->getText());
    if (path.empty())
        return;
    if (!saving) {
        if (!isRegularFile(path)) {
            guiEnvironment->addMessageBox(L"Open level", L"There is no such file.", true, gui::EMBF_OK);
            return;
        }
    } else {
        path = withExtension(path);
        // The answer is held in overwritePath and arrives later as EGET_MESSAGEBOX_YES; until then
        // the dialog stays open.
        if (exists(path)) {
            overwritePath = path;
            guiEnvironment->addMessageBox(L"Save level", (displayText(path) + L" exists. Replace it?").c_str(),
                                          true, gui::EMBF_YES | gui::EMBF_NO, nullptr, OverwriteBoxId);
            return;
        }
    }
    // Copied first because close clears pending. After close, window is null, so the callback may
    // open a new dialog.
    PathChosen done = pending;
    close();
    if (done)
        done(path);
}

bool PathDialogChooser::onEvent(const SEvent& event)
{
    if (event.EventType != EET_GUI_EVENT || !event.GUIEvent.Caller)
        return false;
    const s32 id = event.GUIEvent.Caller->getID();
    switch (event.GUIEvent.EventType) {
    case gui::EGET_BUTTON_CLICKED:
        // The window check ignores clicks that come after the dialog has closed.
        if (id == OkId && window)
            confirm();
        else if (id == CancelId && window)
            close();
        else
            return false;
        return true;
    case gui::EGET_EDITBOX_ENTER:
        if (id != PathBoxId || !window)
            return false;
        confirm();
        return true;
    case gui::EGET_ELEMENT_CLOSED:
        if (event.GUIEvent.Caller != window)
            return false;
        // The window was closed by its own close button. The pointers are cleared so that a later
        // close does not remove it a second time, and false lets the GUI go on removing it.
        window = nullptr;
        pathBox = nullptr;
        pending = nullptr;
        return false;   // the window removes itself
    case gui::EGET_MESSAGEBOX_YES:
        if (id != OverwriteBoxId)
            return false;
        {
            PathChosen done = pending;
            // overwritePath already has the extension added, so the callback gets the name that
            // was asked about.
            const std::string path = overwritePath;
            close();
            if (done)
                done(path);
        }
        return true;
    case gui::EGET_MESSAGEBOX_NO:
        // No is taken but does nothing else: the dialog stays open with its text, so the author
        // can change the name.
        return id == OverwriteBoxId;
    default:
        return false;
    }
}

FileChooser* createDialogFileChooser() { return new PathDialogChooser(); }

}  // namespace editor
