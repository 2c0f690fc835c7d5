// The main menu backdrop: the game's sign above a little ball machine of
// rails, gears, a funnel and a collecting bin.
#include "Pictures.h"
#include "Props.h"

#include <cmath>

namespace menuart {

namespace {

struct Track {
    float ax, ay, bx, by;
};

const float kRail = 12.0f;

// Centre of a ball of radius r resting on the track at fraction t.
Pt onTrack(const Track& k, float t, float r)
{
    float dx = k.bx - k.ax, dy = k.by - k.ay, len = std::hypot(dx, dy);
    float nx = dy / len, ny = -dx / len;
    if (ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    float d = r + kRail / 2;
    return {k.ax + dx * t + nx * d, k.ay + dy * t + ny * d};
}

void plasticGear(Canvas& c, float cx, float cy, float r, int teeth, Color base)
{
    Sdf g = gear(cx, cy, r, r * 0.16f, teeth);
    c.shadow(g, 4, 6, 5, 0.35f);
    c.fill(grow(g, 1.5f), hex(0x1B2033));
    c.fill(g, radial(cx - r * 0.4f, cy - r * 0.5f, r * 1.8f, shade(base, 1.3f), shade(base, 0.55f)));
    c.fill(ring(circle(cx, cy, r * 0.62f), r * 0.05f), hex(0x000000, 0.18f));
    for (int i = 0; i < 5; ++i) {
        float a = i * 2 * 3.14159265f / 5 + 0.3f;
        float hx = cx + std::cos(a) * r * 0.4f, hy = cy + std::sin(a) * r * 0.4f;
        c.fill(circle(hx, hy, r * 0.14f), shade(base, 1.25f));
        c.fill(circle(hx - 0.8f, hy - 0.8f, r * 0.13f), shade(base, 0.45f));
    }
    c.fill(circle(cx, cy, r * 0.2f), radial(cx - 3, cy - 3, r * 0.25f, hex(0xF4F6F8), hex(0x6A7383)));
    c.fill(ellipse(cx - r * 0.2f, cy - r * 0.55f, r * 0.45f, r * 0.2f), hex(0xFFFFFF, 0.25f));
}

// A brass clamp holding a rail end to the post.
void clamp(Canvas& c, float x, float y)
{
    Sdf block = roundRect(x, y - 9, x + 22, y + 9, 4);
    c.shadow(block, 2, 3, 2, 0.35f);
    c.fill(grow(block, 1.2f), hex(0x4A2E00));
    c.fill(block, linear(0, y - 9, hex(0xFFE8A0), 0, y + 9, hex(0xA87010)));
    c.fill(circle(x + 15, y, 2.6f), radial(x + 14, y - 1, 3, hex(0xFFFFFF), hex(0x6A4A10)));
}

} // namespace

Canvas menuBackdrop(const Font& font)
{
    Canvas c(512, 512);
    c.shadow(ellipse(280, 500, 210, 10), 0, 0, 6, 0.35f);

    // The wooden post that carries the rails.
    Sdf post = roundRect(438, 170, 466, 492, 6);
    c.shadow(post, 5, 6, 5, 0.35f);
    c.fill(grow(post, 1.5f), hex(0x2A150A));
    c.fill(post, grain(wood(hex(0xD98A45), hex(0x94501F), 0, 1, 31), 0.05f, 3, 5));
    c.fill(roundRect(442, 172, 449, 490, 3), hex(0xFFFFFF, 0.25f));

    plasticGear(c, 200, 300, 44, 10, ballColor(3));
    plasticGear(c, 276, 268, 27, 7, ballColor(1));

    const Track t1{92, 222, 432, 262}, t2{432, 330, 118, 372}, t3{112, 428, 352, 462};

    // The funnel that feeds the first rail.
    Sdf funnel = polygon({{36, 160}, {132, 160}, {102, 200}, {66, 200}});
    c.shadow(funnel, 4, 6, 4, 0.35f);
    c.fill(grow(funnel, 1.8f), hex(0x3A0A0A));
    c.fill(funnel, linear(36, 0, hex(0xFF7A6A), 132, 0, hex(0x9A1414)));
    c.fill(roundRect(32, 154, 136, 164, 4), linear(0, 154, hex(0xFFB0A0), 0, 164, hex(0xB81C1C)));
    c.fill(roundRect(50, 166, 64, 194, 5), hex(0xFFFFFF, 0.3f));
    c.fill(roundRect(70, 198, 98, 212, 3), linear(70, 0, hex(0xE05050), 98, 0, hex(0x7A1010)));

    rail(c, t1.ax, t1.ay, t1.bx, t1.by, kRail);
    rail(c, t2.ax, t2.ay, t2.bx, t2.by, kRail);
    rail(c, t3.ax, t3.ay, t3.bx, t3.by, kRail);

    clamp(c, 428, 262);
    clamp(c, 428, 330);

    const float r = 15;
    Pt p = onTrack(t1, 0.2f, r);
    ball(c, p.x, p.y, r, ballColor(0), false);
    p = onTrack(t1, 0.55f, r);
    ball(c, p.x, p.y, r, ballColor(2), false);
    p = onTrack(t2, 0.3f, r);
    ball(c, p.x, p.y, r, ballColor(5), false);
    p = onTrack(t2, 0.78f, r);
    ball(c, p.x, p.y, r, ballColor(1), false);
    p = onTrack(t3, 0.45f, r);
    ball(c, p.x, p.y, r, ballColor(4), false);
    // A ball dropping from the second rail to the third, with motion lines.
    for (int i = 0; i < 3; ++i)
        c.fill(capsule(88 + i * 9, 372, 88 + i * 9, 392, 2), hex(0xFFFFFF, 0.75f));
    ball(c, 96, 404, r, ballColor(3), false);

    // The collecting bin at the end, blue plastic with a ball inside.
    ball(c, 392, 458, r, ballColor(0), false);
    Sdf bin = roundRect(350, 462, 436, 500, 8);
    c.shadow(bin, 4, 4, 4, 0.35f);
    c.fill(grow(bin, 1.8f), hex(0x0A1A40));
    c.fill(bin, linear(0, 462, hex(0x5AA0FF), 0, 500, hex(0x1646A8)));
    c.fill(roundRect(356, 466, 430, 474, 4), hex(0xFFFFFF, 0.35f));

    sparkle(c, 470, 200, 10);
    sparkle(c, 150, 240, 7);

    // The game's name on top.
    c.place(logo(font, 352), 92, -12);
    return c;
}

} // namespace menuart
