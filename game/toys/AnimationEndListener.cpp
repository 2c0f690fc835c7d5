/*
 * Binds this object as a node's animation-end callback and holds a reference to that node until it
 * is unbound or destroyed.
 */
#include "AnimationEndListener.h"

AnimationEndListener::~AnimationEndListener() { listenTo(nullptr); }

void AnimationEndListener::listenTo(irr::scene::IAnimatedMeshSceneNode* node)
{
    if (node == listened)
        return;
    if (listened) {
        listened->setAnimationEndCallback(nullptr);
        listened->drop();
    }
    listened = node;
    if (listened) {
        listened->grab();
        listened->setAnimationEndCallback(this);
    }
}
