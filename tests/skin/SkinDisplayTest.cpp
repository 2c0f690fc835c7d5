// The skin in a real OpenGL window: a menu screen and a window holding every
// skinned control, each drawn plain and with the Quendle skin. The pictures
// are kept in tests/screenshots/ for review.
#include "extensions/GuiSkinSystem.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

using namespace irr;

namespace {

const u32 W = 800, H = 600;

struct Screenshot
{
    std::vector<u8> rgba; // top row first
    video::SColor at(u32 x, u32 y) const
    {
        const u8* p = &rgba[(y * W + x) * 4];
        return video::SColor(255, p[0], p[1], p[2]);
    }
};

// One frame of the GUI, read back before the frame ends (the driver's own
// screenshot is black on the software rasteriser). Kept when `file` is named.
Screenshot drawFrame(IrrlichtDevice* device, video::SColor clear, const char* file)
{
    video::IVideoDriver* driver = device->getVideoDriver();
    Screenshot shot;
    shot.rgba.resize(W * H * 4);
    for (int frame = 0; frame < 3; ++frame)
    {
        device->run();
        driver->beginScene(true, true, clear);
        device->getGUIEnvironment()->drawAll();
        if (frame == 2)
        {
            std::vector<u8> raw(W * H * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
            for (u32 y = 0; y < H; ++y)
                std::copy(&raw[(H - 1 - y) * W * 4], &raw[(H - y) * W * 4], &shot.rgba[y * W * 4]);
        }
        driver->endScene();
    }
    video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(W, H));
    for (u32 y = 0; y < H; ++y)
        for (u32 x = 0; x < W; ++x)
            image->setPixel(x, y, shot.at(x, y));
    if (file)
        driver->writeImageToFile(image, (core::stringc("tests/screenshots/") + file).c_str());
    image->drop();
    return shot;
}

double differingShare(const Screenshot& a, const Screenshot& b)
{
    u32 differing = 0;
    for (u32 i = 0; i < W * H; ++i)
    {
        const u8* p = &a.rgba[i * 4];
        const u8* q = &b.rgba[i * 4];
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24)
            ++differing;
    }
    return (double)differing / (W * H);
}

// A menu screen laid out like the game's main menu: a caption in the menu
// font over a column of buttons.
void buildMenu(gui::IGUIEnvironment* env, gui::IGUIElement* root)
{
    gui::IGUIStaticText* caption =
        env->addStaticText(L"Tolvarium", core::rect<s32>(250, 70, 550, 130), false, false, root);
    caption->setOverrideFont(env->getFont("Data/Texture/myfont.xml"));
    caption->setOverrideColor(video::SColor(255, 255, 214, 64));
    caption->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
    const wchar_t* labels[] = {L"Play", L"My levels", L"Help", L"Options", L"Quit"};
    for (int i = 0; i < 5; ++i)
        env->addButton(core::rect<s32>(325, 170 + i * 60, 475, 212 + i * 60), root, 100 + i, labels[i]);
}

// A window with one of each control the skin draws from images.
gui::IGUIWindow* buildWindow(gui::IGUIEnvironment* env, gui::IGUIElement* root)
{
    gui::IGUIWindow* window = env->addWindow(core::rect<s32>(60, 40, 740, 560), false, L"Toy box", root);
    env->addButton(core::rect<s32>(20, 50, 170, 92), window, 1, L"Start");
    gui::IGUIButton* pressed = env->addButton(core::rect<s32>(190, 50, 340, 92), window, 2, L"Pressed");
    pressed->setIsPushButton(true);
    pressed->setPressed(true);
    env->addEditBox(L"Zażółć gęślą jaźń", core::rect<s32>(360, 55, 660, 85), true, window);
    env->addCheckBox(true, core::rect<s32>(20, 110, 220, 135), window, 3, L"Music on");
    gui::IGUICheckBox* disabled = env->addCheckBox(true, core::rect<s32>(240, 110, 440, 135), window, 4, L"Grüße");
    disabled->setEnabled(false);
    gui::IGUIComboBox* combo = env->addComboBox(core::rect<s32>(460, 110, 660, 134), window, 5);
    combo->addItem(L"Français");
    combo->addItem(L"Polski");
    gui::IGUITabControl* tabs = env->addTabControl(core::rect<s32>(20, 160, 660, 330), window, true, true, 6);
    gui::IGUITab* first = tabs->addTab(L"Toys");
    tabs->addTab(L"Balls");
    tabs->addTab(L"Œuvres «…»");
    env->addStaticText(L"Ça roule, où? Äpfel, Ćma, Łódź, Źdźbło — «déjà vu»", core::rect<s32>(20, 20, 600, 50),
                       false, false, first);
    gui::IGUIListBox* list = env->addListBox(core::rect<s32>(20, 350, 320, 500), window, 7, true);
    list->addItem(L"Funnel");
    list->addItem(L"Distributor");
    list->addItem(L"Collector");
    list->setSelected(1);
    env->addStaticText(L"Sunken text pane", core::rect<s32>(340, 350, 660, 390), true, false, window);
    return window;
}

