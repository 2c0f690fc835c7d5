// Text shapes from a TrueType font, one coverage mask per letter.
#pragma once

#include "Kit.h"

#include <string>

namespace menuart {

struct Glyph {
    Mask coverage;
    float left, right, top, bottom; // ink box in picture pixels
};

class Font {
public:
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    bool ok() const { return face != nullptr; }
    // Lays out ASCII text centred on centreX with its baseline at baselineY.
    std::vector<Glyph> layout(int width, int height, const std::string& text, int pixelSize,
                              float centreX, float baselineY, float tracking) const;
private:
    void* library = nullptr;
    void* face = nullptr;
};

Mask combined(const std::vector<Glyph>& glyphs, int width, int height);

} // namespace menuart
