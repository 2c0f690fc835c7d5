#pragma once
// How many bytes this process has read through the system so far: a test
// that must show a file was refused unread compares it before and after.
#include <fstream>
#include <string>

inline long long bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}
