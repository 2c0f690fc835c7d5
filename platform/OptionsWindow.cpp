/*
 * Runs a modal options dialog in an Irrlicht OpenGL window of its own. runOptionsWindow creates
 * the device, centres it on the X screen and makes the skin opaque, then has OptionsLayout create
 * the controls from an OptionsControls. A loop redraws until OptionsReceiver records a button,
 * Enter or Escape, or until the device stops running. Only a confirmed outcome copies the
 * controls' state back through OptionsLayout::read. Positions are given in dialog units and turned
 * into pixels by unitsToX and unitsToY.
 */
#include "platform/OptionsWindow.h"

#include <X11/Xlib.h>
#include <irrlicht.h>

using namespace irr;

namespace tolvar {

// Clamps into [low, high]: set(0, 10, 15) stores position 10, and set(0, 10, -2) stores 0.
void OptionsSlider::set(int low, int high, int pos)
{
    minimum = low;
    maximum = high;
    position = pos < low ? low : (pos > high ? high : pos);
}

namespace {

// The layout is designed in dialog units of an 8-point system font.
const int WindowUnitsW = 245;
const int WindowUnitsH = 175;
const int ListHeightPx = 20;

// The receiver acts only on IdStartGame and IdCancel; the other IDs just name their controls.
enum ControlId {
    IdStartGame = 1, IdCancel = 2, IdLanguage = 1001, IdFullscreen = 1002, IdDetail = 1003,
    IdVideoDriver = 40003, IdResolution = 40005, IdSoundVolume = 40011, IdMusicVolume = 40013,
};

// Units become pixels at 1.5 across and 1.625 down, truncated: the 245 by 175 unit window is 367
// by 284 pixels.
int unitsToX(int u) { return u * 3 / 2; }
int unitsToY(int u) { return u * 13 / 8; }

// Each corner is converted on its own, so rectangles that share an edge in units share it in
// pixels; converting the width separately could open a one-pixel gap.
core::recti unitRect(int x, int y, int w, int h)
{
    return core::recti(unitsToX(x), unitsToY(y), unitsToX(x + w), unitsToY(y + h));
}

class OptionsReceiver : public IEventReceiver {
public:
    enum Outcome { Undecided, Confirmed, Cancelled };
    Outcome outcome = Undecided;
    gui::IGUIEnvironment* env = nullptr;

    bool OnEvent(const SEvent& event) override
    {
        if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED) {
            s32 id = event.GUIEvent.Caller->getID();
            if (id == IdStartGame)
                outcome = Confirmed;
            else if (id == IdCancel)
                outcome = Cancelled;
        }
        // Enter and Escape are consumed here only while no drop-down list has the focus; button
        // clicks are recorded but passed on.
        if (event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.PressedDown && !listIsOpen()) {
            if (event.KeyInput.Key == KEY_RETURN) {
                outcome = Confirmed;
                return true;
            }
            if (event.KeyInput.Key == KEY_ESCAPE) {
                outcome = Cancelled;
                return true;
            }
        }
        return false;
    }

private:
    // An open drop-down list has the focus; Enter and Escape then pick or close it.
    bool listIsOpen() const
    {
        gui::IGUIElement* focus = env ? env->getFocus() : nullptr;
        return focus && focus->getType() == gui::EGUIET_LIST_BOX;
    }
};

class OptionsLayout {
public:
    // fitText measures with the font the skin held when the layout was made.
    explicit OptionsLayout(gui::IGUIEnvironment* env) : env(env), font(env->getSkin()->getFont()) {}

    void build(const OptionsControls& c)
    {
        label(65, 34, 48, L"Graphics detail");
        label(20, 45, 12, L"low");
        label(78, 45, 22, L"normal");
        label(145, 45, 14, L"high");
        label(15, 80, 33, L"Language");
        label(15, 110, 38, L"Video driver");
        label(125, 110, 34, L"Resolution");
        label(15, 140, 44, L"Music volume");
        label(125, 140, 46, L"Sound volume");
        env->addButton(unitRect(185, 10, 50, 14), nullptr, IdStartGame, L"Start game");
        env->addButton(unitRect(185, 30, 50, 14), nullptr, IdCancel, L"Cancel");
        fullscreen = env->addCheckBox(c.fullscreen, fitText(unitRect(15, 15, 74, 8), L"Fullscreen window", 20),
                                      nullptr, IdFullscreen, L"Fullscreen window");
        detail = slider(unitRect(15, 55, 145, 15), IdDetail, c.graphicsDetail);
        musicVolume = slider(unitRect(15, 150, 90, 15), IdMusicVolume, c.musicVolume);
        soundVolume = slider(unitRect(125, 150, 90, 15), IdSoundVolume, c.soundVolume);
        // Made last, lowest first: an open list is drawn over everything below it.
        resolution = list(125, 120, IdResolution, c.resolution);
        videoDriver = list(15, 120, IdVideoDriver, c.videoDriver);
        language = list(15, 90, IdLanguage, c.language);
    }

