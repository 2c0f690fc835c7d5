// Comic speech balloons for the hints: 256 x 64 with the tail pointing out
// of the top left corner (toward the spot the hint talks about), or, for
// the right-hand variant, out of the bottom right corner.
#include "Pictures.h"
#include "Props.h"

namespace menuart {

Canvas balloon(bool tailTopLeft)
{
    Canvas c(256, 64);
    // Drawn as the top-left variant; the other one mirrors the shape only,
    // so light still comes from above.
    auto place = [tailTopLeft](float x, float y) {
        return tailTopLeft ? Pt{x, y} : Pt{256 - x, 64 - y};
    };
    Sdf body = roundRect(45, 4, 252, 60, 22);
    Sdf tail = polygon({{1.5f, 1.5f}, {66, 16}, {54, 38}});
    Sdf shape = transformed(unite(body, tail), place);
    c.shadow(grow(shape, 1.2f), 2, 2, 1, 0.35f);
    c.fill(grow(shape, 1.8f), hex(0x0D0D4B));
    c.fill(shape, grain(linear(0, 4, hex(0xFFFFFF), 0, 62, hex(0xDDEBFA)), 0.015f, 4, 12));
    Sdf gloss = transformed(roundRect(60, 7, 238, 20, 7), [tailTopLeft](float x, float y) {
        return tailTopLeft ? Pt{x, y} : Pt{256 - x, y};
    });
    c.fill(gloss, linear(0, 7, hex(0xFFFFFF, 0.9f), 0, 20, hex(0xFFFFFF, 0.0f)));
    return c;
}

} // namespace menuart
