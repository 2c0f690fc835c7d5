/*
 * Defines the single program-wide frame-cost totals, starting at zero.
 */
#include "app/FrameCosts.h"

FrameCosts frameCosts;
