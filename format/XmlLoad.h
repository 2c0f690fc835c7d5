#pragma once
// Loading XML that may come from outside: size and nesting are bounded
// before the XML library sees the text, because its parser and its
// destructor recurse once per nesting level.
#include <string>
#include <tinyxml.h>

namespace tolvar {

const size_t MaxXmlFileBytes = 8u << 20;
const int MaxXmlDepth = 64;

// Parses `text` into `doc`. False (with `why` filled) when the text is too
// large, nested too deep or not well-formed XML. By default the encoding
// follows the declaration; TIXML_ENCODING_LEGACY reads every byte as one
// character whatever the declaration says, after one leading UTF-8
// byte-order mark, which either way is no part of the text.
bool parseXmlText(const std::string& text, TiXmlDocument& doc, std::string& why,
                  TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

// What `text` begins with when it is a byte-order mark that reading a byte a
// character cannot step over: "a UTF-32 byte-order mark", "a UTF-16
// byte-order mark" or "two UTF-8 byte-order marks". Empty when the text
// begins with none of these (one UTF-8 mark is stepped over).
std::string unreadableByteOrderMark(const std::string& text);

// Reads the file at `path` and parses it as parseXmlText does.
bool loadXmlFile(const std::string& path, TiXmlDocument& doc, std::string& why,
                 TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

// Whether the element nesting of `text` stays within `maxDepth`. A coarse
// scan that may overestimate (it does not know every XML construct) but
// never underestimates.
bool xmlDepthWithin(const std::string& text, int maxDepth);

}  // namespace tolvar
