#pragma once
// Pictures written by our programs (a level's view, a screenshot): the
// engine's own writer opens its file with a plain open, which waits for
// ever on a named pipe standing at that name.
#include <string>

namespace irr {
namespace video {
class IImage;
class IVideoDriver;
}  // namespace video
}  // namespace irr

namespace tolvar {

// Writes `image` to `path` in the format its extension names, only into a
// regular file or a missing one (openFileForWriting): a pipe or a folder
// there is left as it is. False with `why`, told after the path, when
// nothing was written.
bool writeImageFile(irr::video::IVideoDriver* driver, irr::video::IImage* image, const std::string& path,
                    std::string& why);

}  // namespace tolvar
