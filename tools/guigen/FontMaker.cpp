/*
 * Builds bitmap fonts. gameCharacters gives the code points, and makeFont renders each one with
 * FreeType into an 8-bit coverage bitmap. It records the highest top and lowest bottom so all
 * glyphs share one cell height, then packs the cells left to right into rows. Each cell is painted
 * onto a Canvas as shadow, outline and white fill, and an XML entry with the cell's rectangle is
 * added. The texture is saved next to the XML, which is written as UTF-16. One missing glyph fails
 * the whole font.
 */
#include "FontMaker.h"

#include "Canvas.h"
#include "tools/OutputPlace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

std::vector<unsigned int> gameCharacters()
{
    std::vector<unsigned int> codes;
    // Printable ASCII, 95 codes, then Latin-1 from no-break space on, 96 codes.
    for (unsigned int c = 0x20; c <= 0x7E; ++c)
        codes.push_back(c);
    for (unsigned int c = 0xA0; c <= 0xFF; ++c)
        codes.push_back(c);
    const unsigned int extra[] = {
        0x0152, 0x0153, 0x0178,                                 // French ligatures, Ÿ
        0x0104, 0x0105, 0x0106, 0x0107, 0x0118, 0x0119, 0x0141, // Polish
        0x0142, 0x0143, 0x0144, 0x015A, 0x015B, 0x0179, 0x017A, 0x017B, 0x017C,
        0x2009, 0x202F, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, // spaces, dashes, quotes
        0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x2039, 0x203A, 0x20AC};
    codes.insert(codes.end(), std::begin(extra), std::end(extra));
    return codes;
}

namespace {

struct Glyph
{
    unsigned int code;
    // left and top are the bitmap's offsets from the pen origin, with top measured up from the
    // baseline.
    int left, top, width, rows, advance;
    std::vector<unsigned char> coverage;
    // cellX is the pen origin's x in the atlas, not the cell's left edge.
    int cellX, cellY, cellW;
};

// Coverage of the glyph at a cell position (x, y relative to the glyph's box).
float coverageAt(const Glyph& g, int x, int y)
{
    if (x < 0 || y < 0 || x >= g.width || y >= g.rows)
        return 0.0f;
    return g.coverage[y * g.width + x] / 255.0f;
}

// The strongest coverage within `radius` of the point: a round outline.
float dilated(const Glyph& g, int x, int y, int radius)
{
    float best = 0.0f;
    // The +0.5 rounds the disc out. With radius 2, r2 = 6.25 takes (2,1) but not (2,2).
    const float r2 = (radius + 0.5f) * (radius + 0.5f);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= r2)
                best = std::max(best, coverageAt(g, x + dx, y + dy));
    return best;
}

// XML text of one character: UTF-16 code unit, with the markup characters escaped.
std::u16string xmlChar(unsigned int code)
{
    switch (code)
    {
    case '"': return u"&quot;";
    case '&': return u"&amp;";
    case '<': return u"&lt;";
    case '>': return u"&gt;";
    case '\'': return u"&apos;";
    // One code unit is enough here, because every listed code is below 0x10000.
    default: return std::u16string(1, (char16_t)code);
    }
}

std::u16string widen(const std::string& s)
{
    // Each byte becomes one code unit, which is right only for ASCII names.
    return std::u16string(s.begin(), s.end());
}

