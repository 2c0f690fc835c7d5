/*
 * Builds and answers the quit question window. open centres a fixed-size window and fills it with
 * the translated question and two buttons. close detaches the window if it is still attached and
 * drops the reference open took. onEvent acts only while the window is open.
 */
#include "QuitWindow.h"

#include "PanelKit.h"
#include "extensions/EngineHandles.h"

using namespace irr;

QuitWindow::~QuitWindow() { close(); }

void QuitWindow::open()
{
    // While the window is shown, a second open does nothing. Without a GUI environment, no window
    // can be made.
    if (isOpen() || !guiEnvironment)
        return;
    // A window removed by its own close button is still held here, and this releases it before a
    // new one is made.
    close();
    const s32 width = 438, height = 203;
    core::dimension2di screen = screenSize();
    // On an 800 by 600 screen, left = (800 - 438) / 2 = 181 and top = (600 - 203) / 2 = 198.
    s32 left = (screen.Width - width) / 2;
    s32 top = (screen.Height - height) / 2;
    window = guiEnvironment->addWindow(core::recti(left, top, left + width, top + height), true, L"", nullptr, -1);
    // The extra reference keeps the pointer valid after the engine removes the window. close drops
    // it again.
    window->grab();
    wchar_t question[CaptionSize];
    languageText("quitquestion", question, CaptionSize);
    gui::IGUIStaticText* text =
        guiEnvironment->addStaticText(question, core::recti(QuestionLeft, 60, QuestionRight, 105), false, false, window,
                                      -1, false);
    // Centred over the two buttons; the room reaches across the window so
    // that the longer translations fit on their one line.
    text->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
    addCaptionButton(core::recti(60, 140, 210, 182), yesId, "yes", window);
    addCaptionButton(core::recti(220, 140, 370, 182), noId, "no", window);
}

void QuitWindow::close()
{
    if (!window)
        return;
    if (window->getParent())
        window->remove();
    window->drop();
    window = nullptr;
}

bool QuitWindow::isOpen() const { return window && window->getParent(); }

bool QuitWindow::onEvent(const SEvent& event)
{
    s32 id = 0;
    if (!isButtonClick(event, id) || !isOpen())
        return false;
    if (id == yesId) {
        if (device)
            device->closeDevice();
        return true;
    }
    if (id == noId) {
        close();
        return true;
    }
    return false;
}
