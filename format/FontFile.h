#pragma once
// Every bitmap font the game shows is loaded here. The engine's font reader
// trusts what it reads: an element cut short sends its XML reader past the
// end of its buffer, a glyph without its character reads a null pointer, a
// font without glyphs crashes the first time a text is measured, and a
// texture index far out grows the font's texture list until memory runs
// out. So the bytes are checked first against the structure our font
// generator writes, and only a font that holds exactly that, with every
// texture it names present and sound, reaches the engine's reader.
#include <cstddef>
#include <string>
#include <vector>

namespace irr {
namespace gui {
class IGUIEnvironment;
class IGUIFont;
}  // namespace gui
}  // namespace irr

namespace tolvar {

// Many times the largest font the generator writes (about 16 KiB).
const size_t MaxFontFileBytes = 1u << 20;
const size_t MaxFontTextures = 16;

// Whether the bytes hold a sound bitmap font: UTF-16 with its byte-order
// mark as the generator writes it (or plain ASCII), an optional XML
// declaration, then <font type="bitmap"> holding only <Texture> entries
// (index, filename, hasAlpha; numbered 0, 1, 2... in order; a bare file
// name) and at least one <c> entry (one character; its rectangle r of four
// whole numbers, left < right and top < bottom; its texture i, if given,
// one the font lists), then </font> and only blanks after it. Written the
// way the engine's XML reader reads it the same: no comments, CDATA,
// entities but the five of XML, or text between the entries. False with
// `why` (what is wrong, on which line) otherwise. `textureFiles`, when
// given, gets the texture file names in index order.
bool checkFontText(const char* bytes, size_t size, std::string& why,
                   std::vector<std::string>* textureFiles = nullptr);

// The font at `path` as the GUI environment names it: the loaded one when
// the environment holds it already; else the file (in any letter case)
// read and checked, every texture it names found next to it and loaded as
// every texture loaded by name is (format/ImageFile.h), then the font
// loaded by the engine. Null with `why` when the file or one of its
// textures is missing, unreadable or refused.
irr::gui::IGUIFont* loadCheckedFont(irr::gui::IGUIEnvironment* env, const char* path, std::string& why);

}  // namespace tolvar
