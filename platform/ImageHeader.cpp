#include "platform/ImageHeader.h"

namespace tolvar {

bool checkImageHeader(const char* bytes, size_t size, std::string& why)
{
    why.clear();
    if (!bytes || size == 0) {
        why = "empty";
        return false;
    }
    return true;
}

bool looksLikeImage(const std::string& name, const char* bytes, size_t size)
{
    return false;
}

}  // namespace tolvar
