// The game's few surface finishes, so every toy shares one look.
#pragma once

#include "Geometry.h"

#include <string>

namespace assetgen {

// The cool grey of steel parts, a shade darker than the metal texture, so
// chutes and posts read as steel beside the bright plastic.
const Colour SteelTint{0.62, 0.64, 0.7, 1};

// Coloured plastic with a tight, bright highlight (balls, knobs).
Material glossyPlastic(const std::string& texture, const Colour& tint = {1, 1, 1, 1});
// Lacquered wood: a broad soft sheen.
Material lacqueredWood(const std::string& texture, const Colour& tint = {1, 1, 1, 1});
// Brushed metal: grey-white highlight.
Material brushedMetal(const std::string& texture, const Colour& tint = {1, 1, 1, 1});
// Felt, cloth and other surfaces without a highlight.
Material matte(const std::string& texture, const Colour& tint = {1, 1, 1, 1});

} // namespace assetgen
