/*
 * Turns a byte count into text, in MiB only when it is a whole number of them.
 */
#include "platform/SizeText.h"

namespace tolvar {

std::string sizeText(size_t bytes)
{
    // 1.5 MiB (1572864) leaves a remainder, so it is told in bytes.
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace tolvar
