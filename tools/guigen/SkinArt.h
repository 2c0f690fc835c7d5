#pragma once
// The Quendle skin's images: glossy plastic buttons, a lacquered wooden
// window frame with a red title band, white panes, tabs, a check box and a
// brushed-metal combo box. Each keeps its stretched rows and columns uniform
// along the stretch so the nine-slice drawing shows no seams.
#include "Canvas.h"

Canvas makeButton(bool pressed);
Canvas makeWindow();
Canvas makeSunkenPane();
Canvas makeTabBody();
Canvas makeTabButton();
Canvas makeCheckBox();
Canvas makeComboBox();
