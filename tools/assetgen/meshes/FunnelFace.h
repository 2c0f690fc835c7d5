// The funnel's front face: its cone and rim carry textures projected from
// the front, so the painted marks stand at true x positions. A drop is taken
// within 4 of the axis (anywhere above the rim): the face shows that window
// as a lighter mouth between two yellow lines, under a yellow stretch of the
// rim, with the cone beyond it a deeper purple.
#pragma once

namespace funnelface {

const double TakenHalfWidth = 4.0;
// The projection's extent: the funnel's box seen from the front.
const double Left = -6.4, Right = 6.4, Top = 0.4, Bottom = -11.5;
const double LineWidth = 0.3;

const char* const ConeTexture = "Data/Texture/funnel-cone.png";
const char* const RimTexture = "Data/Texture/funnel-rim.png";

inline double xAt(double u) { return Left + u * (Right - Left); }
inline double yAt(double v) { return Top - v * (Top - Bottom); }

}  // namespace funnelface
