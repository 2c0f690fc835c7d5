#pragma once
// The editor's message boxes and its one question. They are drawn by the
// engine's GUI inside the editor's window, so the main loop keeps running
// while one is open; a question's answer arrives later as an event
// (StateManager::onAnswer).
#include <string>
#include <vector>

namespace editor {

enum class MessageKind { Information, Error };
enum class Answer { Yes, No, Cancel };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A box with one OK button, captioned "Information" or "Error".
    virtual void show(MessageKind kind, const std::wstring& text) = 0;
    // A Yes / No / Cancel question.
    virtual void ask(const std::wstring& text) = 0;
};

// Element id of the question box, so its answer can be told from other boxes.
const int QuestionBoxId = 1190;

// Engine message boxes, modal over the rest of the GUI.
class GuiMessageSink : public MessageSink {
public:
    void show(MessageKind kind, const std::wstring& text) override;
    void ask(const std::wstring& text) override;
};

// Keeps every message and question, for tests and for scripted runs.
class RecordingMessageSink : public MessageSink {
public:
    struct Shown {
        MessageKind kind;
        std::wstring text;
    };
    void show(MessageKind kind, const std::wstring& text) override { shown.push_back({kind, text}); }
    void ask(const std::wstring& text) override { questions.push_back(text); }

    std::vector<Shown> shown;
    std::vector<std::wstring> questions;
};

void inform(const wchar_t* text);
void reportError(const std::wstring& text);

}  // namespace editor
