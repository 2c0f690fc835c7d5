#include "SkinArt.h"

#include <cmath>

namespace {

// A colour that runs from `top` to `bottom` between the rows y1 and y2.
std::function<Rgba(int, int)> vertical(Rgba top, Rgba bottom, float y1, float y2)
{
    return [=](int, int y) { return mix(top, bottom, (y + 0.5f - y1) / (y2 - y1)); };
}

std::function<Rgba(int, int)> solid(Rgba c)
{
    return [=](int, int) { return c; };
}

// Lacquer highlight: white fading out over the upper part of a shape.
void gloss(Canvas& c, const RoundRect& shape, float strength)
{
    c.fill(shape, [=](int, int y) {
        const float t = (y + 0.5f - shape.y1) / (shape.y2 - shape.y1);
        return Rgba{1, 1, 1, strength * (1.0f - t) * (1.0f - t) + 0.04f};
    });
}

// Brushed metal: fine horizontal streaks over a soft vertical gradient.
std::function<Rgba(int, int)> brushedMetal(float y1, float y2)
{
    return [=](int, int y) {
        Rgba base = mix(rgb(238, 241, 245), rgb(176, 184, 194), (y + 0.5f - y1) / (y2 - y1));
        const float streak = (hashNoise(y * 13 + 7) - 0.5f) * 0.06f;
        return Rgba{base.r + streak, base.g + streak, base.b + streak, 1.0f};
    };
}

// Honey-coloured lacquered wood; the grain runs along the frame side it is on.
Rgba wood(int x, int y, int w, int h, int border)
{
    const bool side = (x < border || x >= w - border) && y >= border && y < h - border;
    const int across = side ? x : y;
    const float grain = 0.5f + 0.5f * std::sin(across * 1.9f + hashNoise(across) * 2.0f);
    Rgba c = mix(rgb(214, 146, 74), rgb(168, 98, 44), grain * 0.6f);
    return c;
}

// White field sunk into its rim: an inner shadow under the top edge.
void insetField(Canvas& c, const RoundRect& field)
{
    c.fill(field, vertical(rgb(236, 240, 246), rgb(255, 255, 255), field.y1, field.y1 + 8));
    c.fill(field, [=](int, int y) {
        const float t = (y + 0.5f - field.y1) / 4.0f;
        return Rgba{0.1f, 0.15f, 0.25f, t < 1.0f ? 0.22f * (1.0f - t) : 0.0f};
    });
}

// A plastic plate filling the canvas: a dark rim around a lit gradient face.
void plasticPlate(Canvas& c, float radius, Rgba rim, Rgba top, Rgba bottom)
{
    const float W = (float)c.width(), H = (float)c.height();
    c.fill({0, 0, W, H, radius}, solid(rim));
    c.fill({1, 1, W - 1.0f, H - 1.0f, radius - 1.0f}, vertical(top, bottom, 1, H - 1.0f));
}

} // namespace

Canvas makeButton(bool pressed)
{
    const int W = 96, H = 48;
    Canvas c(W, H);
    if (!pressed)
    {
        // Soft shadow under the raised plastic.
        c.fill({1, 3, W - 1.0f, H - 0.5f, 12}, solid(Rgba{0.25f, 0.15f, 0.05f, 0.35f}), 2.5f);
        c.fill({0, 0, (float)W, H - 2.0f, 12}, solid(rgb(206, 120, 24)));
        c.fill({2, 2, W - 2.0f, H - 4.0f, 10}, vertical(rgb(255, 228, 110), rgb(247, 172, 40), 2, H - 4.0f));
        gloss(c, {4, 3, W - 4.0f, 22, 8}, 0.55f);
        // Bright lip along the bottom of the face.
        c.fill({6, H - 8.0f, W - 6.0f, H - 5.0f, 1.5f}, solid(Rgba{1.0f, 0.95f, 0.7f, 0.35f}));
    }
    else
    {
        // Pushed in: no shadow, darker face lit from below.
        c.fill({0, 2, (float)W, (float)H, 12}, solid(rgb(176, 96, 18)));
        c.fill({2, 4, W - 2.0f, H - 2.0f, 10}, vertical(rgb(236, 146, 30), rgb(255, 210, 90), 4, H - 2.0f));
        c.fill({2, 4, W - 2.0f, H - 2.0f, 10}, [](int, int y) {
            const float t = (y - 4.0f) / 7.0f;
            return Rgba{0.35f, 0.18f, 0.0f, t < 1.0f ? 0.45f * (1.0f - t) : 0.0f};
        });
    }
    return c;
}

