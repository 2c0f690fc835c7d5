// The editor's keys: Space sends the camera home, the arrows move the
// selected toy (with Shift every toy), Delete deletes the selected toy.
#include "editor/gui/EditorGui.h"

#include "editor/app/EditorGlobals.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "editor/view/CameraController.h"
#include "platform/FileDialog.h"

using namespace irr;

namespace editor {

namespace {

const f32 Step = 0.5f;
const f32 ShiftStep = 2.5f;

// While the author types in a box, these keys edit the text there; while
// a dialog or a question waits for an answer, the level behind it rests.
bool keysBelongToTheGui()
{
    if (fileDialog && fileDialog->isOpen())
        return true;
    if (!guiEnvironment)
        return false;
    const gui::IGUIElement* focus = guiEnvironment->getFocus();
    if (focus && focus->getType() == gui::EGUIET_EDIT_BOX)
        return true;
    for (const gui::IGUIElement* child : guiEnvironment->getRootGUIElement()->getChildren())
        if (child->getType() == gui::EGUIET_MODAL_SCREEN)
            return true;
    return false;
}

}  // namespace

void EditorGui::onKey(const SEvent::SKeyInput& key)
{
    if (!key.PressedDown)
        return;
    f32 dx = 0.f, dy = 0.f;
    switch (key.Key) {
    case KEY_SPACE:
        if (!keysBelongToTheGui() && cameraController)
            cameraController->goHome();
        return;
    case KEY_DELETE:
        if (!keysBelongToTheGui())
            deleteToyWithKey();
        return;
    case KEY_LEFT: dx = -1.f; break;
    case KEY_RIGHT: dx = 1.f; break;
    case KEY_UP: dy = 1.f; break;
    case KEY_DOWN: dy = -1.f; break;
    default: return;
    }
    if (keysBelongToTheGui() || !toyManager)
        return;
    if (key.Shift) {
        toyManager->moveAll(dx * ShiftStep, dy * ShiftStep, 0.f);
        // The shown position must not lag behind the toy.
        if (toyManager->selected)
            toyManager->selected->refreshPanel();
    } else {
        moveSelectedToy(dx * Step, dy * Step);
    }
}

void EditorGui::moveSelectedToy(f32 dx, f32 dy)
{
    Toy* toy = toyManager ? toyManager->selected : nullptr;
    if (!toy)
        return;
    toy->setPosition(toy->position + core::vector3df(dx, dy, 0.f));
    toy->refreshPanel();
}

void EditorGui::deleteToyWithKey()
{
    Toy* toy = toyManager ? toyManager->selected : nullptr;
    if (!toy)
        return;
    const s32 id = toy->id;
    toyManager->selectToy(-1);
    toyManager->deleteToyTree(id);
    refillToyList();
}

}  // namespace editor
