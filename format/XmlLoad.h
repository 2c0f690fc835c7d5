#pragma once
// Loading XML that may come from outside: size, nesting, the attributes of
// one element and the number of elements are bounded before the XML library
// sees the text, because its parser and its destructor recurse once per
// nesting level, its parser checks each attribute against every earlier one
// of its element, and each element costs it some 200 bytes and a few
// allocations.
#include <string>
#include <tinyxml.h>

namespace tolvar {

const size_t MaxXmlFileBytes = 8u << 20;
// Our files (levels, the catalogue, the savegame, the configuration, the
// language and skin files) nest at most four elements deep, and an element
// of theirs carries at most eight attributes (a collector's); anything far
// beyond is not ours.
const int MaxXmlDepth = 32;
const int MaxXmlAttributes = 32;
// The largest level the level limits allow holds 1,333 elements: the
// level, its scene and toys sections, 1,000 toys and subtoys (balls are a
// count on a distributor, not elements) and 330 scene items. A savegame
// holds one element per completed level and a catalogue one per level (ours
// lists 17); a language file about a hundred, a skin fewer. A
// hand-made savegame of short records that fills the size limit holds some
// 78,000. The bound stands above all of them and far below the 2,000,000
// empty elements that fit in the size limit, which the parser builds in
// some 450 MB and over two seconds; at the bound it needs some 20 MB and a
// tenth of a second.
const int MaxXmlElements = 100000;

// Parses `text` into `doc`. False (with `why` filled) when the text is too
// large, nested too deep, has an element with too many attributes or too
// many elements, or is not well-formed XML. By default the encoding follows
// the declaration; TIXML_ENCODING_LEGACY reads every byte as one character
// whatever the declaration says, after one leading UTF-8 byte-order mark,
// which either way is no part of the text.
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

// What the XML library's parser would meet beyond the bounds in `text` read
// with `encoding`: "an element with more than N attributes at line L",
// "elements nested too deep (more than N levels) at line L" or "more than N
// elements at line L", for the first such element; empty when it would
// meet none. One pass over the text that reads it as the parser does, up to
// where the parser would stop.
std::string xmlShapeProblem(const std::string& text, int maxAttributes, int maxDepth,
                            TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING, int maxElements = MaxXmlElements);

}  // namespace tolvar
