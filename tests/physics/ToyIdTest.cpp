/*
 * Checks that toys take ids and names from one running count that starts at zero and survives a
 * level's destruction. Two levels of three toys each, with a ball in the middle of each level,
 * give ids 0 to 5 and leave the count at 6.
 */
#include <gtest/gtest.h>

#include "play/CameraController.h"
#include "app/Globals.h"
#include "play/GameLogic.h"
#include "level/LevelManager.h"
#include "ProbeToy.h"
#include "common/TestScene.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

bool ProbeToy::stepping = false;

// Alone in its program: the first toys made after start get 0, 1, 2, ...
TEST(ToyIds, StartAtZeroAndContinueAcrossLevels)
{
    TestScene scene;
    levelManager = new LevelManager();
    levelManager->init();
    for (int level = 0; level < 2; ++level) {
        for (int i = 0; i < 3; ++i) {
            Toy* toy = i == 1 ? static_cast<Toy*>(new Ball(levelToyContext())) : new ProbeToy(levelToyContext());
            // For example, level 1 with i = 2 expects id 1 * 3 + 2 = 5 and the name "5".
            EXPECT_EQ(level * 3 + i, toy->id);
            EXPECT_EQ(std::to_string(level * 3 + i), toy->name);
            gameLogic->toyManager->add(toy);
        }
        levelManager->destroyLevel();
    }
    EXPECT_EQ(6, nextToyId);
    delete levelManager;
    levelManager = nullptr;
}
