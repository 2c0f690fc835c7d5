/*
 * Shows a level's result over the scene: a sound and a centred 512 x 512 picture, both chosen by
 * mode. It then waits for a click or key press to end the level and return to the user levels
 * (mode 1) or the catalogue choice.
 */
#include "PanelLevelComplete.h"

#include "GuiManager.h"
#include "PanelKit.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "sound/SoundManager.h"
#include "game/Types.h"
#include "level/UserProgress.h"

using namespace irr;

namespace {

// Loaded on the first result that needs it, then replayed.
void playOnce(s32& id, const char* path)
{
    if (!soundManager)
        return;
    // A failed load leaves -1, so the next result tries loading again.
    if (id == -1 && !soundManager->loadSound(path, id))
        id = -1;
    if (id != -1)
        soundManager->playSound(id);
}

const char* pictureOf(s32 mode)
{
    switch (mode) {
    case ResultWon:
        return "Data/Texture/levelcomplete.png";
    case ResultFailed:
        return "Data/Texture/levelfailed.png";
    case ResultGameComplete:
        return "Data/Texture/gamecomplete.png";
    default:
        // An unknown mode shows no picture and plays no sound.
        return nullptr;
    }
}

}  // namespace

void PanelLevelComplete::show(s32 mode)
{
    if (mode == ResultFailed)
        playOnce(failSound, "Data/Sound/level_loose.ogg");
    else if (mode == ResultWon || mode == ResultGameComplete)
        playOnce(winSound, "Data/Sound/level_win.ogg");
    if (const char* picture = pictureOf(mode)) {
        core::dimension2di screen = screenSize();
        image = addPicture(picture, core::position2di((screen.Width - 512) / 2, (screen.Height - 512) / 2));
    }
    shownTime = timer ? timer->getTime() : 0;
}

void PanelLevelComplete::hide() { removeElement(image); }

void PanelLevelComplete::onEvent(const SEvent& event)
{
    if (!isLeftPress(event) && !isKeyPress(event))
        return;
    // A press 2999 ms after showing is ignored, while one at 3001 ms ends the level. Without a
    // timer no press is ever accepted.
    if (!timer || timer->getTime() - shownTime <= ResultInputDelayMs)
        return;
    if (levelManager)
        levelManager->destroyLevel();
    bool userLevel = userProgress && userProgress->mode == 1;
    guiManager->setPanel(userLevel ? PanelUserLevelsId : PanelLevelChoiceId);
}
