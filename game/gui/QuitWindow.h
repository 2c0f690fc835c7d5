#pragma once
// The question "quit the game?" with yes and no, opened from the main menu
// and from the pause menu. It keeps a reference of its own to the window,
// so the window's close button, which removes the window behind the
// panel's back, leaves nothing dangling: the window then only counts as
// closed.
#include <irrlicht.h>

// The question's room inside the window, from left to right.
const irr::s32 QuestionLeft = 20;
const irr::s32 QuestionRight = 418;

class QuitWindow {
public:
    QuitWindow(irr::s32 yesId, irr::s32 noId) : yesId(yesId), noId(noId) {}
    ~QuitWindow();
    QuitWindow(const QuitWindow&) = delete;
    QuitWindow& operator=(const QuitWindow&) = delete;

    void open();
    void close();
    bool isOpen() const;
    // Acts on a click of its buttons (yes closes the device, no closes the
    // window); false for every other event.
    bool onEvent(const irr::SEvent& event);

    irr::gui::IGUIWindow* window = nullptr;

private:
    irr::s32 yesId;
    irr::s32 noId;
};
