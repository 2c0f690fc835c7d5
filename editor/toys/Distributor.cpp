/*
 * Gives the distributor its ball count and colour. readSettings checks the count against
 * MaxBallsPerDistributor and maps the colour word to a code. The panel offers every count from 0
 * to that limit and the six colours, and a choice writes the setting back. save writes both as
 * attributes. Only a count out of range makes reading fail, with a reason.
 */
#include "editor/toys/Distributor.h"

#include "editor/app/EditorGlobals.h"
#include "format/LevelNames.h"
#include "editor/level/NumberFormat.h"

using namespace irr;

namespace editor {

namespace {

const wchar_t* const ColorItems[6] = {L"red", L"green", L"blue", L"yellow", L"black", L"white"};

}  // namespace

bool Distributor::readSettings(const TiXmlElement& e, std::string& why)
{
    using namespace tolvar::level_names;
    // A missing ball attribute keeps the default of 1.
    if (const char* ball = e.Attribute(BallCount)) {
        // The game leaves out a distributor whose count it cannot hold.
        if (!readIntegerWithin(ball, 0, MaxBallsPerDistributor, ballCount)) {
            why = "ball must be a count from 0 to " + std::to_string(MaxBallsPerDistributor);
            return false;
        }
    }
    if (const char* colour = e.Attribute(Type))
        ballColor = tolvar::colourCode(colour);
    return true;
}

void Distributor::createPanel(gui::IGUIElement* window)
{
    if (panelShown || !window)
        return;
    createPositionRow(window);
    ballCountLabel = addLabel(window, L"Ball count", core::recti(10, 70, 70, 90));
    // Every count the game accepts, each item's data its number.
    ballCountCombo = guiEnvironment->addComboBox(core::recti(55, 70, 95, 90), window, BallCountComboId);
    // With a limit of 3, the items are "0" to "3" with data 0 to 3, so index and count agree. Even
    // so, both the refresh and the choice go by the data.
    for (int n = 0; n <= MaxBallsPerDistributor; ++n)
        ballCountCombo->addItem(std::to_wstring(n).c_str(), static_cast<u32>(n));
    colorLabel = addLabel(window, L"Type", core::recti(10, 110, 70, 130));
    colorCombo = addCombo(window, core::recti(55, 110, 115, 130), ColorComboId, ColorItems, 6);
    panelShown = 1;
}

void Distributor::removePanel()
{
    removeControl(ballCountCombo);
    removeControl(colorCombo);
    removeControl(ballCountLabel);
    removeControl(colorLabel);
    Toy::removePanel();
}

void Distributor::refreshPanel()
{
    if (!panelShown)
        return;
    refreshPositionRow();
    if (ballCountCombo) {
        // The item is found by its data, not its index. A count with no item gives -1 and leaves
        // the selection as it was.
        const s32 item = ballCountCombo->getIndexForItemData(static_cast<u32>(ballCount));
        if (item >= 0)
            ballCountCombo->setSelected(item);
    }
    // Codes above 5 pass -1 instead, outside the six items.
    selectIfWithin(colorCombo, ballColor <= 5 ? ballColor : -1);
}

void Distributor::onGuiEvent(const SEvent& event)
{
    if (applyPositionEdit(event))
        return;
    const gui::IGUIElement* from = event.GUIEvent.Caller;
    int chosen = -1;
    // The assignment inside the condition keeps the index for the body. The colour is taken back
    // from the item's text through colourCode, not from its index.
    if (from && from == ballCountCombo && (chosen = chosenIndex(event, BallCountComboId)) >= 0)
        ballCount = static_cast<s32>(ballCountCombo->getItemData(static_cast<u32>(chosen)));
    else if (from && from == colorCombo && (chosen = chosenIndex(event, ColorComboId)) >= 0)
        ballColor = tolvar::colourCode(narrowText(colorCombo->getItem(static_cast<u32>(chosen))).c_str());
}

void Distributor::save(TiXmlNode* parent) const
{
    if (!parent)
        return;
    TiXmlElement e = positionElement();
    // A colour code with no word is saved with the word of BallNoColor.
    const char* colour = tolvar::ColourWords.wordOf(ballColor);
    e.SetAttribute(tolvar::level_names::BallCount, ballCount);
    e.SetAttribute(tolvar::level_names::Type, colour ? colour : tolvar::ColourWords.wordOf(BallNoColor));
    parent->InsertEndChild(e);
}

}  // namespace editor
