#include "Materials.h"

namespace assetgen {

namespace {

Material finish(const std::string& texture, const Colour& tint, double shininess, double specular)
{
    Material m;
    m.diffuse = tint;
    m.shininess = shininess;
    m.specular = {specular, specular, specular, 1};
    m.texture = texture;
    return m;
}

} // namespace

Material glossyPlastic(const std::string& texture, const Colour& tint) { return finish(texture, tint, 60, 0.45); }
Material lacqueredWood(const std::string& texture, const Colour& tint) { return finish(texture, tint, 20, 0.35); }
Material brushedMetal(const std::string& texture, const Colour& tint) { return finish(texture, tint, 12, 0.5); }
Material matte(const std::string& texture, const Colour& tint) { return finish(texture, tint, 0, 0); }

} // namespace assetgen
