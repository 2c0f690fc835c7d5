#pragma once
// What the dialog tests share: a private folder to browse, and where the
// dialog's controls are on the screen.
#include <irrlicht.h>
#include <string>

struct DialogFolder {
    DialogFolder();
    ~DialogFolder();
    DialogFolder(const DialogFolder&) = delete;
    DialogFolder& operator=(const DialogFolder&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& text = "<level/>") const;
    void makeFolder(const std::string& name) const;

    std::string path;
};

// The centre of the element with that id, (-1, -1) when there is none.
irr::core::position2di centreOf(irr::gui::IGUIEnvironment* gui, irr::s32 id);
// The button with that text in the dialog's message box, or null.
irr::gui::IGUIElement* messageButton(irr::gui::IGUIEnvironment* gui, const wchar_t* text);
// The whole text of the dialog's message box, empty when none is shown.
std::wstring messageText(irr::gui::IGUIEnvironment* gui);
// The centre of a line of the dialog's list, (-1, -1) when it is not shown.
irr::core::position2di listLineCentre(irr::gui::IGUIEnvironment* gui, irr::s32 line);
// The line of the list that shows this text, -1 when none does.
irr::s32 listLineOf(irr::gui::IGUIEnvironment* gui, const std::wstring& text);
