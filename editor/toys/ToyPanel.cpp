// A toy's panel in the "Properties" window, built from its kind's row:
// the position row, the combo boxes and the clock's duration box, each
// edit applied at once. A change of a setting that chooses the meshes
// builds them anew; the others only store the value.
#include "editor/toys/Toy.h"

#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "editor/scene/ItemPanel.h"

using namespace irr;

namespace editor {

namespace {

// Where a holder's panel says where its subtoys are: below every row.
const core::recti SubtoysAt(10, 130, 290, 195);

gui::IGUIComboBox* addCombo(gui::IGUIElement* window, const ComboField& field)
{
    gui::IGUIComboBox* combo = guiEnvironment->addComboBox(field.at.rect(), window, field.id);
    // Each item carries the value it stands for.
    if (!field.choices.empty())
        for (const Choice& choice : field.choices)
            combo->addItem(choice.text, static_cast<u32>(choice.value));
    else
        for (int n = 0; n <= tolvar::MaxBallsPerDistributor; ++n)
            combo->addItem(std::to_wstring(n).c_str(), static_cast<u32>(n));
    return combo;
}

bool isEditOf(const SEvent& event, const gui::IGUIEditBox* box)
{
    return event.GUIEvent.EventType == gui::EGET_EDITBOX_CHANGED && box && event.GUIEvent.Caller == box;
}

}  // namespace

void Toy::createPanel(gui::IGUIElement* window)
{
    if (panelShown || !window || !guiEnvironment)
        return;
    positionLabel = addLabel(window, L"Position", core::recti(10, 30, kind.positionLabelRight, 50));
    xEdit = addNumberBox(window, core::recti(55, 30, 95, 50), kind.xEditId, tolvar::level_names::X);
    yEdit = addNumberBox(window, core::recti(110, 30, 150, 50), kind.yEditId, tolvar::level_names::Y);
    for (int i = 0; i < kind.combos.count && i < MaxCombos; ++i) {
        const ComboField& field = kind.combos[i];
        if (field.label)
            labels.push_back(addLabel(window, field.label, field.labelAt.rect()));
        combos[i] = addCombo(window, field);
    }
    if (const EditField* field = kind.durationEdit) {
        labels.push_back(addLabel(window, field->label, field->labelAt.rect()));
        durationEdit = addNumberBox(window, field->at.rect(), field->id, tolvar::level_names::Duration);
    }
    if (writesSubtoys())
        subtoysText = addLabel(window, L"", SubtoysAt);
    panelShown = 1;
}

void Toy::removePanel()
{
    removeControl(xEdit);
    removeControl(yEdit);
    removeControl(positionLabel);
    for (gui::IGUIComboBox*& combo : combos)
        removeControl(combo);
    for (gui::IGUIStaticText*& label : labels)
        removeControl(label);
    labels.clear();
    removeControl(durationEdit);
    removeControl(subtoysText);
    panelShown = 0;
}

void Toy::refreshPanel()
{
    if (!panelShown)
        return;
    showKept(xEdit, formatFixedW(position.X, 2));
    showKept(yEdit, formatFixedW(position.Y, 2));
    for (int i = 0; i < kind.combos.count && i < MaxCombos; ++i) {
        // A value no item stands for leaves the combo as it was.
        const s32 item = combos[i] ? combos[i]->getIndexForItemData(static_cast<u32>(setting(kind.combos[i].setting)))
                                   : -1;
        if (item >= 0)
            combos[i]->setSelected(item);
    }
    showKept(durationEdit, widenText(formatSeconds(duration).c_str()));
    refreshSubtoysText();
}

void Toy::refreshSubtoysText()
{
    if (!subtoysText)
        return;
    std::wstring text = children.empty() ? L"Subtoys: none" : L"Subtoys:";
    for (const Toy* child : children)
        text += L"\n" + std::to_wstring(child->id) + L" " + widenText(child->elementName()) + L" at " +
                formatFixedW(child->position.X, 2) + L", " + formatFixedW(child->position.Y, 2);
    subtoysText->setText(text.c_str());
}

void Toy::onGuiEvent(const SEvent& event)
{
    if (event.EventType != EET_GUI_EVENT || !event.GUIEvent.Caller)
        return;
    if (applyPositionEdit(event) || applyDurationEdit(event))
        return;
    if (event.GUIEvent.EventType != gui::EGET_COMBO_BOX_CHANGED)
        return;
    for (int i = 0; i < kind.combos.count && i < MaxCombos; ++i) {
        if (!combos[i] || event.GUIEvent.Caller != combos[i])
            continue;
        const s32 chosen = combos[i]->getSelected();
        if (chosen >= 0 && chosen < static_cast<s32>(combos[i]->getItemCount()))
            applyChoice(i, static_cast<s32>(combos[i]->getItemData(static_cast<u32>(chosen))));
        return;
    }
}

void Toy::applyChoice(int comboIndex, int chosen)
{
    const ComboField& field = kind.combos[comboIndex];
    s32& value = setting(field.setting);
    if (!field.rebuilds) {
        value = chosen;
        return;
    }
    // The same choice again builds nothing.
    if (value == chosen)
        return;
    value = chosen;
    rebuild();
}

bool Toy::applyPositionEdit(const SEvent& event)
{
    const bool x = isEditOf(event, xEdit);
    if (!x && !isEditOf(event, yEdit))
        return false;
    gui::IGUIEditBox* box = x ? xEdit : yEdit;
    f32 value = 0.f;
    // The box keeps what the author typed; a value the level cannot hold
    // (NaN, infinity, too far out) changes nothing.
    const bool usable = readTypedCoordinate(box->getText(), value);
    markRefused(box, !usable);
    if (usable) {
        core::vector3df to = position;
        (x ? to.X : to.Y) = value;
        setPosition(to);
    }
    return true;
}

bool Toy::applyDurationEdit(const SEvent& event)
{
    if (!isEditOf(event, durationEdit))
        return false;
    // Seconds, also in part (the game plays 2.5 as two and a half); what the
    // game would refuse (none, 0, negative, more than an hour) shows red and
    // keeps the duration the clock had.
    const bool usable = readClockSeconds(narrowText(durationEdit->getText()).c_str(), duration);
    markRefused(durationEdit, !usable);
    return true;
}

gui::IGUIComboBox* Toy::combo(s32 controlId) const
{
    for (gui::IGUIComboBox* c : combos)
        if (c && c->getID() == controlId)
            return c;
    return nullptr;
}

}  // namespace editor
