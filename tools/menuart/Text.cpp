/*
 * Turns a line of ASCII text into per-letter coverage masks the size of the picture, using
 * FreeType. Font owns the library and face handles, kept as void pointers and released in the
 * destructor. layout measures the line, centres it, renders each letter into its own mask and
 * records its ink box. combined then merges those masks into one.
 */
#include "Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace menuart {

Font::Font(const std::string& path)
{
    FT_Library lib = nullptr;
    // On failure `library` stays null and ok() reports false. If only the face fails to load, the
    // library is still kept and is freed by the destructor.
    if (FT_Init_FreeType(&lib) != 0)
        return;
    library = lib;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &f) == 0)
        face = f;
}

Font::~Font()
{
    if (face)
        FT_Done_Face(static_cast<FT_Face>(face));
    if (library)
        FT_Done_FreeType(static_cast<FT_Library>(library));
}

std::vector<Glyph> Font::layout(int width, int height, const std::string& text, int pixelSize,
                                float centreX, float baselineY, float tracking) const
{
    std::vector<Glyph> out;
    if (!face)
        return out;
    FT_Face f = static_cast<FT_Face>(face);
    // A width of 0 makes FreeType use the height for both axes.
    FT_Set_Pixel_Sizes(f, 0, pixelSize);

    // First pass: advances, to centre the line.
    float total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (FT_Load_Char(f, (unsigned char)text[i], FT_LOAD_DEFAULT) != 0)
            continue;
        // Advances are 26.6 fixed point, hence the division by 64. Tracking is added between
        // letters but not after the last one. Three letters of 20 px with tracking 2 give a total
        // of 64, so the pen starts 32 px left of centreX.
        total += f->glyph->advance.x / 64.0f + (i + 1 < text.size() ? tracking : 0.0f);
    }
    float pen = centreX - total / 2;
    for (unsigned char ch : text) {
        // Letters that fail to load are skipped in both passes, so they take up no space.
        if (FT_Load_Char(f, ch, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot g = f->glyph;
        Glyph glyph{Mask(width, height), 0, 0, 0, 0};
        int ox = (int)std::lround(pen) + g->bitmap_left;
        // bitmap_top is measured upward from the baseline while picture y grows downward, hence
        // the subtraction.
        int oy = (int)std::lround(baselineY) - g->bitmap_top;
        for (unsigned r = 0; r < g->bitmap.rows; ++r)
            for (unsigned c = 0; c < g->bitmap.width; ++c) {
                int x = ox + (int)c, y = oy + (int)r;
                // Ink outside the picture is dropped. `pitch` is the byte stride of one bitmap
                // row, and dividing by 255 maps full coverage to 1.
                if (x >= 0 && y >= 0 && x < width && y < height)
                    glyph.coverage.ref(x, y) = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
            }
        glyph.left = (float)ox;
        glyph.top = (float)oy;
        glyph.right = (float)(ox + (int)g->bitmap.width);
        glyph.bottom = (float)(oy + (int)g->bitmap.rows);
        out.push_back(std::move(glyph));
        pen += g->advance.x / 64.0f + tracking;
    }
    return out;
}

Mask combined(const std::vector<Glyph>& glyphs, int width, int height)
{
    Mask m(width, height);
    // An empty glyph list yields a blank mask of the given size.
    for (const Glyph& g : glyphs)
        m = m | g.coverage;
    return m;
}

} // namespace menuart
