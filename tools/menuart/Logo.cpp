// The game's name on a glossy toy sign, with a rail of the six balls.
// Drawn for any width; the picture is half as high as it is wide.
#include "Pictures.h"
#include "Props.h"

#include <cmath>

namespace menuart {

Canvas logo(const Font& font, int width)
{
    const float s = width / 512.0f;
    const int w = width, h = width / 2;
    Canvas c(w, h);
    auto S = [s](float v) { return v * s; };
    auto px = [s](float v) { return std::max(1, (int)std::lround(v * s)); };

    // The sign: blue plastic with a yellow rim.
    Sdf plate = roundRect(S(18), S(34), S(494), S(186), S(44));
    c.shadow(plate, px(5), px(8), px(7), 0.45f);
    c.fill(grow(plate, S(3)), hex(0x101838));
    c.fill(plate, linear(0, S(34), hex(0xFFE470), 0, S(186), hex(0xE08A10)));
    Sdf face = roundRect(S(27), S(43), S(485), S(177), S(36));
    c.fill(grow(face, S(1.5f)), hex(0x7A4A06));
    c.fill(face, grain(linear(0, S(43), hex(0x4A3FC0), 0, S(177), hex(0x1A1660)), 0.03f, S(6), 3));
    c.fill(intersect(face, roundRect(S(40), S(48), S(472), S(104), S(28))),
           linear(0, S(48), hex(0xFFFFFF, 0.42f), 0, S(104), hex(0xFFFFFF, 0.02f)));

    // The name, one toy colour per letter, outlined white and navy.
    std::vector<Glyph> glyphs = font.layout(w, h, "Tolvarium", (int)std::lround(S(80)), S(256), S(139), S(1));
    Mask ink = combined(glyphs, w, h);
    Mask white = ink.dilated(S(4.5f));
    Mask navy = white.dilated(S(3.0f));
    c.shadow(navy, px(3), px(5), px(3), 0.55f);
    c.draw(navy, solid(hex(0x0B1636)));
    c.draw(white, linear(0, S(70), hex(0xFFFFFF), 0, S(150), hex(0xD8E6F5)));
    static const int order[] = {0, 3, 1, 2, 0, 3, 1, 2, 0};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        Color base = order[i % 9] == 2 ? hex(0x3C8CFF) : ballColor(order[i % 9]);
        float mid = g.top + (g.bottom - g.top) * 0.36f;
        c.draw(g.coverage, linear(0, g.top, shade(base, 1.05f), 0, g.bottom, shade(base, 0.6f)));
        Mask upper = g.coverage * c.mask(roundRect(0, g.top - S(10), (float)w, mid, 1));
        c.draw(upper, linear(0, g.top, hex(0xFFFFFF, 0.32f), 0, mid, hex(0xFFFFFF, 0.04f)));
    }
    sparkle(c, S(452), S(58), S(13));
    sparkle(c, S(62), S(164), S(9));

    // A rail with the six balls resting on it.
    rail(c, S(96), S(222), S(416), S(222), S(10));
    for (int i = 0; i < 6; ++i)
        ball(c, S(131 + i * 50), S(203), S(15), ballColor(i));
    return c;
}

} // namespace menuart
