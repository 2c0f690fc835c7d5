#pragma once
// A file dialog for headless tests: it answers at once, from what the test
// queued, and keeps every request it was given.
#include <deque>
#include <string>
#include <vector>
#include "platform/FileDialog.h"

class FakeFileDialog : public tolvar::FileDialog {
public:
    // The next choices of openFile and saveFile, in order; when none is
    // left the author cancels.
    std::deque<std::string> paths;
    // The next answers of askYesNo; when none is left the author says No.
    std::deque<bool> answers;

    std::vector<tolvar::FileDialogRequest> opened, saved;
    std::vector<std::wstring> questions;

    void openFile(const tolvar::FileDialogRequest& request, tolvar::FileChosen chosen) override
    {
        opened.push_back(request);
        choose(chosen);
    }

    void saveFile(const tolvar::FileDialogRequest& request, tolvar::FileChosen chosen) override
    {
        saved.push_back(request);
        choose(chosen);
    }

    void askYesNo(const std::wstring&, const std::wstring& text, tolvar::QuestionAnswered answered) override
    {
        questions.push_back(text);
        bool yes = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (answered)
            answered(yes);
    }

    bool isOpen() const override { return false; }

private:
    void choose(const tolvar::FileChosen& chosen)
    {
        if (paths.empty())
            return;
        std::string path = paths.front();
        paths.pop_front();
        if (chosen)
            chosen(path);
    }
};
