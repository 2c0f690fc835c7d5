// The level chests: completed (open, full of gold and balls, glowing),
// open to play (closed, warm and shiny) and locked (dark, with a padlock).
#include "Pictures.h"
#include "Props.h"

namespace menuart {

namespace {

// The four colours that make a chest's palette. The two wood colours feed the wood paint, and the
// two band colours shade the metal strips, rim and lock plate.
struct ChestLook {
    Color woodLight, woodDark, band, bandDark;
};

const ChestLook kWarm{hex(0xD8702E), hex(0x8E3A16), hex(0xFFD54A), hex(0xB0760E)};
const ChestLook kLocked{hex(0x5D6472), hex(0x363B47), hex(0x9AA3B2), hex(0x4F5766)};

// The body spans y 31 to 57. The lid reaches down to y 34, so the two overlap and the rim drawn
// later hides the seam.
Sdf chestBody() { return roundRect(7, 31, 57, 57, 4); }
// The round-cornered part rounds the top of the lid. The nearly square part, from y 24 to 33,
// squares off its lower corners.
Sdf chestLid() { return unite(roundRect(7, 12, 57, 34, 11), roundRect(7, 24, 57, 33, 1.5f)); }

// Draws two vertical metal strips, at x 13 and x 44 and 7 pixels wide, clipped to region so they
// follow the outline of the body or the lid. The gradient runs from the caller's top down to the
// bottom of the body at y 57. The caller passes 31 for the body and 12 for the lid, so each part
// starts light at its own top.
void metalBands(Canvas& c, const Sdf& region, const ChestLook& look, float top)
{
    // shade with 1.25 moves the band colour a quarter of the way toward white.
    Paint metal = linear(0, top, shade(look.band, 1.25f), 0, 57, look.bandDark);
    for (float x : {13.0f, 44.0f}) {
        Sdf band = intersect(region, roundRect(x, 0, x + 7, 64, 1));
        c.fill(band, metal);
        c.fill(intersect(region, roundRect(x + 1, 0, x + 2.5f, 64, 0.5f)), hex(0xFFFFFF, 0.35f));
        c.fill(circle(x + 3.5f, 52, 1.2f), look.bandDark);
    }
}

// The layers are an outline, then the wood, then a rim shadow, then the bands, then the optional
// lid, then the rim. Later fills cover earlier ones, so this order decides what overlaps what.
// Without the lid, the callers can draw their own contents above the body first.
void chestBox(Canvas& c, const ChestLook& look, bool withLid)
{
    Sdf body = chestBody();
    // Growing the shape by 1.2 pixels and filling it before the shape itself leaves a dark outline
    // about 1.2 pixels wide. The same pattern is used throughout.
    c.fill(grow(body, 1.2f), hex(0x24130C, 0.9f));
    c.fill(body, grain(wood(look.woodLight, look.woodDark, 1, 0, 5), 0.06f, 3, 9));
    c.fill(intersect(body, roundRect(7, 31, 57, 38, 2)), hex(0x000000, 0.18f)); // under the rim
    metalBands(c, body, look, 31);
    if (withLid) {
        Sdf lid = chestLid();
        c.fill(grow(lid, 1.2f), hex(0x24130C, 0.9f));
        c.fill(lid, grain(wood(shade(look.woodLight, 1.08f), look.woodDark, 1, 0, 17), 0.06f, 3, 4));
        c.fill(intersect(lid, roundRect(10, 14, 54, 21, 4)),
               linear(0, 13, hex(0xFFFFFF, 0.55f), 0, 22, hex(0xFFFFFF, 0.0f))); // lacquer gloss
        metalBands(c, lid, look, 12);
    }
    // Rim between lid and body.
    Sdf rim = roundRect(6, 29.5f, 58, 34, 1.5f);
    // The rim is drawn last, above both lid and body, so it covers the join between them at y 29.5
    // to 34.
    c.fill(grow(rim, 0.8f), hex(0x24130C, 0.9f));
    c.fill(rim, linear(0, 29.5f, shade(look.band, 1.3f), 0, 34, look.bandDark));
}

// The keyhole is a circle joined to a trapezoid that widens downward.
void lockPlate(Canvas& c, const ChestLook& look)
{
    Sdf plate = roundRect(27, 28, 37, 40, 2.5f);
    c.fill(grow(plate, 0.9f), hex(0x3A2208));
    c.fill(plate, linear(27, 28, shade(look.band, 1.4f), 37, 40, look.bandDark));
    c.fill(unite(circle(32, 33, 1.8f), polygon({{31, 33}, {33, 33}, {33.8f, 37.5f}, {30.2f, 37.5f}})), hex(0x2A1505));
}

} // namespace

// state 0 is completed, state 1 is open to play, and any other value draws the locked chest. Every
// state starts with the same soft ground shadow under the chest.
Canvas chest(int state)
{
    Canvas c(64, 64);
    c.shadow(ellipse(33, 58, 27, 4), 0, 0, 2, 0.4f);
    if (state == 0) {
        // Completed: glowing, lid thrown open, gold and balls spilling over.
        rays(c, 32, 28, 34, 10, hex(0xFFE060), 0.9f);
        c.fill(circle(32, 28, 32), radial(32, 28, 32, hex(0xFFF6B8, 1.0f), hex(0xFFD040, 0)));
        // The open lid's inside is drawn before the box, so the body covers its lower edge.
        Sdf lidInside = polygon({{8, 31}, {56, 31}, {52, 7}, {12, 7}});
        c.shadow(grow(unite(lidInside, chestBody()), 3.5f), 0, 0, 2, 1.0f, hex(0xFFD84A));
        c.fill(grow(lidInside, 1.2f), hex(0x24130C, 0.9f));
        c.fill(lidInside, linear(0, 7, hex(0x5A1E0C), 0, 31, hex(0x2E0E05)));
        c.fill(roundRect(11, 5.5f, 53, 10, 1.5f), linear(0, 5, hex(0xFFE27A), 0, 10, hex(0xB0760E)));
        // The heap spans y 21 to 41. The lidless box drawn after it starts at y 31 and hides the
        // lower half, which makes the gold look as if it sits inside the chest.
        Sdf heap = ellipse(32, 31, 24, 10);
        c.fill(heap, radial(28, 24, 22, hex(0xFFF4A8), hex(0xD08A10)));
        const Pt coins[] = {{16, 28}, {24, 24}, {36, 23}, {46, 27}, {30, 28}, {41, 30}, {21, 30}};
        for (const Pt& p : coins) {
            c.fill(ellipse(p.x, p.y, 3.6f, 2.2f), hex(0x9A6208));
            c.fill(ellipse(p.x, p.y - 0.5f, 3.2f, 1.8f), linear(0, p.y - 2, hex(0xFFF7C0), 0, p.y + 1, hex(0xF0B420)));
        }
        ball(c, 22, 21, 5.5f, ballColor(0), false);
        ball(c, 40, 20, 5.5f, ballColor(2), false);
        ball(c, 31, 17, 5.5f, ballColor(1), false);
        // With withLid false, only the body and rim cover the contents, and the balls above y 31
        // stay visible.
        chestBox(c, kWarm, false);
        lockPlate(c, kWarm);
        sparkles(c, {{52, 12, 6}, {10, 17, 4.5f}, {45, 40, 3.5f}});
    } else if (state == 1) {
        // Open to play: closed, warm lacquer, a bright clasp and a twinkle.
        c.fill(circle(32, 34, 30), radial(32, 34, 30, hex(0xFFFFFF, 0.45f), hex(0xFFFFFF, 0)));
        chestBox(c, kWarm, true);
        lockPlate(c, kWarm);
        sparkles(c, {{50, 15, 5.5f}, {13, 47, 3}});
    } else {
        // Locked: dark wood and iron, held shut by a padlock.
        chestBox(c, kLocked, true);
        // The shackle ring spans y 28.5 to 41.5. The padlock body drawn after it starts at y 36,
        // so only the upper loop shows.
        c.fill(ring(circle(32, 35, 6.5f), 2.3f), hex(0x1A1E26));
        c.fill(ring(circle(32, 35, 6.5f), 1.5f), linear(25, 0, hex(0xE2E6EC), 39, 0, hex(0x707888)));
        Sdf body = roundRect(22, 36, 42, 53, 3.5f);
        c.shadow(body, 1, 2, 1, 0.5f);
        c.fill(grow(body, 1.1f), hex(0x1A1E26));
        c.fill(body, brushed(hex(0xF0F2F6), hex(0x727B8C), 36, 53, 21));
        c.fill(unite(circle(32, 42.5f, 2.2f), polygon({{30.8f, 43}, {33.2f, 43}, {34.2f, 49}, {29.8f, 49}})), hex(0x1A1E26));
        c.fill(intersect(body, roundRect(23, 37, 41, 40, 1.5f)), hex(0xFFFFFF, 0.35f));
    }
    return c;
}

} // namespace menuart
