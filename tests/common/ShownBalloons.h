#pragma once
// The texts of the hint balloons on screen, in the balloon manager's order.
#include <string>
#include <vector>
#include "gui/BalloonManager.h"

inline std::vector<std::wstring> shownBalloonTexts()
{
    std::vector<std::wstring> texts;
    if (!balloonManager)
        return texts;
    for (const HintBalloon* b : balloonManager->balloons)
        if (b->shown)
            texts.push_back(b->text);
    return texts;
}
