#pragma once
// The picture of the frame being drawn, read from the back buffer before
// endScene shows it: the driver's own screenshot comes back black on the
// software renderer. The viewers, the level runner and the display tests
// take their pictures this way.
#include <vector>
#include <irrlicht.h>

// RGB bytes, top row first; call between drawing and endScene.
std::vector<unsigned char> readBackBuffer(int width, int height);

// An opaque image of the driver's with those pixels; the caller drops it.
irr::video::IImage* imageFromRgb(irr::video::IVideoDriver* driver, int width, int height,
                                 const std::vector<unsigned char>& rgb);
