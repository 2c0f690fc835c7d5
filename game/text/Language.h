#pragma once
// The texts the game shows in the player's language, from one of the four
// language files. The files are UTF-8; each text is decoded into one wide
// character per Unicode code point, so every letter of the four languages
// reaches the font as its own code.
#include <string>
#include <irrlicht.h>
#include "app/LogSink.h"

class TiXmlDocument;

class Language {
public:
    explicit Language(tolvar::LogSink log = tolvar::engineLog());
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Loads the file of a language index (0 English, 1 French, 2 German,
    // 3 Polish), and for another language than English the English file
    // beside it, which serves the texts the chosen file lacks. False when
    // the chosen file is missing, does not parse or has no <language>.
    // One log line per file that does not load, and one that names the
    // texts shown in English.
    bool load(irr::s32 index);
    // The same from another folder than "Data/Language/" (ending in '/').
    bool load(irr::s32 index, const std::string& folder);
    // Reads the language file at `path` alone; a file that does not load
    // leaves no texts.
    bool loadFile(const char* path);
    // Writes the text of `key` into `buffer` (at most capacity - 1
    // characters and a terminator), from the chosen file or else from the
    // English one. A key neither holds leaves the buffer exactly as it was.
    void getText(const char* key, wchar_t* buffer, irr::s32 capacity) const;

    TiXmlDocument* document = nullptr;
    TiXmlDocument* english = nullptr;   // only while another language is chosen

private:
    tolvar::LogSink log;
};

// Path of the language file of an index, null outside 0..3.
const char* languageFile(irr::s32 index);

// A language text as wide characters, at most capacity - 1 of them and a
// terminator: UTF-8 decoded as file names are, but a byte that is no part
// of a valid sequence stands for itself (as in ISO 8859-1), since the
// language files are also written single-byte, one byte to one character.
// File names never come through here: they show as the programs show every
// name (platform/NameText.h).
void decodeLanguageText(const char* text, wchar_t* buffer, irr::s32 capacity);
