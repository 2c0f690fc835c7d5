#pragma once
// A fresh folder under /tmp for one test, removed with everything in it at
// the end. The one temporary folder of every test.
#include <string>
#include <vector>

struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of a file in the folder.
    std::string file(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& contents) const;
    std::string read(const std::string& name) const;
    std::vector<std::string> entries() const;  // names, unsorted

    std::string path;   // empty when no folder could be made
};

void writeTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);
