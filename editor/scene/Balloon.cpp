/*
 * Keeps a hint balloon's settings and edits them through a panel of number boxes, a type combo, a
 * world-to-screen check box and a text box. create copies the level file's balloon and save writes
 * it back as one element. The panel follows the SceneItem order: createPanel builds the controls,
 * refreshPanel fills them from the fields, onGuiEvent writes each accepted edit straight into the
 * fields, and removePanel drops them. refreshPanel and onGuiEvent do nothing until createPanel has
 * run with a GUI environment present.
 */
#include "editor/scene/Balloon.h"

#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "editor/scene/ItemPanel.h"
#include "format/LevelLimits.h"

using namespace irr;
namespace names = tolvar::level_names;

namespace editor {

namespace {

// Ids given to the controls; onGuiEvent tells events apart by comparing the caller with the stored
// control pointers, not by these ids.
enum {
    StartBoxId = 3201, DurationBoxId = 3202, TextBoxId = 3203, XBoxId = 3204, YBoxId = 3205,
    WorldToScreenId = 3206, TypeBoxId = 3207
};
// The combo lists tips first.
const s32 TipsLine = 0, TutorialLine = 1;
// Both position boxes accept -Limit..Limit, the same bound on either axis.
const float Limit = tolvar::MaxLevelCoordinate;

}  // namespace

// A null item, or one holding another alternative, keeps the defaults and still succeeds; a
// balloon is never refused.
bool Balloon::create(const tolvar::LevelSceneItem* item, std::string&)
{
    if (const auto* b = item ? std::get_if<tolvar::LevelBalloon>(item) : nullptr) {
        start = b->start;
        duration = b->duration;
        x = b->x;
        y = b->y;
        w2s = b->worldToScreen ? 1 : 0;
        text = b->text;
        kind = b->kind;
    }
    return true;
}

void Balloon::save(TiXmlNode* parent) const
{
    TiXmlElement e(names::Balloon);
    e.SetAttribute(names::Start, start);
    e.SetAttribute(names::Duration, duration);
    // Coordinates are written with two decimals, as the panel shows them; start and duration stay
    // whole seconds.
    e.SetAttribute(names::X, formatFixed(x, 2));
    e.SetAttribute(names::Y, formatFixed(y, 2));
    e.SetAttribute(names::WorldToScreen, w2s);
    e.SetAttribute(names::Text, text);
    const char* word = tolvar::BalloonWords.wordOf(kind);
    // A kind with no word in the table is saved as a tips balloon.
    e.SetAttribute(names::Type, word ? word : tolvar::BalloonWords.wordOf(tolvar::BalloonTips));
    parent->InsertEndChild(e);
}

void Balloon::createPanel(gui::IGUIElement* window)
{
    if (panelShown || !guiEnvironment)
        return;
    startText = addLabel(window, L"Start (s)", core::recti(10, 190, 100, 210));
    startBox = addNumberBox(window, core::recti(10, 200, 50, 220), StartBoxId, names::Start);
    durationText = addLabel(window, L"Duration (s)", core::recti(70, 190, 160, 210));
    durationBox = addNumberBox(window, core::recti(70, 200, 110, 220), DurationBoxId, names::Duration);
    typeText = addLabel(window, L"Type", core::recti(130, 190, 220, 210));
    // Lines are added in TipsLine, TutorialLine order; refreshPanel and onGuiEvent map kinds to
    // lines by those indexes.
    typeBox = guiEnvironment->addComboBox(core::recti(130, 200, 200, 220), window, TypeBoxId);
    typeBox->addItem(L"Tips");
    typeBox->addItem(L"Tutorial");
    positionText = addLabel(window, L"Position (x,y)", core::recti(10, 230, 100, 250));
    xBox = addNumberBox(window, core::recti(10, 240, 50, 260), XBoxId, names::X);
    yBox = addNumberBox(window, core::recti(60, 240, 100, 260), YBoxId, names::Y);
    worldToScreenBox = guiEnvironment->addCheckBox(false, core::recti(10, 270, 100, 290), window, WorldToScreenId,
                                                   L"World to screen");
    textText = addLabel(window, L"Text", core::recti(10, 300, 100, 320));
    textBox = guiEnvironment->addEditBox(L"", core::recti(10, 310, 285, 330), true, window, TextBoxId);
    // Caps typing at the same limit onGuiEvent cuts the stored text to.
    textBox->setMax(tolvar::MaxBalloonTextBytes);
    panelShown = true;
}

void Balloon::refreshPanel()
{
    if (!panelShown)
        return;
    // showKept also clears a refused mark, so a box left red by a rejected entry shows the kept
    // value plainly again.
    showKept(startBox, formatIntegerW(start));
    showKept(durationBox, formatIntegerW(duration));
    // Any kind other than BalloonTutorial selects the tips line.
    typeBox->setSelected(kind == tolvar::BalloonTutorial ? TutorialLine : TipsLine);
    showKept(xBox, formatFixedW(x, 2));
    showKept(yBox, formatFixedW(y, 2));
    worldToScreenBox->setChecked(w2s != 0);
    // The game shows each byte as one character; so does the box.
    textBox->setText(widenText(text.c_str()).c_str());
}

void Balloon::removePanel()
{
    removeControl(startText);
    removeControl(startBox);
    removeControl(durationText);
    removeControl(durationBox);
    removeControl(typeText);
    removeControl(typeBox);
    removeControl(positionText);
    removeControl(xBox);
    removeControl(yBox);
    removeControl(worldToScreenBox);
    removeControl(textText);
    removeControl(textBox);
    panelShown = false;
}

void Balloon::onGuiEvent(const SEvent& event)
{
    if (event.EventType != EET_GUI_EVENT || !panelShown)
        return;
    const gui::IGUIElement* caller = event.GUIEvent.Caller;
    if (isTextChange(event, startBox)) {
        // A refused entry paints the box red and leaves start as it was; a value above
        // MaxBalloonSeconds, for example, keeps the previous start.
        takeTypedInteger(startBox, 0, tolvar::MaxBalloonSeconds, start);
    } else if (isTextChange(event, durationBox)) {
        takeTypedInteger(durationBox, 0, tolvar::MaxBalloonSeconds, duration);
    } else if (isTextChange(event, xBox)) {
        takeTypedDecimal(xBox, -Limit, Limit, x);
    } else if (isTextChange(event, yBox)) {
        takeTypedDecimal(yBox, -Limit, Limit, y);
    } else if (isTextChange(event, textBox)) {
        const wchar_t* typed = textBox->getText();
        // Narrowed, then cut to MaxBalloonTextBytes, so the stored text stays bounded whatever the
        // box returns.
        text = narrowText(typed).substr(0, tolvar::MaxBalloonTextBytes);
        // Recomputed over the whole text on each change: set when any character lies outside
        // 0..255, the range one file byte holds, and reset once none does.
        textLostCharacters = false;
        for (const wchar_t* c = typed; c && *c; ++c)
            textLostCharacters = textLostCharacters || *c < 0 || *c > 255;
    } else if (caller == typeBox && event.GUIEvent.EventType == gui::EGET_COMBO_BOX_CHANGED) {
        kind = typeBox->getSelected() == TutorialLine ? tolvar::BalloonTutorial : tolvar::BalloonTips;
    } else if (caller == worldToScreenBox && event.GUIEvent.EventType == gui::EGET_CHECKBOX_CHANGED) {
        w2s = worldToScreenBox->isChecked() ? 1 : 0;
    }
}

}  // namespace editor
