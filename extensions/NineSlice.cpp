/*
 * Works out where a nine-slice image's pieces go on screen and where each one comes from in the
 * texture. layout splits a target into nine destination and source rectangle pairs. clip then
 * trims each piece to a clip rectangle, cutting its source by the same proportion. progressFill
 * places a progress bar's fill image, and modulate tints one colour by another.
 */
#include "NineSlice.h"

using namespace irr;

namespace nineslice {

bool layout(const core::rect<s32>& srcBorder, const core::rect<s32>& dstBorder,
            const core::dimension2du& textureSize, const core::rect<s32>& target, Piece pieces[9])
{
    // The axes are crossed to follow the file's order: X coordinates give the row heights (T, B)
    // and Y coordinates give the column widths (L, R).
    s32 L = dstBorder.UpperLeftCorner.Y, T = dstBorder.UpperLeftCorner.X;
    s32 R = dstBorder.LowerRightCorner.Y, B = dstBorder.LowerRightCorner.X;
    const s32 sL = srcBorder.UpperLeftCorner.Y, sT = srcBorder.UpperLeftCorner.X;
    const s32 sR = srcBorder.LowerRightCorner.Y, sB = srcBorder.LowerRightCorner.X;
    const s32 x1 = target.UpperLeftCorner.X, y1 = target.UpperLeftCorner.Y;
    const s32 x2 = target.LowerRightCorner.X, y2 = target.LowerRightCorner.Y;
    const s32 w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return false;

    // Borders that do not fit shrink together; a zero border sum needs no scale.
    f32 scale = 1.0f;
    // E.g. w = 20 with L + R = 40 gives a scale of 0.5. The smaller of the two axis scales applies
    // to all four borders, which are truncated to whole pixels.
    if (L + R > 0 && w < L + R)
        scale = (f32)w / (f32)(L + R);
    if (T + B > 0 && h < T + B)
        scale = core::min_(scale, (f32)h / (f32)(T + B));
    if (scale < 1.0f)
    {
        L = (s32)(L * scale);
        T = (s32)(T * scale);
        R = (s32)(R * scale);
        B = (s32)(B * scale);
    }

    // Corner sources are fixed at the texture's edges, sL by sT and so on. The edge and centre
    // sources span whatever lies between them.
    const s32 tw = (s32)textureSize.Width, th = (s32)textureSize.Height;
    typedef core::rect<s32> r;
    pieces[0] = {r(x1, y1, x1 + L, y1 + T), r(0, 0, sL, sT)};
    pieces[1] = {r(x2 - R, y1, x2, y1 + T), r(tw - sR, 0, tw, sT)};
    pieces[2] = {r(x1 + L, y1, x2 - R, y1 + T), r(sL, 0, tw - sR, sT)};
    pieces[3] = {r(x1, y1 + T, x1 + L, y2 - B), r(0, sT, sL, th - sB)};
    pieces[4] = {r(x2 - R, y1 + T, x2, y2 - B), r(tw - sR, sT, tw, th - sB)};
    pieces[5] = {r(x1 + L, y1 + T, x2 - R, y2 - B), r(sL, sT, tw - sR, th - sB)};
    pieces[6] = {r(x1, y2 - B, x1 + L, y2), r(0, th - sB, sL, th)};
    pieces[7] = {r(x2 - R, y2 - B, x2, y2), r(tw - sR, th - sB, tw, th)};
    pieces[8] = {r(x1 + L, y2 - B, x2 - R, y2), r(sL, th - sB, tw - sR, th)};
    return true;
}

namespace {
// Source length removed when `cut` of a destination of length `extent` goes.
s32 sourceCut(s32 srcExtent, s32 cut, s32 extent)
{
    // Widened to 64 bits so the product cannot overflow. E.g. a source of 30 with 5 of a
    // destination of 10 cut away removes 15.
    return (s32)((s64)srcExtent * cut / extent);
}
} // namespace

bool clip(Piece& p, const core::rect<s32>& c)
{
    core::rect<s32>& d = p.dst;
    core::rect<s32>& s = p.src;
    if (d.getWidth() <= 0 || d.getHeight() <= 0)
        return false;
    if (d.UpperLeftCorner.X < c.UpperLeftCorner.X)
    {
        // The source cut uses the widths from before the destination corner moves, so it keeps the
        // proportion of the original piece.
        s.UpperLeftCorner.X += sourceCut(s.getWidth(), c.UpperLeftCorner.X - d.UpperLeftCorner.X, d.getWidth());
        d.UpperLeftCorner.X = c.UpperLeftCorner.X;
        if (d.getWidth() <= 0)
            return false;
    }
    if (d.UpperLeftCorner.Y < c.UpperLeftCorner.Y)
    {
        s.UpperLeftCorner.Y += sourceCut(s.getHeight(), c.UpperLeftCorner.Y - d.UpperLeftCorner.Y, d.getHeight());
        d.UpperLeftCorner.Y = c.UpperLeftCorner.Y;
        if (d.getHeight() <= 0)
            return false;
    }
    if (d.LowerRightCorner.X > c.LowerRightCorner.X)
    {
        // These widths already reflect any left or top cut. There is no early exit here, because
        // the final check catches a piece that has collapsed.
        s.LowerRightCorner.X -= sourceCut(s.getWidth(), d.LowerRightCorner.X - c.LowerRightCorner.X, d.getWidth());
        d.LowerRightCorner.X = c.LowerRightCorner.X;
    }
    if (d.LowerRightCorner.Y > c.LowerRightCorner.Y)
    {
        s.LowerRightCorner.Y -= sourceCut(s.getHeight(), d.LowerRightCorner.Y - c.LowerRightCorner.Y, d.getHeight());
        d.LowerRightCorner.Y = c.LowerRightCorner.Y;
    }
    return d.getWidth() > 0 && d.getHeight() > 0;
}

void progressFill(const core::rect<s32>& bar, const core::rect<s32>* clip, f32 progress,
                  core::rect<s32>& fillRect, core::rect<s32>& fillClip)
{
    // E.g. a bar 100 wide and 20 high at progress 0.1 fills 10. That is under the height, so the
    // image stays 20 wide (square) and the clip shows only its left 10. At 0.5 the image is 50
    // wide.
    const s32 filled = (s32)(core::min_(progress, 1.0f) * bar.getWidth());
    const s32 height = bar.getHeight();
    fillClip = clip ? *clip : bar;
    fillRect = bar;
    if (filled < height)
    {
        if (fillClip.LowerRightCorner.X > bar.UpperLeftCorner.X + filled)
            fillClip.LowerRightCorner.X = bar.UpperLeftCorner.X + filled;
        fillRect.LowerRightCorner.X = bar.UpperLeftCorner.X + height;
    }
    else
        fillRect.LowerRightCorner.X = bar.UpperLeftCorner.X + filled;
}

video::SColor modulate(video::SColor a, video::SColor b)
{
    // Each channel is multiplied and divided by 255, so 255 leaves the other channel unchanged and
    // 128 with 255 gives 128.
    return video::SColor(a.getAlpha() * b.getAlpha() / 255, a.getRed() * b.getRed() / 255,
                         a.getGreen() * b.getGreen() / 255, a.getBlue() * b.getBlue() / 255);
}

} // namespace nineslice
