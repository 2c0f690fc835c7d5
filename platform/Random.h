#pragma once
// The game's one pseudo-random generator. Its formulas are written for a
// generator with values 0..32767 (glibc's rand has another range and
// sequence), so we keep our own. Main thread only.

namespace tolvar {

const int RandomMax = 32767;

// Restarts the sequence; the same seed gives the same sequence.
void seedRandom(unsigned int seed);

// Next value, 0..32767.
int random();

}  // namespace tolvar
