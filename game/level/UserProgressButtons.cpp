/*
 * Builds the chest buttons of the two level choice panels. ChestRow places 64-pixel buttons left
 * to right from an origin that centres an 800 x 600 area on the screen, 72 pixels apart, and opens
 * a new row below once x passes 750. Each button's GUI id is 5000 plus the catalogue level id or
 * the user level index. Both panel builders return without adding buttons when the video driver or
 * GUI environment is missing.
 */
#include "level/UserProgress.h"

#include "extensions/EngineHandles.h"
#include "format/ImageFile.h"

namespace {

const irr::s32 ChestIdBase = 5000;
const irr::s32 ChestSize = 64;
const irr::s32 ChestStep = 72;
const irr::s32 RowEnd = 750;

// Lays chests out eleven to a row on the centred 800 x 600 layout.
class ChestRow {
public:
    explicit ChestRow(irr::s32 top)
    {
        irr::core::dimension2du screen = videoDriver->getScreenSize();
        // A 1024 x 768 screen gives the origin (112, 84); a screen smaller than 800 x 600 gives a
        // negative origin.
        origin = irr::core::position2di((static_cast<irr::s32>(screen.Width) - 800) / 2,
                                        (static_cast<irr::s32>(screen.Height) - 600) / 2);
        y = top;
    }

    void add(irr::s32 id, const char* image, std::vector<irr::gui::IGUIButton*>& buttons)
    {
        irr::core::recti rect(origin.X + x, origin.Y + y, origin.X + x + ChestSize, origin.Y + y + ChestSize);
        // Ids come from a file: wrap instead of overflowing.
        irr::s32 guiId = static_cast<irr::s32>(static_cast<irr::u32>(ChestIdBase) + static_cast<irr::u32>(id));
        irr::gui::IGUIButton* button = guiEnvironment->addButton(rect, nullptr, guiId);
        button->setDrawBorder(false);
        button->setImage(tolvar::loadCheckedTexture(device, image));
        button->setUseAlphaChannel(true);
        buttons.push_back(button);
        x += ChestStep;
        // After the eleventh chest, at x = 720, x becomes 792, which passes 750, so the row wraps.
        if (x > RowEnd) {
            x = 0;
            y += ChestStep;
        }
    }

private:
    irr::core::position2di origin;
    irr::s32 x = 0;
    irr::s32 y = 0;
};

}  // namespace

void UserProgress::createLevelButtons(std::vector<irr::gui::IGUIButton*>& buttons) const
{
    if (!videoDriver || !guiEnvironment)
        return;
    ChestRow row(250);
    for (const LevelEntry& entry : levels) {
        // A completed level shows the full chest even when it is also available.
        const char* image = isCompleted(entry.id)   ? "Data/Texture/chestfull.png"
                            : isAvailable(entry.id) ? "Data/Texture/chestaval.png"
                                                    : "Data/Texture/chestnone.png";
        row.add(entry.id, image, buttons);
    }
}

void UserProgress::createUserLevelButtons(std::vector<irr::gui::IGUIButton*>& buttons) const
{
    if (!videoDriver || !guiEnvironment)
        return;
    ChestRow row(280);
    // Every user level gets the available chest, since none is tracked as completed.
    irr::s32 count = static_cast<irr::s32>(userLevelFiles().size());
    for (irr::s32 n = 0; n < count; ++n)
        row.add(n, "Data/Texture/chestaval.png", buttons);
}