    // Overwrites every position and selection in c; runOptionsWindow calls it only after a
    // confirmation, so a cancel hands the controls back as they were given.
    void read(OptionsControls& c) const
    {
        c.fullscreen = fullscreen->isChecked();
        c.graphicsDetail.position = detail->getPos();
        c.musicVolume.position = musicVolume->getPos();
        c.soundVolume.position = soundVolume->getPos();
        c.language.selected = language->getSelected();
        c.videoDriver.selected = videoDriver->getSelected();
        c.resolution.selected = resolution->getSelected();
    }

private:
    // Our font is wider than the one the unit sizes were made for; never clip a caption.
    core::recti fitText(core::recti r, const wchar_t* text, int extra) const
    {
        // Only grows the rectangle, to the right and down, keeping its upper-left corner: a
        // caption 100 px wide with extra 2 in a 72 px box gets 102 px.
        s32 width = static_cast<s32>(font->getDimension(text).Width) + extra;
        if (r.getWidth() < width)
            r.LowerRightCorner.X = r.UpperLeftCorner.X + width;
        s32 height = static_cast<s32>(font->getDimension(text).Height);
        if (r.getHeight() < height)
            r.LowerRightCorner.Y = r.UpperLeftCorner.Y + height;
        return r;
    }

    void label(int x, int y, int w, const wchar_t* text)
    {
        env->addStaticText(text, fitText(unitRect(x, y, w, 8), text, 2));
    }

    gui::IGUIScrollBar* slider(const core::recti& r, s32 id, const OptionsSlider& s)
    {
        gui::IGUIScrollBar* bar = env->addScrollBar(true, r, nullptr, id);
        bar->setMin(s.minimum);
        bar->setMax(s.maximum);
        bar->setSmallStep(1);
        // A range of 0..100 moves by 10 per page; a range under 10, such as 0..5, moves by 1.
        bar->setLargeStep(s.maximum - s.minimum >= 10 ? 10 : 1);
        bar->setPos(s.position);
        return bar;
    }

    gui::IGUIComboBox* list(int x, int y, s32 id, const OptionsList& l)
    {
        // The width is 90 units (135 pixels), but the height is a fixed 20 pixels rather than a
        // unit size.
        core::recti r(unitsToX(x), unitsToY(y), unitsToX(x + 90), unitsToY(y) + ListHeightPx);
        gui::IGUIComboBox* box = env->addComboBox(r, nullptr, id);
        for (const std::wstring& item : l.items)
            box->addItem(item.c_str());
        box->setSelected(l.selected);
        return box;
    }

    gui::IGUIEnvironment* env;
    gui::IGUIFont* font;
    gui::IGUICheckBox* fullscreen = nullptr;
    gui::IGUIScrollBar* detail = nullptr;
    gui::IGUIScrollBar* musicVolume = nullptr;
    gui::IGUIScrollBar* soundVolume = nullptr;
    gui::IGUIComboBox* language = nullptr;
    gui::IGUIComboBox* videoDriver = nullptr;
    gui::IGUIComboBox* resolution = nullptr;
};

void centreOnScreen(video::IVideoDriver* driver, const core::dimension2du& size)
{
    const video::SExposedVideoData& data = driver->getExposedVideoData();
    // Without an X display in the exposed data, the window stays where it opened.
    Display* display = static_cast<Display*>(data.OpenGLLinux.X11Display);
    if (!display)
        return;
    int screen = DefaultScreen(display);
    // When the window is larger than the screen this goes negative, and the move below clamps it
    // to 0.
    int x = (DisplayWidth(display, screen) - static_cast<int>(size.Width)) / 2;
    int y = (DisplayHeight(display, screen) - static_cast<int>(size.Height)) / 2;
    XMoveWindow(display, static_cast<Window>(data.OpenGLLinux.X11Window), x > 0 ? x : 0, y > 0 ? y : 0);
    // Sends the move request to the X server now, rather than when its queue next flushes.
    XFlush(display);
}

}  // namespace

bool runOptionsWindow(OptionsControls& controls)
{
    OptionsReceiver receiver;
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(unitsToX(WindowUnitsW), unitsToY(WindowUnitsH));
    params.Bits = 32;
    params.EventReceiver = &receiver;
    params.LoggingLevel = ELL_WARNING;
    IrrlichtDevice* dev = createDeviceEx(params);
    if (!dev)
        return false;
    dev->setWindowCaption(L"Tolvarium Options");
    video::IVideoDriver* driver = dev->getVideoDriver();
    gui::IGUIEnvironment* env = dev->getGUIEnvironment();
    // Set before any frame is drawn, so that listIsOpen can ask the environment for the focus.
    receiver.env = env;
    centreOnScreen(driver, params.WindowSize);

    // The default skin is translucent; an open list must hide what lies under it.
    gui::IGUISkin* skin = env->getSkin();
    for (s32 i = 0; i < gui::EGDC_COUNT; ++i) {
        video::SColor colour = skin->getColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i));
        colour.setAlpha(255);
        skin->setColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i), colour);
    }
    OptionsLayout layout(env);
    layout.build(controls);
    // Read after the alphas are raised, so the cleared background matches the opaque face of the
    // controls.
    video::SColor face = skin->getColor(gui::EGDC_3D_FACE);
    // dev->run() turns false when the window is closed, which ends the loop with the outcome still
    // Undecided; that counts as not confirmed.
    while (receiver.outcome == OptionsReceiver::Undecided && dev->run()) {
        driver->beginScene(true, true, face);
        env->drawAll();
        driver->endScene();
        dev->sleep(10);  // a dialog has nothing to animate
    }
    bool confirmed = receiver.outcome == OptionsReceiver::Confirmed;
    if (confirmed)
        layout.read(controls);
    // The extra run() after closeDevice lets the device handle the close before drop releases it.
    dev->closeDevice();
    dev->run();
    dev->drop();
    return confirmed;
}

}  // namespace tolvar
