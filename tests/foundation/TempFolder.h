#pragma once
// A fresh folder under /tmp, removed with everything in it at the end.
#include <string>
#include <vector>

struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::vector<std::string> entries() const;  // names, unsorted

    std::string path;
};

void writeTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);
