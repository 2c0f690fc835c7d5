#include "Materials.h"

namespace assetgen {

namespace {

// Share of the lights' diffuse light a surface gives back. A face turned to
// both level lights gets up to 1.5 of their light plus the ambient 0.38:
// at full reflectance every painted colour brighter than a middle grey
// burnt white. At this share a face lit by both shows its texture at about
// the brightness it was painted with, and one in the shade keeps its colour.
const double Reflectance = 0.6;

Material finish(const std::string& texture, const Colour& tint, double shininess, double specular)
{
    Material m;
    m.diffuse = {tint.r * Reflectance, tint.g * Reflectance, tint.b * Reflectance, tint.a};
    m.shininess = shininess;
    m.specular = {specular, specular, specular, 1};
    m.texture = texture;
    return m;
}

} // namespace

// The engine lights per vertex, so a highlight lands on a face's corners
// and shades the whole face from there: on the big flat faces of a toy a
// strong one flashed the face white as the lights went round. Highlights
// stay faint enough that the surface under them keeps its colour.
Material glossyPlastic(const std::string& texture, const Colour& tint) { return finish(texture, tint, 40, 0.25); }
Material lacqueredWood(const std::string& texture, const Colour& tint) { return finish(texture, tint, 16, 0.15); }
Material brushedMetal(const std::string& texture, const Colour& tint) { return finish(texture, tint, 10, 0.22); }
Material matte(const std::string& texture, const Colour& tint) { return finish(texture, tint, 0, 0); }

} // namespace assetgen
