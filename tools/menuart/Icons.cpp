// The two mouse cursors and the three game panel icons.
#include "Pictures.h"
#include "Props.h"

namespace menuart {

// The classic arrow with its tip at (tipX, tipY).
static Sdf arrow(float tipX, float tipY, float s)
{
    // The outline is in units at scale 1 with the tip at the origin, and each point is scaled by s
    // and then moved to the tip.
    const Pt shape[] = {{0, 0}, {0, 18}, {4.3f, 14}, {7.3f, 21}, {10.5f, 19.7f}, {7.6f, 13}, {13, 13}};
    std::vector<Pt> p;
    for (const Pt& q : shape)
        p.push_back({tipX + q.x * s, tipY + q.y * s});
    return polygon(p);
}

static void drawArrow(Canvas& c, float s, Color top, Color bottom)
{
    // Inset by the outline so the outline's tip lands on the hot spot (7, 7).
    Sdf a = arrow(8.2f, 8.6f, s);
    // The layers are the shadow, the outline ring grown by 1.4, the gradient body, and then a
    // highlight stroke clipped to the arrow so it never crosses the outline.
    c.shadow(grow(a, 1.3f), 2, 2, 1, 0.45f);
    c.fill(grow(a, 1.4f), hex(0x141C3C));
    // The gradient runs from the tip to a point 8s right and 20s down, which follows the arrow's
    // length at any scale.
    c.fill(a, linear(8, 8, top, 8 + 8 * s, 8 + 20 * s, bottom));
    c.fill(intersect(a, capsule(9.6f, 12, 9.6f, 20, 0.9f)), hex(0xFFFFFF, 0.7f));
}

Canvas cursorPointer()
{
    Canvas c(32, 32);
    drawArrow(c, 1.1f, hex(0xFFFFFF), hex(0xA9D4FF));
    return c;
}

Canvas cursorDrag()
{
    Canvas c(32, 32);
    drawArrow(c, 0.95f, hex(0xFFF3A0), hex(0xFF9A1F));
    // The ball being carried.
    c.fill(circle(22.5f, 22.5f, 7.8f), hex(0x141C3C));
    ball(c, 22.5f, 22.5f, 6.6f, ballColor(0), false);
    return c;
}

Canvas iconMenu()
{
    Canvas c(32, 32);
    plasticButton(c, 16, 16, 14.5f, hex(0x2C7BE5));
    for (int i = 0; i < 3; ++i) {
        // The three bars sit at y 10.5, 16 and 21.5, centred on the button.
        float y = 10.5f + i * 5.5f;
        // A blur of 0 gives a hard shadow one pixel below each bar.
        c.shadow(capsule(10, y, 22, y, 1.7f), 0, 1, 0, 0.5f);
        c.fill(capsule(10, y, 22, y, 1.7f), hex(0xFFFFFF));
    }
    return c;
}

Canvas iconIdea()
{
    Canvas c(32, 32);
    plasticButton(c, 16, 16, 14.5f, hex(0x7B4FD8));
    // A soft glow is drawn first, behind the bulb.
    c.fill(circle(16, 13, 10), radial(16, 13, 10, hex(0xFFF6B0, 0.8f), hex(0xFFE060, 0)));
    // The bulb is a circle joined to a narrow neck, outlined by growing it by one pixel.
    Sdf bulb = unite(circle(16, 12.5f, 6.5f), roundRect(13, 15, 19, 21, 1.5f));
    c.fill(grow(bulb, 1.0f), hex(0x5A3A10));
    c.fill(bulb, radial(14.5f, 11, 8, hex(0xFFFDE0), hex(0xFFC21A)));
    c.fill(ellipse(14, 10, 2.2f, 1.5f), hex(0xFFFFFF, 0.9f));
    // The base gradient runs across x, from light on the left to dark on the right.
    c.fill(roundRect(13, 20.5f, 19, 25.5f, 1.5f), linear(13, 0, hex(0xE6EBF0), 19, 0, hex(0x7A8494)));
    c.fill(capsule(13.5f, 22.3f, 18.5f, 22.3f, 0.5f), hex(0x4A5260));
    c.fill(capsule(14.5f, 26.3f, 17.5f, 26.3f, 1.0f), hex(0x4A5260));
    return c;
}

Canvas iconBuyBalls()
{
    Canvas c(32, 32);
    plasticButton(c, 16, 16, 14.5f, hex(0x26A65B));
    ball(c, 11.5f, 18.5f, 5.2f, ballColor(0), false);
    ball(c, 19.5f, 20, 5.2f, ballColor(2), false);
    ball(c, 15, 11.5f, 5.2f, ballColor(3), false);
    // The plus badge: buy more.
    c.fill(circle(23.5f, 9, 5.5f), hex(0x141C3C));
    c.fill(circle(23.5f, 9, 4.5f), linear(0, 4.5f, hex(0xFFE98A), 0, 13.5f, hex(0xF39A12)));
    // The two capsules, each 5 pixels long, cross at the badge centre to form the plus.
    c.fill(capsule(21, 9, 26, 9, 0.95f), hex(0xFFFFFF));
    c.fill(capsule(23.5f, 6.5f, 23.5f, 11.5f, 0.95f), hex(0xFFFFFF));
    return c;
}

} // namespace menuart
