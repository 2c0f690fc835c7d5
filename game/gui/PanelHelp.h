#pragma once
// The help screen: a list of twelve toys; choosing one plays its small
// demonstration level behind the menu, where the player handles the balls
// as in a level of the game (no points, and it never ends by itself).
// Back or Escape returns to the main menu and ends the demonstration.
#include <string>
#include "PanelInterface.h"
#include "Types.h"

enum HelpId { HelpBackId = 1901, HelpListId = 1902 };

// The toys the list offers, in its order; the names are the same in every language.
const int HelpToyCount = 12;
extern const char* const HelpToys[HelpToyCount];

// "Data/Levels/level_help_<toy>.xml".
std::string demonstrationFile(const char* toy);

// Ends the level that runs and starts a demonstration level in its place,
// as the help screen's list does: no points, no end check, the camera where
// it is, the mouse reaching the level. False when the level could not be
// loaded (or holds no collector): then no level runs.
bool startDemonstration(const std::string& file);

class PanelHelp final : public PanelInterface {
public:
    PanelHelp() : PanelInterface(PanelHelpId) {}

    void show();
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32, irr::u32) override {}

    irr::gui::IGUIButton* backButton = nullptr;
    irr::gui::IGUIListBox* toyList = nullptr;
    // The item whose demonstration runs, -1 for none.
    irr::s32 playing = -1;

private:
    void playDemonstration(irr::s32 item);
};
