#include "text/Language.h"

#include <cstring>
#include <string>
#include <tinyxml.h>
#include "format/XmlLoad.h"

namespace {

const char* const languageFiles[] = {
    "Data/Language/english.xml",
    "Data/Language/french.xml",
    "Data/Language/german.xml",
    "Data/Language/polish.xml",
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length and value of the well-formed UTF-8 sequence at `text`; 0 when the
// bytes there are not one (overlong forms and surrogates included).
int readSequence(const unsigned char* text, unsigned long& codePoint)
{
    const unsigned char lead = text[0];
    int length;
    unsigned long minimum;
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; codePoint = lead & 0x1F; minimum = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; codePoint = lead & 0x0F; minimum = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; codePoint = lead & 0x07; minimum = 0x10000; }
    else return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(text[i]))
            return 0;
        codePoint = (codePoint << 6) | (text[i] & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

const char* languageFile(irr::s32 index)
{
    return index >= 0 && index < 4 ? languageFiles[index] : nullptr;
}

void decodeUtf8(const char* text, wchar_t* buffer, irr::s32 capacity)
{
    if (!buffer || capacity <= 0)
        return;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text ? text : "");
    irr::s32 written = 0;
    while (*in && written < capacity - 1) {
        unsigned long codePoint = *in;
        int length = *in < 0x80 ? 1 : readSequence(in, codePoint);
        if (length == 0) {
            codePoint = *in;
            length = 1;
        }
        buffer[written++] = static_cast<wchar_t>(codePoint);
        in += length;
    }
    buffer[written] = 0;
}

Language::~Language()
{
    delete document;
}

bool Language::load(irr::s32 index)
{
    const char* path = languageFile(index);
    if (!path) {
        delete document;
        document = nullptr;
        return false;
    }
    return loadFile(path);
}

bool Language::loadFile(const char* path)
{
    delete document;
    document = new TiXmlDocument();
    std::string why;
    if (tolvar::loadXmlFile(path, *document, why))
        return true;
    // A file that does not load serves no text at all.
    delete document;
    document = nullptr;
    return false;
}

void Language::getText(const char* key, wchar_t* buffer, irr::s32 capacity) const
{
    // TinyXML keeps what it read before an error; a broken file serves nothing.
    if (!document || document->Error() || !key || !buffer || capacity <= 0)
        return;
    const TiXmlElement* root = document->FirstChildElement("language");
    if (!root)
        return;
    for (const TiXmlElement* text = root->FirstChildElement(); text; text = text->NextSiblingElement()) {
        if (std::strcmp(text->Value(), key) != 0)
            continue;
        // An element with no text gives an empty text.
        decodeUtf8(text->GetText(), buffer, capacity);
        return;
    }
}
