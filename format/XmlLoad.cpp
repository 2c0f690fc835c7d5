#include "XmlLoad.h"

#include "platform/RegularFile.h"

namespace tolvar {

bool xmlDepthWithin(const std::string& text, int maxDepth)
{
    int depth = 0;
    size_t i = 0;
    const size_t n = text.size();
    while ((i = text.find('<', i)) != std::string::npos) {
        if (text.compare(i, 4, "<!--") == 0) {
            size_t end = text.find("-->", i + 4);
            if (end == std::string::npos)
                return true;  // unterminated: the parser rejects it
            i = end + 3;
            continue;
        }
        if (text.compare(i, 9, "<![CDATA[") == 0) {
            size_t end = text.find("]]>", i + 9);
            if (end == std::string::npos)
                return true;
            i = end + 3;
            continue;
        }
        if (i + 1 < n && text[i + 1] == '/') {
            if (depth > 0)
                --depth;
            ++i;
            continue;
        }
        bool opening = i + 1 < n && text[i + 1] != '!' && text[i + 1] != '?';
        // Find the end of the tag; a '>' inside a quoted value does not end it.
        size_t j = i + 1;
        char quote = 0;
        for (; j < n; ++j) {
            if (quote) {
                if (text[j] == quote)
                    quote = 0;
            } else if (text[j] == '"' || text[j] == '\'') {
                quote = text[j];
            } else if (text[j] == '>') {
                break;
            }
        }
        if (j >= n)
            return true;  // unterminated tag: the parser rejects it
        if (opening && text[j - 1] != '/' && ++depth > maxDepth)
            return false;
        i = j + 1;
    }
    return true;
}

std::string unreadableByteOrderMark(const std::string& text)
{
    // UTF-32 LE's mark begins with UTF-16 LE's, so it is looked for first.
    if (text.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0
        || text.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0)
        return "a UTF-32 byte-order mark";
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0)
        return "a UTF-16 byte-order mark";
    if (text.compare(0, 6, "\xEF\xBB\xBF\xEF\xBB\xBF") == 0)
        return "two UTF-8 byte-order marks";
    return std::string();
}

bool parseXmlText(const std::string& text, TiXmlDocument& doc, std::string& why, TiXmlEncoding encoding)
{
    doc.Clear();
    if (text.size() > MaxXmlFileBytes) {
        why = "file too large";
        return false;
    }
    // Our files nest four levels deep; anything far beyond is not ours.
    if (!xmlDepthWithin(text, MaxXmlDepth)) {
        why = "elements nested too deep";
        return false;
    }
    // Some text editors put a UTF-8 byte-order mark in front of what they
    // save. The library steps over it when it detects the encoding, but
    // reading a byte a character it takes the mark for text before the
    // first element: skip one mark, at the very start only.
    const char Mark[] = "\xEF\xBB\xBF";
    const size_t skip = encoding == TIXML_ENCODING_LEGACY && text.compare(0, 3, Mark) == 0 ? 3 : 0;
    // The XML library steps over a UTF-8 sequence by the length its first
    // byte announces, also when the text ends inside it, and goes on reading
    // past the terminator. A few more zero bytes stop it inside our buffer.
    std::string padded = text.substr(skip);
    padded.append(8, '\0');
    doc.Parse(padded.c_str(), nullptr, encoding);
    if (doc.Error()) {
        why = std::string("not well-formed XML: ") + (doc.ErrorDesc() ? doc.ErrorDesc() : "")
              + " at line " + std::to_string(doc.ErrorRow());
        doc.Clear();
        return false;
    }
    return true;
}

bool loadXmlFile(const std::string& path, TiXmlDocument& doc, std::string& why, TiXmlEncoding encoding)
{
    doc.Clear();
    std::string text;
    if (!readRegularFile(path, MaxXmlFileBytes, text, why))
        return false;
    return parseXmlText(text, doc, why, encoding);
}

}  // namespace tolvar
