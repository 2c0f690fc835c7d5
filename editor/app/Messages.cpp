/*
 * Sends editor messages to the engine's GUI through the installed sink. inform and reportError go
 * through the global messages pointer, so they do nothing while no sink is installed.
 */
#include "editor/app/Messages.h"

#include <irrlicht.h>
#include "editor/app/EditorGlobals.h"

using namespace irr;

namespace editor {

void GuiMessageSink::show(MessageKind kind, const std::wstring& text)
{
    // Without a GUI environment, such as before start-up or after teardown, the message is
    // dropped.
    if (!guiEnvironment)
        return;
    const wchar_t* caption = kind == MessageKind::Error ? L"Error" : L"Information";
    guiEnvironment->addMessageBox(caption, text.c_str(), true, gui::EMBF_OK);
}

void GuiMessageSink::ask(const std::wstring& text)
{
    if (!guiEnvironment)
        return;
    // The question box carries QuestionBoxId, so EditorGui::onGuiEvent passes only its Yes, No or
    // Cancel to StateManager::onAnswer.
    guiEnvironment->addMessageBox(L"Tolvar Editor", text.c_str(), true,
                                  gui::EMBF_YES | gui::EMBF_NO | gui::EMBF_CANCEL, nullptr, QuestionBoxId);
}

void inform(const wchar_t* text)
{
    if (messages)
        messages->show(MessageKind::Information, text);
}

void reportError(const std::wstring& text)
{
    if (messages)
        messages->show(MessageKind::Error, text);
}

}  // namespace editor
