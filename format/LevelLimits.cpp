/*
 * Checks a texture path before it reaches the texture loader: its length, no leading slash, no
 * byte below 32, and no slash-separated segment that is exactly "..", which rejects "a/.." but
 * lets "..a" pass.
 */
#include "format/LevelLimits.h"

namespace tolvar {

bool isUsableTexturePath(const std::string& path)
{
    if (path.size() > MaxTexturePathBytes || (!path.empty() && path[0] == '/'))
        return false;
    for (char c : path)
        if (static_cast<unsigned char>(c) < 32)
            return false;
    for (size_t at = 0; at < path.size();) {
        size_t end = path.find('/', at);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(at, end - at, "..") == 0)
            return false;
        at = end + 1;
    }
    return true;
}

}  // namespace tolvar
