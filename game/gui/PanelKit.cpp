/*
 * Builds the GUI pieces the panels share, using the global GUI environment, video driver and
 * current language. Captions are read into fixed wide buffers, and buttons and pictures are added
 * at the root of the GUI. Message windows show a language text with an OK button. The input tests
 * only classify an event and never consume it, so a panel can try them one after another.
 */
#include "PanelKit.h"

#include <vector>
#include "app/Globals.h"
#include "text/Language.h"
#include "format/ImageFile.h"
#include "platform/NameText.h"

using namespace irr;

core::dimension2di screenSize()
{
    // Without a video driver the size is 800 x 600, the layout the panels are placed in, so the
    // centring arithmetic still has numbers.
    core::dimension2du size = videoDriver ? videoDriver->getScreenSize() : core::dimension2du(800, 600);
    return core::dimension2di(static_cast<s32>(size.Width), static_cast<s32>(size.Height));
}

void languageText(const char* key, wchar_t* out, s32 capacity)
{
    // With no room for even the terminator, `out` is left untouched.
    if (capacity <= 0)
        return;
    // Cleared first so the text is empty when there is no current language.
    out[0] = 0;
    if (currentLanguage)
        currentLanguage->getText(key, out, capacity);
}

gui::IGUIButton* addCaptionButton(const core::recti& rect, s32 id, const char* key, gui::IGUIElement* parent)
{
    wchar_t caption[CaptionSize];
    languageText(key, caption, CaptionSize);
    return guiEnvironment->addButton(rect, parent, id, caption, nullptr);
}

gui::IGUIWindow* showLanguageMessage(const char* key, s32 capacity)
{
    if (!guiEnvironment || capacity <= 0)
        return nullptr;
    std::vector<wchar_t> text(static_cast<size_t>(capacity));
    languageText(key, text.data(), capacity);
    return guiEnvironment->addMessageBox(L"", text.data(), true, gui::EMBF_OK, nullptr, -1);
}

std::wstring languageTextNaming(const char* key, const char* file, s32 capacity)
{
    if (capacity <= 0)
        return std::wstring();
    std::vector<wchar_t> text(static_cast<size_t>(capacity));
    languageText(key, text.data(), capacity);
    std::wstring message(text.data());
    const std::wstring token = L"{file}";
    // Only the first "{file}" is replaced. A null file puts in an empty name. Example: "Cannot
    // read {file}" with "a.mesh" becomes "Cannot read a.mesh".
    const size_t at = message.find(token);
    if (at != std::wstring::npos)
        message.replace(at, token.size(), tolvar::displayText(file ? file : ""));
    // The cut comes after the name is put in, so a long name can push off the end of the language
    // text. With capacity 384, at most 383 characters remain.
    if (message.size() > static_cast<size_t>(capacity - 1))
        message.resize(static_cast<size_t>(capacity - 1));
    return message;
}

gui::IGUIWindow* showLanguageMessageNaming(const char* key, const char* file, s32 capacity)
{
    if (!guiEnvironment || capacity <= 0)
        return nullptr;
    const std::wstring message = languageTextNaming(key, file, capacity);
    return guiEnvironment->addMessageBox(L"", message.c_str(), true, gui::EMBF_OK, nullptr, -1);
}

gui::IGUIWindow* showLevelRefusal(const std::string& mesh)
{
    // An empty mesh name means the level's own file was refused, not a mesh.
    return mesh.empty() ? showLanguageMessage("levelnotplayable")
                        : showLanguageMessageNaming("meshdamaged", mesh.c_str());
}

gui::IGUIButton* addIconButton(const core::recti& rect, s32 id, const char* texture)
{
    // The GUI environment is used here without a test, so it must exist before any icon button is
    // added.
    gui::IGUIButton* button = guiEnvironment->addButton(rect, nullptr, id, nullptr, nullptr);
    button->setDrawBorder(false);
    button->setImage(tolvar::loadCheckedTexture(device, texture));
    button->setUseAlphaChannel(true);
    return button;
}

gui::IGUIImage* addPicture(const char* texture, const core::position2di& topLeft)
{
    return guiEnvironment->addImage(tolvar::loadCheckedTexture(device, texture), topLeft, true, nullptr, -1);
}

bool isKeyPress(const SEvent& event)
{
    return event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.PressedDown;
}

bool isEscapePress(const SEvent& event) { return isKeyPress(event) && event.KeyInput.Key == KEY_ESCAPE; }

bool isLeftPress(const SEvent& event)
{
    return event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN;
}

bool isButtonClick(const SEvent& event, s32& id)
{
    if (event.EventType != EET_GUI_EVENT || event.GUIEvent.EventType != gui::EGET_BUTTON_CLICKED ||
        !event.GUIEvent.Caller)
        return false;
    // On a false result `id` keeps whatever value the caller gave it.
    id = event.GUIEvent.Caller->getID();
    return true;
}
