// Textures that repeat across a surface must not show where they meet
// themselves: the step across the wrapped edge is no larger than an
// ordinary step between neighbouring texels.
#include <gtest/gtest.h>
#include <irrlicht.h>
#include "platform/ImageLoader.h"

#include <cstdlib>

using namespace irr;

namespace {

// Sum of the absolute red, green and blue differences between two texels, from 0 to 765. Alpha is
// ignored.
int step(video::IImage* image, u32 x0, u32 y0, u32 x1, u32 y1)
{
    const video::SColor a = image->getPixel(x0, y0), b = image->getPixel(x1, y1);
    return std::abs(int(a.getRed()) - int(b.getRed())) + std::abs(int(a.getGreen()) - int(b.getGreen())) +
           std::abs(int(a.getBlue()) - int(b.getBlue()));
}

}  // namespace

TEST(TilingTextures, TheWaterTexturesShowNoSeamWhereTheyRepeat)
{
    IrrlichtDevice* dev = createDevice(video::EDT_NULL);
    ASSERT_NE(nullptr, dev);
    dev->getLogger()->setLogLevel(ELL_NONE);
    tolvar::installImageDecoder(dev);
    for (const char* path : {"Data/Texture/waterNormal.png", "Data/Texture/waterDUDV.png", "Data/Texture/water-lagoon.png"}) {
        SCOPED_TRACE(path);
        video::IImage* image = dev->getVideoDriver()->createImageFromFile(path);
        ASSERT_NE(nullptr, image) << "not generated";
        const u32 w = image->getDimension().Width, h = image->getDimension().Height;
        double inside = 0, acrossX = 0, acrossY = 0;
        // Each row adds w-1 inside steps plus one wrapped step from its last texel back to its
        // first. The columns add only the wrapped bottom-to-top steps.
        for (u32 y = 0; y < h; ++y) {
            for (u32 x = 0; x + 1 < w; ++x)
                inside += step(image, x, y, x + 1, y);
            acrossX += step(image, w - 1, y, 0, y);
        }
        for (u32 x = 0; x < w; ++x)
            acrossY += step(image, x, h - 1, x, 0);
        // inside becomes the mean horizontal step. Vertical inside steps are not sampled, so both
        // seams are judged against this mean.
        inside /= double(w - 1) * h;
        // The +1 keeps a nearly flat texture, whose mean step is close to 0, from failing over a
        // step of 1 across the edge.
        EXPECT_LE(acrossX / h, 1.5 * inside + 1) << "a seam where the left and right edges meet";
        EXPECT_LE(acrossY / w, 1.5 * inside + 1) << "a seam where the top and bottom edges meet";
        image->drop();
    }
    dev->drop();
}
