#pragma once
// The options dialog: fills its controls from the configuration and reads
// the player's choices back. The window itself is platform/OptionsWindow.
#include <vector>
#include "app/Config.h"
#include "platform/Desktop.h"
#include "platform/OptionsWindow.h"

// Engine driver types the dialog can offer, in list order.
const int VideoDriverDirect3D9 = 4;
const int VideoDriverOpenGL = 5;

struct OptionsDialogSetup {
    std::vector<int> videoDrivers;           // supported here, a subset of {4, 5}, in that order
    std::vector<tolvar::ScreenMode> modes;   // empty: no mode list
};

// What this machine offers: the drivers the engine supports and its screen modes.
OptionsDialogSetup currentOptionsDialogSetup();

void fillOptionsDialog(tolvar::OptionsControls& dialog, const Config& cfg, const OptionsDialogSetup& setup);
void readOptionsDialog(const tolvar::OptionsControls& dialog, Config& cfg, const OptionsDialogSetup& setup);

// Shows the dialog for the program-wide config. 0 after "Start game" (the
// choices are in config and, when it could be rewritten, in the file);
// -1 after Cancel or when the dialog cannot be shown.
int runOptionsDialog();
