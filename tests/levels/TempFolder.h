/*
 * Gives a test a fresh folder under /tmp, made when constructed and deleted with everything in it
 * when destroyed; write and read take a bare file name and join it to that folder's path.
 */
#pragma once
// A private temporary folder for a test, removed with what it holds.
#include <cstdlib>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        char name[] = "/tmp/tolvar-levels-XXXXXX";
        // mkdtemp fills in the X's of the name in place; if it fails, path stays empty.
        if (::mkdtemp(name))
            path = name;
    }
    ~TempFolder()
    {
        if (!path.empty())
            std::system(("rm -rf '" + path + "'").c_str());
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(file(name), std::ios::binary) << contents;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string path;
};
