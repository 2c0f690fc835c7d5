#pragma once
// Small pieces every panel builds with: captions from the language file,
// buttons, pictures, and the few kinds of input the panels react to.
#include <string>
#include <irrlicht.h>

const irr::s32 CaptionSize = 64;

irr::core::dimension2di screenSize();
// The text of `key` in the player's language; empty when there is none.
void languageText(const char* key, wchar_t* out, irr::s32 capacity);
// A button with the caption of a language key.
irr::gui::IGUIButton* addCaptionButton(const irr::core::recti& rect, irr::s32 id, const char* key,
                                       irr::gui::IGUIElement* parent = nullptr);
// A borderless button showing a picture with its alpha channel.
irr::gui::IGUIButton* addIconButton(const irr::core::recti& rect, irr::s32 id, const char* texture);
irr::gui::IGUIImage* addPicture(const char* texture, const irr::core::position2di& topLeft);
// The text of a language key in the GUI's message window, drawn with the
// skin, modal over whatever is on screen until its OK button closes it.
const irr::s32 MessageTextSize = 164;
irr::gui::IGUIWindow* showLanguageMessage(const char* key, irr::s32 capacity = MessageTextSize);
// The same for a text that names a file: the first "{file}" in the
// language text becomes `file`, its bytes shown as every name is shown
// (platform/NameText.h). The name is put in as it stands, never read as a
// format, so any name is safe to show.
const irr::s32 NamingMessageSize = 384;
irr::gui::IGUIWindow* showLanguageMessageNaming(const char* key, const char* file,
                                                irr::s32 capacity = NamingMessageSize);
// The text of `key` with its first "{file}" replaced by `file`, cut to
// capacity - 1 characters.
std::wstring languageTextNaming(const char* key, const char* file, irr::s32 capacity);
// Tells the player that the chosen level cannot be played: when a mesh file
// of the game is missing or damaged (`mesh`, else empty), names it and how
// to rebuild it; otherwise says the level's own file is no level.
irr::gui::IGUIWindow* showLevelRefusal(const std::string& mesh);

template <class Element>
void removeElement(Element*& element)
{
    if (element)
        element->remove();
    element = nullptr;
}

bool isKeyPress(const irr::SEvent& event);
bool isEscapePress(const irr::SEvent& event);
bool isLeftPress(const irr::SEvent& event);
// A button click; `id` is the clicked button's GUI id.
bool isButtonClick(const irr::SEvent& event, irr::s32& id);
