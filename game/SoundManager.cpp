/*
 * Sound does nothing here: init reports success, while loading and playing report failure.
 */
#include "SoundManager.h"

bool SoundManager::init() { return true; }
// Leaves `id` as the caller set it.
bool SoundManager::loadSound(const char*, irr::s32&) { return false; }
bool SoundManager::playSound(irr::s32) { return false; }
bool SoundManager::playMusic(const char*) { return false; }
