// The three result pictures, 512 x 512 over the still running level:
// level complete (a golden star with a tick), game complete (a trophy) and
// level failed (a broken rail, a dropped ball, and the level chests it
// leads back to).
#include "Pictures.h"
#include "Props.h"

#include <cmath>

namespace menuart {

namespace {

const Color kGold = hex(0xFFC52A);

void goldStar(Canvas& c, float cx, float cy, float r, float turn)
{
    Sdf outer = star(cx, cy, r, r * 0.46f, 5, turn);
    c.shadow(outer, (int)(r * 0.04f) + 2, (int)(r * 0.06f) + 3, (int)(r * 0.05f) + 2, 0.4f);
    c.fill(grow(outer, r * 0.035f + 1), hex(0x7A3A00));
    c.fill(outer, linear(cx, cy - r, hex(0xFFF1A0), cx, cy + r, hex(0xE07C08)));
    Sdf inner = star(cx, cy + r * 0.03f, r * 0.78f, r * 0.36f, 5, turn);
    c.fill(inner, linear(cx, cy - r, hex(0xFFE060), cx, cy + r * 0.8f, hex(0xF5A410)));
    c.draw(c.mask(inner) * c.mask(roundRect(0, 0, 512, cy - r * 0.05f, 1)),
           linear(0, cy - r, hex(0xFFFFFF, 0.6f), 0, cy, hex(0xFFFFFF, 0.05f)));
}

void ballArc(Canvas& c, float cx, float y, float spread, float lift, float r)
{
    for (int i = 0; i < 6; ++i) {
        float t = i / 5.0f * 2 - 1;
        ball(c, cx + t * spread, y - (1 - t * t) * lift, r, ballColor(i));
    }
}

void glow(Canvas& c, float cx, float cy, float r, Color tint)
{
    c.fill(circle(cx, cy, r), radial(cx, cy, r, withAlpha(tint, 0.8f), withAlpha(tint, 0)));
}

} // namespace

Canvas resultLevelComplete()
{
    Canvas c(512, 512);
    rays(c, 256, 220, 250, 16, hex(0xFFE27A), 0.7f);
    glow(c, 256, 220, 210, hex(0xFFFBE0));
    confetti(c, 30, 20, 482, 470, 70, 101);
    goldStar(c, 110, 150, 52, -14);
    goldStar(c, 402, 150, 52, 14);
    goldStar(c, 256, 215, 150, 0);
    // The tick: done.
    Sdf tick = unite(capsule(196, 222, 238, 262, 15), capsule(238, 262, 318, 168, 15));
    c.shadow(tick, 2, 4, 3, 0.4f);
    c.fill(grow(tick, 6), hex(0xFFFFFF));
    c.fill(tick, linear(0, 168, hex(0x6EE07A), 0, 270, hex(0x1E8F3A)));
    ballArc(c, 256, 440, 170, 26, 25);
    sparkles(c, {{430, 60, 16}, {70, 300, 12}, {360, 320, 10}});
    return c;
}

Canvas resultGameComplete()
{
    Canvas c(512, 512);
    rays(c, 256, 200, 256, 20, hex(0xFFE27A), 0.75f);
    glow(c, 256, 210, 220, hex(0xFFFBE0));
    confetti(c, 20, 10, 492, 490, 110, 202);

    // The trophy: bowl, handles, stem, foot and a wooden plinth.
    Sdf bowl = intersect(circle(256, 150, 118), roundRect(100, 128, 412, 400, 1));
    Sdf handles = unite(ring(circle(146, 196, 40), 9), ring(circle(366, 196, 40), 9));
    Sdf stem = polygon({{234, 262}, {278, 262}, {266, 332}, {246, 332}});
    Sdf knot = ellipse(256, 300, 22, 9);
    Sdf foot = roundRect(196, 330, 316, 354, 7);
    Sdf cup = unite(unite(bowl, subtract(handles, grow(bowl, -2))), unite(unite(stem, knot), foot));
    Sdf plinth = roundRect(168, 352, 344, 418, 9);
    c.shadow(unite(cup, plinth), 6, 10, 7, 0.45f);
    c.fill(grow(plinth, 2), hex(0x2A150A));
    c.fill(plinth, grain(wood(hex(0xB45A26), hex(0x6A2A0E), 1, 0, 41), 0.05f, 3, 8));
    c.fill(roundRect(172, 355, 340, 366, 5), hex(0xFFFFFF, 0.25f));
    c.fill(grow(cup, 3), hex(0x7A3A00));
    c.fill(cup, linear3(130, 0, hex(0xE28A0C), 382, 0, hex(0xC86E06), hex(0xFFE36A)));
    c.fill(ellipse(256, 130, 118, 18), linear(0, 112, hex(0xFFF3B0), 0, 148, hex(0xD07A08)));
    c.fill(ellipse(256, 131, 104, 12), linear(0, 119, hex(0x8A4A02), 0, 143, hex(0xC8780A)));
    c.fill(intersect(bowl, roundRect(186, 140, 212, 300, 13)), hex(0xFFFFFF, 0.5f));
    c.fill(intersect(bowl, roundRect(222, 140, 230, 300, 4)), hex(0xFFFFFF, 0.3f));
    goldStar(c, 256, 208, 40, 0);
    Sdf plaque = roundRect(206, 370, 306, 402, 5);
    c.fill(grow(plaque, 1.5f), hex(0x5A3000));
    c.fill(plaque, linear(0, 370, hex(0xFFEB9A), 0, 402, hex(0xD08A10)));
    for (int i = 0; i < 3; ++i)
        c.fill(star(232 + i * 24, 386, 9, 4, 5, 0), hex(0x9A5A00));

    goldStar(c, 256, 48, 40, 0);
    goldStar(c, 150, 70, 28, -16);
    goldStar(c, 362, 70, 28, 16);
    ballArc(c, 256, 440, 190, -24, 26);
    sparkles(c, {{440, 150, 16}, {80, 200, 14}, {330, 120, 9}});
    return c;
}

Canvas resultLevelFailed()
{
    Canvas c(512, 512);
    glow(c, 256, 256, 236, hex(0xB8D4F0));

    // The rail broke in two; its pieces hang down at the break.
    rail(c, 60, 104, 226, 146, 16);
    rail(c, 288, 154, 452, 108, 16);
    c.fill(polygon({{224, 138}, {240, 146}, {230, 156}}), hex(0x5A6474));
    c.fill(polygon({{290, 146}, {274, 152}, {286, 164}}), hex(0x5A6474));
    // The dropped ball with its fall lines.
    for (int i = 0; i < 3; ++i)
        c.fill(capsule(234 + i * 22, 226 - (i == 1) * 10, 234 + i * 22, 258 - (i == 1) * 10, 3.5f),
               linear(0, 210, hex(0xFFFFFF, 0.0f), 0, 258, hex(0xFFFFFF, 0.9f)));
    ball(c, 256, 318, 46, ballColor(2), false);

    // A click leads back to the level choice: a row of its chests on a
    // shelf under the ball, the middle one lit, with a back arrow beside it.
    Sdf shelf = roundRect(112, 446, 400, 458, 5);
    c.shadow(shelf, 2, 4, 3, 0.35f);
    c.fill(grow(shelf, 1.5f), hex(0x2A150A));
    c.fill(shelf, grain(wood(hex(0xB45A26), hex(0x6A2A0E), 1, 0, 29), 0.05f, 3, 8));
    c.fill(circle(256, 420, 44), radial(256, 420, 44, hex(0xFFF6C8, 0.8f), hex(0xFFF6C8, 0)));
    const Canvas open = chest(1);
    for (int i = -1; i <= 1; ++i)
        c.place(open, 224 + i * 80, 388);
    Sdf back = unite(roundRect(62, 406, 98, 422, 6),
                     polygon({{36, 414}, {70, 390}, {70, 438}}));
    c.shadow(back, 2, 3, 3, 0.4f);
    c.fill(grow(back, 4), hex(0xFFFFFF));
    c.fill(grow(back, 1.5f), hex(0x0E3A6E));
    c.fill(back, linear(0, 390, hex(0x8FD0FF), 0, 438, hex(0x1F6FC8)));
    sparkles(c, {{110, 236, 9}, {410, 250, 11}}, hex(0xE8F2FF));
    return c;
}

} // namespace menuart
