#pragma once
// The options window: a small window of its own, drawn with the engine's
// GUI before the game's device exists. It knows nothing of the game's
// settings; it shows the controls it is given and hands them back as the
// player left them.
#include <string>
#include <vector>

namespace tolvar {

struct OptionsSlider {
    int minimum = 0;
    int maximum = 0;
    int position = 0;

    // A position outside the range shows at the nearer end.
    void set(int low, int high, int pos);
};

struct OptionsList {
    std::vector<std::wstring> items;
    int selected = -1;  // -1: nothing selected
};

struct OptionsControls {
    OptionsList videoDriver;
    OptionsList language;
    OptionsList resolution;
    bool fullscreen = false;
    OptionsSlider graphicsDetail;
    OptionsSlider musicVolume;
    OptionsSlider soundVolume;
};

// Runs the window until the player decides. True after "Start game" or
// Enter, with the player's choices in controls; false after "Cancel",
// Escape, the close box, or when no window can be made.
bool runOptionsWindow(OptionsControls& controls);

}  // namespace tolvar
