/*
 * Loads a chosen language file and, for any language but English, the English file as a fallback,
 * then serves texts by key as wide characters. load clears both documents first and reads each
 * file as a TinyXML document that must hold a <language> root. It logs what failed and which keys
 * fall back to English. getText looks a key up in the chosen document, then in the English one,
 * and decodes the element's UTF-8 text into the caller's buffer.
 */
#include "text/Language.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tinyxml.h>
#include "format/XmlLoad.h"
#include "platform/NameText.h"

namespace {

const char* const languageFiles[] = {
    "Data/Language/english.xml",
    "Data/Language/french.xml",
    "Data/Language/german.xml",
    "Data/Language/polish.xml",
};
const char* const languageFolder = "Data/Language/";

}  // namespace

const char* languageFile(irr::s32 index)
{
    // The bound matches the four entries of languageFiles.
    return index >= 0 && index < 4 ? languageFiles[index] : nullptr;
}

void decodeLanguageText(const char* text, wchar_t* buffer, irr::s32 capacity)
{
    if (!buffer || capacity <= 0)
        return;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text ? text : "");
    size_t left = std::strlen(reinterpret_cast<const char*>(in));
    irr::s32 written = 0;
    // Stops one short of capacity to leave room for the terminator, so a capacity of 1 yields an
    // empty string.
    while (left > 0 && written < capacity - 1) {
        char32_t codePoint = *in;
        // A byte of no valid sequence is taken as the character of its value.
        const size_t length = std::max(tolvar::readUtf8(in, left, codePoint), 1);
        buffer[written++] = static_cast<wchar_t>(codePoint);
        in += length;
        left -= length;
    }
    buffer[written] = 0;
}

namespace {

// The language file at `path`, or null (with `why`) when it does not load
// or holds no <language> element.
TiXmlDocument* readLanguageFile(const char* path, std::string& why)
{
    TiXmlDocument* doc = new TiXmlDocument();
    if (tolvar::loadXmlFile(path, *doc, why)) {
        if (doc->FirstChildElement("language"))
            return doc;
        why = "no <language> element";
    }
    delete doc;
    return nullptr;
}

// The text element of `key`, or null.
const TiXmlElement* findText(const TiXmlDocument* doc, const char* key)
{
    // TinyXML keeps what it read before an error; a broken file serves nothing.
    if (!doc || doc->Error())
        return nullptr;
    const TiXmlElement* root = doc->FirstChildElement("language");
    // Returns the first element under <language> whose name is the key, so a repeated key is
    // served by its first occurrence.
    for (const TiXmlElement* text = root ? root->FirstChildElement() : nullptr; text; text = text->NextSiblingElement())
        if (std::strcmp(text->Value(), key) == 0)
            return text;
    return nullptr;
}

// The keys of `english` that `chosen` lacks, for one log line.
std::string keysMissingFrom(const TiXmlDocument& chosen, const TiXmlDocument& english, int& count)
{
    const int Named = 8;
    std::string names;
    count = 0;
    const TiXmlElement* root = english.FirstChildElement("language");
    for (const TiXmlElement* text = root ? root->FirstChildElement() : nullptr; text; text = text->NextSiblingElement()) {
        // A repeated English key is counted only once, at its first occurrence, because that is
        // the one findText returns.
        if (findText(&chosen, text->Value()) || findText(&english, text->Value()) != text)
            continue;
        if (count < Named)
            names += (count ? ", " : "") + std::string(text->Value());
        ++count;
    }
    // With 11 missing keys, for example, eight are named and " and 3 more" follows.
    if (count > Named)
        names += " and " + std::to_string(count - Named) + " more";
    return names;
}

}  // namespace

Language::Language(tolvar::LogSink log) : log(std::move(log))
{
    // A null sink is replaced, so load can log without checking.
    if (!this->log)
        this->log = tolvar::quietLog();
}

Language::~Language()
{
    delete document;
    delete english;
}

bool Language::load(irr::s32 index) { return load(index, languageFolder); }

bool Language::load(irr::s32 index, const std::string& folder)
{
    // Both documents go first, so a load that fails leaves none of the previous language's texts.
    delete english;
    english = nullptr;
    delete document;
    document = nullptr;
    if (!languageFile(index))
        return false;
    // Each table entry is the folder and the file's own name.
    const auto inFolder = [&](irr::s32 i) { return folder + (languageFile(i) + std::strlen(languageFolder)); };
    const std::string path = inFolder(index);
    const std::string englishPath = inFolder(0);
    std::string why;
    std::string englishWhy;
    document = readLanguageFile(path.c_str(), why);
    // At index 0 the chosen document is English itself, so no separate English copy is read.
    if (index != 0)
        english = readLanguageFile(englishPath.c_str(), englishWhy);
    if (!document)
        log(path + ": " + why + (english ? "; showing the English texts" : "; the game has no texts"));
    if (index != 0 && !english)
        log(englishPath + ": " + englishWhy + "; no English texts to fall back on");
    if (document && english) {
        int count = 0;
        const std::string names = keysMissingFrom(*document, *english, count);
        if (count > 0)
            log(path + " lacks " + std::to_string(count) + (count == 1 ? " text" : " texts") +
                ", shown in English: " + names);
    }
    return document != nullptr;
}

bool Language::loadFile(const char* path)
{
    delete english;
    english = nullptr;
    delete document;
    std::string why;
    document = readLanguageFile(path, why);
    return document != nullptr;
}

void Language::getText(const char* key, wchar_t* buffer, irr::s32 capacity) const
{
    if (!key || !buffer || capacity <= 0)
        return;
    const TiXmlElement* text = findText(document, key);
    if (!text)
        text = findText(english, key);
    // An element with no text gives an empty text.
    if (text)
        decodeLanguageText(text->GetText(), buffer, capacity);
}