bool writeUtf16(const std::string& path, const std::u16string& text)
{
    generators::clearNonRegular(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // The byte-order mark, then each unit low byte first (UTF-16LE).
    std::vector<unsigned char> bytes{0xFF, 0xFE};
    for (char16_t ch : text)
    {
        bytes.push_back((unsigned char)(ch & 0xFF));
        bytes.push_back((unsigned char)(ch >> 8));
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose's result counts too, so a failed final flush reports failure.
    return std::fclose(f) == 0 && ok;
}

} // namespace

bool makeFont(irr::video::IVideoDriver* driver, const FontStyle& style, const std::vector<unsigned int>& codes,
              const std::string& xmlPath, const std::string& textureName)
{
    FT_Library library;
    if (FT_Init_FreeType(&library))
        return false;
    FT_Face face;
    if (FT_New_Face(library, style.ttf.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, style.pixelSize))
    {
        std::fprintf(stderr, "guigen: cannot open font %s\n", style.ttf.c_str());
        FT_Done_FreeType(library);
        return false;
    }

    std::vector<Glyph> glyphs;
    // The metrics are 26.6 fixed point, so >> 6 gives whole pixels. Starting from the face's
    // ascender and descender (negative) makes the cell at least one line tall.
    int maxTop = (int)(face->size->metrics.ascender >> 6), minBottom = (int)(face->size->metrics.descender >> 6);
    for (unsigned int code : codes)
    {
        // The face and library are released before the early return.
        if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER))
        {
            std::fprintf(stderr, "guigen: %s has no glyph U+%04X\n", style.ttf.c_str(), code);
            FT_Done_Face(face);
            FT_Done_FreeType(library);
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        Glyph g{code, slot->bitmap_left, slot->bitmap_top, (int)slot->bitmap.width, (int)slot->bitmap.rows,
                (int)(slot->advance.x >> 6), {}, 0, 0, 0};
        // Rows are copied by pitch, so the stored coverage is exactly rows × width bytes.
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        maxTop = std::max(maxTop, g.top);
        // top - rows is the glyph's bottom row relative to the baseline.
        minBottom = std::min(minBottom, g.top - g.rows);
        glyphs.push_back(std::move(g));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const int o = style.outline, shadow = style.shadow ? 2 : 0;
    // Example: maxTop 26, minBottom -7, outline 2, shadow on gives 26 + 7 + 4 + 2 = 39 rows.
    const int cellH = maxTop - minBottom + 2 * o + shadow;
    // The outline radius above the tallest ascent keeps its outline inside the cell.
    const int baseline = o + maxTop;

    // Row packing; each cell spans the glyph's advance and any ink (with its
    // outline) reaching beyond it, so outlined text keeps the face's spacing.
    int x = 0, y = 0;
    for (Glyph& g : glyphs)
    {
        // minX goes negative when ink or outline starts left of the pen origin.
        const int minX = std::min(0, g.left - o);
        // shadow / 2 adds one column for the shadow's rightward offset.
        const int maxX = std::max(g.advance, g.left + g.width + o + shadow / 2);
        g.cellW = maxX - minX;
        if (x + g.cellW > style.atlasWidth)
        {
            x = 0;
            // The 1-pixel gaps here and after each cell keep neighbouring cells from touching.
            y += cellH + 1;
        }
        g.cellX = x - minX; // pen origin inside the atlas
        g.cellY = y;
        x += g.cellW + 1;
    }
    // This is the smallest power of two, at least 16, that holds the last row. For example, 100
    // rows of use gives 128.
    int atlasH = 16;
    while (atlasH < y + cellH)
        atlasH *= 2;

    Canvas atlas(style.atlasWidth, atlasH);
    std::u16string xml = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<font type=\"bitmap\">\n";
    xml += u"<Texture index=\"0\" filename=\"" + widen(textureName) + u"\" hasAlpha=\"true\" />\n";
    for (const Glyph& g : glyphs)
    {
        // This undoes cellX = x - minX to recover the cell's left edge.
        const int cellLeft = g.cellX + std::min(0, g.left - o);
        for (int cy = 0; cy < cellH; ++cy)
            for (int cx = cellLeft; cx < cellLeft + g.cellW; ++cx)
            {
                // This maps the atlas pixel to glyph bitmap coordinates. The bitmap starts left
                // pixels right of the pen and top rows above the baseline.
                const int gx = cx - g.cellX - g.left, gy = cy - (baseline - g.top);
                const float fill = coverageAt(g, gx, gy);
                if (o > 0)
                {
                    // Sampling at (gx-1, gy-2) moves the shadow 1 right and 2 down. The shadow is
                    // drawn only when there is an outline, and each layer is blended over the one
                    // before.
                    if (shadow)
                        atlas.blend(cx, g.cellY + cy, Rgba{0, 0, 0, 0.3f}, dilated(g, gx - 1, gy - 2, o));
                    atlas.blend(cx, g.cellY + cy, Rgba{0.12f, 0.08f, 0.05f, 0.9f}, dilated(g, gx, gy, o));
                }
                atlas.blend(cx, g.cellY + cy, Rgba{1, 1, 1, 1}, fill);
            }
        char rect[64];
        // The rectangle is left, top, right, bottom. It leaves out the 1-pixel gaps.
        std::snprintf(rect, sizeof rect, "%d, %d, %d, %d", cellLeft, g.cellY, cellLeft + g.cellW, g.cellY + cellH);
        xml += u"<c c=\"" + xmlChar(g.code) + u"\" r=\"" + widen(rect) + u"\" />\n";
    }
    xml += u"</font>\n";

    // With no '/', npos + 1 wraps to 0, so the folder is empty.
    const std::string folder = xmlPath.substr(0, xmlPath.find_last_of('/') + 1);
    // If the texture fails to save, the XML is not written.
    return atlas.save(driver, folder + textureName) && writeUtf16(xmlPath, xml);
}
