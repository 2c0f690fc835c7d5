// Any bytes as a language file: loading and looking texts up must not
// crash, and every text fits the buffer it is asked into.
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include "FuzzInput.h"
#include "text/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzing::inputFile("language.xml", data, size);
    Language language;
    if (!language.loadFile(path.c_str()))
        return 0;
    wchar_t buffer[17];
    for (const char* key : {"a", "points", "new_game", ""}) {
        buffer[16] = L'#';
        language.getText(key, buffer, 16);
        if (buffer[16] != L'#')
            std::abort();
    }
    return 0;
}
