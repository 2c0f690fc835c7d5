// Images the generator paints, and their PNG encoding through the engine's
// null driver (which needs no display).
#pragma once

#include "Geometry.h"

#include <string>
#include <vector>

namespace irr { class IrrlichtDevice; }

namespace assetgen {

struct Image {
    int width = 0, height = 0;
    std::vector<Colour> pixels; // row by row from the top, channels 0..1

    Image() = default;
    Image(int w, int h, const Colour& fill = {0, 0, 0, 1}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Colour& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// An opaque w x h image whose every texel is paint(u, v), with u and v in
// 0..1 at the texel's centre (v from the top).
template <class Paint>
Image paintImage(int w, int h, Paint paint)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Colour c = paint((x + 0.5) / w, (y + 0.5) / h);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

// Owns a null-driver device for encoding; one per generator run.
class PngEncoder {
public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    bool ready() const { return device != nullptr; }
    // The PNG file's bytes; false when the engine cannot encode.
    bool encode(const Image& image, std::string& bytes);

private:
    irr::IrrlichtDevice* device = nullptr;
};

} // namespace assetgen