Canvas makeWindow()
{
    const int W = 128, H = 128, border = 8, title = 30;
    Canvas c(W, H);
    c.fill({0, 0, (float)W, (float)H, 7}, solid(rgb(110, 58, 24)));
    c.fill({1, 1, W - 1.0f, H - 1.0f, 6}, [=](int x, int y) { return wood(x, y, W, H, border); });
    gloss(c, {1, 1, W - 1.0f, H - 1.0f, 6}, 0.12f);
    // Red lacquered title band.
    c.fill({3, 3, W - 3.0f, title - 2.0f, 8}, solid(rgb(150, 22, 24)));
    c.fill({4, 4, W - 4.0f, title - 3.0f, 7}, vertical(rgb(240, 80, 64), rgb(190, 34, 36), 4, title - 3.0f));
    gloss(c, {5, 5, W - 5.0f, title * 0.55f, 5}, 0.45f);
    // Cream body with a thin dark groove where it meets the frame.
    c.fill({border - 1.0f, title - 1.0f, W - border + 1.0f, H - border + 1.0f, 0}, solid(rgb(120, 70, 30)));
    c.fill({(float)border, (float)title, (float)(W - border), (float)(H - border), 0}, solid(rgb(255, 249, 236)));
    c.fill({(float)border, (float)title, (float)(W - border), title + 1.0f, 0}, solid(Rgba{0.4f, 0.25f, 0.1f, 0.25f}));
    return c;
}

Canvas makeSunkenPane()
{
    const int W = 32, H = 32;
    Canvas c(W, H);
    // A light lip under the bottom edge makes the field read as pressed in.
    c.fill({0, 1, (float)W, (float)H, 5}, solid(Rgba{1, 1, 1, 0.7f}));
    c.fill({0, 0, (float)W, H - 1.0f, 5}, solid(rgb(120, 146, 176)));
    insetField(c, {1.5f, 1.5f, W - 1.5f, H - 2.5f, 4});
    return c;
}

Canvas makeTabBody()
{
    const int W = 64, H = 64;
    Canvas c(W, H);
    plasticPlate(c, 7, rgb(46, 112, 196), rgb(96, 168, 240), rgb(52, 128, 214));
    c.fill({4, 4, W - 4.0f, H - 4.0f, 4}, solid(rgb(34, 92, 170)));
    c.fill({5, 5, W - 5.0f, H - 5.0f, 3}, solid(rgb(244, 248, 255)));
    return c;
}

Canvas makeTabButton()
{
    const int W = 64, H = 32;
    Canvas c(W, H);
    // Rounded only at the top: the tab stands on the body below it.
    c.fill({0, 0, (float)W, H + 12.0f, 9}, solid(rgb(40, 120, 36)));
    c.fill({2, 2, W - 2.0f, H + 12.0f, 7}, vertical(rgb(150, 226, 104), rgb(64, 170, 52), 2, (float)H));
    gloss(c, {4, 3, W - 4.0f, H * 0.55f, 6}, 0.5f);
    return c;
}

Canvas makeCheckBox()
{
    const int W = 24, H = 24;
    Canvas c(W, H);
    plasticPlate(c, 6, rgb(40, 110, 200), rgb(110, 180, 250), rgb(44, 118, 210));
    insetField(c, {3.5f, 3.5f, W - 3.5f, H - 3.5f, 3});
    return c;
}

Canvas makeComboBox()
{
    const int W = 64, H = 32;
    Canvas c(W, H);
    c.fill({0, 0, (float)W, (float)H, 6}, solid(rgb(96, 104, 116)));
    c.fill({1, 1, W - 1.0f, H - 1.0f, 5}, brushedMetal(1, H - 1.0f));
    gloss(c, {2, 1.5f, W - 2.0f, H * 0.5f, 4}, 0.35f);
    c.fill({4, 4, W - 4.0f, H - 4.0f, 3}, solid(rgb(120, 128, 140)));
    insetField(c, {5, 5, W - 5.0f, H - 5.0f, 2});
    return c;
}
