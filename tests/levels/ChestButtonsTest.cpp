// The chest buttons of the level choice panels, under the null driver.
#include <gtest/gtest.h>
#include "common/TempFolder.h"
#include "level/UserProgress.h"
#include "extensions/EngineHandles.h"

namespace {

// Each test gets a fresh 1024x768 device on the null driver, registered through setEngineHandles;
// TearDown undoes SetUp in reverse order, clearing the handles before the device is dropped.
class ChestButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        dev = irr::createDevice(irr::video::EDT_NULL, irr::core::dimension2du(1024, 768));
        // A failed assertion here ends the test, and dev stays null, so TearDown skips the drop.
        ASSERT_NE(nullptr, dev);
        setEngineHandles(dev);
    }
    void TearDown() override
    {
        setEngineHandles(nullptr);
        if (dev)
            dev->drop();
    }
    irr::IrrlichtDevice* dev = nullptr;
};

}  // namespace

// Twelve catalogue entries give twelve buttons on an 800x600 layout centred in 1024x768, so left
// is 112 and top is 84; the first button spans (112, 334) to (176, 398), each next one sits 72
// pixels to the right, the eleventh starts at X 832, and the twelfth wraps to a second row 72
// pixels lower, at (112, 406).
TEST_F(ChestButtons, ElevenToARowOnTheCentredLayout)
{
    std::string catalogue = "<levels>";
    for (int i = 0; i < 12; ++i)
        catalogue += "<level id='" + std::to_string(i + 1) + "' filename='f' title='t'/>";
    UserProgress p(tolvar::quietLog());
    ASSERT_TRUE(p.readCatalogueText(catalogue + "</levels>"));
    std::vector<irr::gui::IGUIButton*> buttons;
    p.createLevelButtons(buttons);
    ASSERT_EQ(12u, buttons.size());
    const int left = (1024 - 800) / 2, top = (768 - 600) / 2;
    EXPECT_EQ(irr::core::recti(left, top + 250, left + 64, top + 314), buttons[0]->getRelativePosition());
    EXPECT_EQ(left + 720, buttons[10]->getRelativePosition().UpperLeftCorner.X);
    EXPECT_EQ(irr::core::position2di(left, top + 322), buttons[11]->getRelativePosition().UpperLeftCorner);
    // IDs count up from 5001 in catalogue order.
    EXPECT_EQ(5001, buttons[0]->getID());
    EXPECT_EQ(5012, buttons[11]->getID());
    // The buttons are removed from the GUI before TearDown drops the device.
    for (irr::gui::IGUIButton* b : buttons)
        b->remove();
}

// Two empty .xml files are enough for two buttons; their row starts at top+280 rather than
// top+250, so the second button's corner is at (184, 364).
TEST_F(ChestButtons, OnePerUserLevelFile)
{
    TempFolder dir;
    dir.write("a.xml", "");
    dir.write("b.xml", "");
    UserProgress p(tolvar::quietLog());
    p.userLevelFolder = dir.path;
    std::vector<irr::gui::IGUIButton*> buttons;
    p.createUserLevelButtons(buttons);
    ASSERT_EQ(2u, buttons.size());
    const int left = (1024 - 800) / 2, top = (768 - 600) / 2;
    EXPECT_EQ(irr::core::position2di(left + 72, top + 280), buttons[1]->getRelativePosition().UpperLeftCorner);
    EXPECT_EQ(5001, buttons[1]->getID());
    for (irr::gui::IGUIButton* b : buttons)
        b->remove();
}
