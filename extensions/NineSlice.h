#pragma once
// Geometry of a nine-slice image: four fixed corners, four stretched edges
// and a stretched centre. Pure arithmetic, so it can be checked without a
// driver (the null driver's textures have no size).
#include <irrlicht.h>

namespace nineslice {

// Border sizes as the skin file writes them: tlx is the top row height, tly
// the left column width, brx the bottom row height, bry the right column width.
struct Piece
{
    irr::core::rect<irr::s32> dst;
    irr::core::rect<irr::s32> src;
};

// Lays out the nine pieces (corners, edges, centre in drawing order: top-left,
// top-right, top, left, right, centre, bottom-left, bottom-right, bottom).
// When the target is smaller than the screen borders, the borders shrink
// proportionally. Returns false for a collapsed target (nothing to draw).
bool layout(const irr::core::rect<irr::s32>& srcBorder, const irr::core::rect<irr::s32>& dstBorder,
            const irr::core::dimension2du& textureSize, const irr::core::rect<irr::s32>& target,
            Piece pieces[9]);

// Cuts a piece to the clip, trimming its source in proportion. Returns false
// when nothing of the piece remains visible.
bool clip(Piece& piece, const irr::core::rect<irr::s32>& clipRect);

// Where a progress bar's filled image goes: `fillRect` is the image's place,
// `fillClip` what of it shows. A fill shorter than the bar is high shows the
// left part of a square image rather than a squeezed one.
void progressFill(const irr::core::rect<irr::s32>& bar, const irr::core::rect<irr::s32>* clip, irr::f32 progress,
                  irr::core::rect<irr::s32>& fillRect, irr::core::rect<irr::s32>& fillClip);

// Channel-wise product of two colours, each channel divided by 255.
irr::video::SColor modulate(irr::video::SColor a, irr::video::SColor b);

} // namespace nineslice
