// The funnel's face (see meshes/FunnelFace.h): the window where a drop is
// taken, lighter and framed by yellow lines, with chevrons pointing in; the
// rim yellow above the window and purple beyond it.
#include "kit/Image.h"
#include "kit/Paint.h"
#include "kit/Registry.h"
#include "meshes/FunnelFace.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const Colour Trim = rgb(250, 200, 40);
const Colour DeepPurple = rgb(92, 50, 150);

// 1 inside the window, 0 beyond it, soft over a texel or two.
double inWindow(double x) { return 1 - assetgen::smoothstep(-0.04, 0.04, std::fabs(x) - funnelface::TakenHalfWidth); }

double onLine(double x)
{
    const double d = std::fabs(std::fabs(x) - funnelface::TakenHalfWidth);
    return 1 - assetgen::smoothstep(funnelface::LineWidth / 2 - 0.04, funnelface::LineWidth / 2 + 0.04, d);
}

// Three chevrons under the rim, pointing down into the mouth.
double onChevron(double x, double y)
{
    double amount = 0;
    for (double cx : {-2.4, 0.0, 2.4}) {
        const double dx = std::fabs(x - cx);
        if (dx > 0.8)
            continue;
        const double d = std::fabs(y + 2.1 - dx * 0.6);
        amount = std::fmax(amount, 1 - assetgen::smoothstep(0.14, 0.2, d));
    }
    return amount;
}

assetgen::Image cone()
{
    return assetgen::paintImage(512, 512, [](double u, double v) {
        const double x = funnelface::xAt(u), y = funnelface::yAt(v);
        Colour light = rgb(186, 136, 236), dark = rgb(124, 76, 190);
        Colour c = assetgen::mix(dark, light, 0.35 + 0.5 * assetgen::mottle(u, v, 4, 4, 111));
        c = assetgen::scale(c, 0.96 + 0.06 * assetgen::grain(u, v, 128, 112));
        c = assetgen::mix(assetgen::mix(c, DeepPurple, 0.55), c, inWindow(x));
        c = assetgen::mix(c, Trim, onChevron(x, y) * inWindow(x));
        return assetgen::mix(c, Trim, onLine(x));
    });
}

assetgen::Image rim()
{
    return assetgen::paintImage(512, 64, [](double u, double v) {
        const double x = funnelface::xAt(u);
        Colour yellow = assetgen::mix(rgb(236, 182, 30), rgb(255, 214, 70), assetgen::mottle(u, v, 8, 3, 113));
        Colour purple = assetgen::scale(DeepPurple, 0.95 + 0.1 * assetgen::mottle(u, v, 8, 3, 114));
        return assetgen::mix(purple, yellow, inWindow(x));
    });
}

const assetgen::TextureEntry coneEntry(funnelface::ConeTexture, cone);
const assetgen::TextureEntry rimEntry(funnelface::RimTexture, rim);

}  // namespace
