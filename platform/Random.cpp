/*
 * Each call advances one shared linear congruential state and returns its bits 16 to 30
 * (0..32767).
 */
#include "platform/Random.h"

namespace tolvar {

namespace {
unsigned int state = 1;
}

void seedRandom(unsigned int seed) { state = seed; }

int random()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

}  // namespace tolvar
