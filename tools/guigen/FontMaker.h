#pragma once
// Renders a TrueType face into the engine's XML bitmap-font format: one
// RGBA glyph atlas (white glyphs, so the text colour tints them) and an XML
// file that names every character's cell.
#include <irrlicht.h>

#include <string>
#include <vector>

struct FontStyle
{
    std::string ttf;        // TrueType file to render
    int pixelSize;          // em size in pixels
    int outline;            // dark outline radius in pixels, 0 for none
    bool shadow;            // soft drop shadow under the outline
    int atlasWidth;         // texture width; the height grows to fit
};

// Every character the game's four languages need (the engine shows any
// other character as a space).
std::vector<unsigned int> gameCharacters();

// Writes `xmlPath` and, next to it, the texture `textureName`.
bool makeFont(irr::video::IVideoDriver* driver, const FontStyle& style, const std::vector<unsigned int>& codes,
              const std::string& xmlPath, const std::string& textureName);