TEST(SkinDisplay, QuendleChangesTheLookOfEveryScreen)
{
    IrrlichtDevice* device = createDevice(video::EDT_OPENGL, core::dimension2du(W, H), 32);
    ASSERT_NE(nullptr, device) << "no OpenGL window (is DISPLAY set?)";
    device->getLogger()->setLogLevel(ELL_WARNING);
    gui::IGUIEnvironment* env = device->getGUIEnvironment();
    const video::SColor sky(255, 150, 200, 240);

    // Two plain full-screen containers, one per screen; the root keeps them.
    const core::rect<s32> full(0, 0, W, H);
    gui::IGUIElement* menu = new gui::IGUIElement(gui::EGUIET_ELEMENT, env, env->getRootGUIElement(), -1, full);
    menu->drop();
    buildMenu(env, menu);
    gui::IGUIElement* windowScreen =
        new gui::IGUIElement(gui::EGUIET_ELEMENT, env, env->getRootGUIElement(), -1, full);
    windowScreen->drop();
    gui::IGUIWindow* window = buildWindow(env, windowScreen);

    auto show = [&](gui::IGUIElement* screen) {
        menu->setVisible(screen == menu);
        windowScreen->setVisible(screen == windowScreen);
    };
    show(menu);
    const Screenshot plainMenu = drawFrame(device, sky, "skin_menu_plain.png");
    show(windowScreen);
    const Screenshot plainWindow = drawFrame(device, sky, "skin_window_plain.png");

    GuiSkinSystem skins(device, "Data/Gui/");
    ASSERT_TRUE(skins.applySkin());
    show(menu);
    const Screenshot menuShot = drawFrame(device, sky, "skin_menu_quendle.png");
    show(windowScreen);
    const Screenshot windowShot = drawFrame(device, sky, "skin_window_quendle.png");
    // The client area lies inside the frame (borders 8, title bar 30) and
    // stays there however many frames are drawn.
    const core::rect<s32> client(8, 30, 672, 512);
    EXPECT_EQ(client, window->getClientRect());
    drawFrame(device, sky, nullptr);
    EXPECT_EQ(client, window->getClientRect()) << "a window's client area must not drift between frames";

    EXPECT_GT(differingShare(plainMenu, menuShot), 0.03);
    EXPECT_GT(differingShare(plainWindow, windowShot), 0.10);

    // Button faces are the yellow plastic as painted, not tinted grey.
    const video::SColor button = menuShot.at(340, 200);
    EXPECT_GT(button.getRed(), 220u);
    EXPECT_GT(button.getGreen(), 150u);
    EXPECT_LT(button.getBlue(), 140u);
    // The window's title band is red lacquer; its body is cream.
    const video::SColor title = windowShot.at(400, 50);
    EXPECT_GT(title.getRed(), 150u);
    EXPECT_LT(title.getGreen(), 110u);
    const video::SColor body = windowShot.at(700, 520);
    EXPECT_GT(body.getRed() + body.getGreen() + body.getBlue(), 700u);

    device->drop();
}

} // namespace
