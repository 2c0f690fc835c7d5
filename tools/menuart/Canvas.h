// A picture being drawn: premultiplied colour, composited "over".
#pragma once

#include "Kit.h"

#include <string>

namespace irr { namespace video { class IVideoDriver; } }

namespace menuart {

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w; }
    int height() const { return h; }
    Mask mask(const Sdf& shape, float soft = 0.0f) const { return Mask::of(w, h, shape, soft); }

    void draw(const Mask& coverage, const Paint& paint, float opacity = 1.0f);
    void fill(const Sdf& shape, const Paint& paint, float opacity = 1.0f);
    void fill(const Sdf& shape, Color c, float opacity = 1.0f);
    // A soft drop shadow of the coverage, moved by (dx, dy).
    void shadow(const Mask& coverage, int dx, int dy, int blur, float opacity, Color c = hex(0x10183A));
    void shadow(const Sdf& shape, int dx, int dy, int blur, float opacity, Color c = hex(0x10183A));
    // Composites another picture with its top left corner at (x, y).
    void place(const Canvas& picture, int x, int y);
    // Writes a 32-bit PNG with alpha through the engine's image writer.
    bool write(irr::video::IVideoDriver* driver, const std::string& path) const;
private:
    int w, h;
    std::vector<Color> px; // premultiplied
};

} // namespace menuart
