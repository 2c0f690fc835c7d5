#pragma once
// Base of the animated toys: their main node reports each clip's end to the
// toy. The engine grabs the callback and later drops it through the
// callback's own pointer, which is only sound while this part of the toy
// still exists; so the toy takes the node's reference back in this
// destructor, before the rest of the toy and its node go.
//
// A toy keeps its own first reference (never drops it): the toy manager
// deletes toys, and the engine's reference is only ever borrowed.
#include <irrlicht.h>

class AnimationEndListener : public irr::scene::IAnimationEndCallBack {
protected:
    AnimationEndListener() = default;
    ~AnimationEndListener() override;
    AnimationEndListener(const AnimationEndListener&) = delete;
    AnimationEndListener& operator=(const AnimationEndListener&) = delete;

    // Makes this the end callback of node (nothing for a null node). The
    // node is held until this goes, so it is never released before us.
    void listenTo(irr::scene::IAnimatedMeshSceneNode* node);

private:
    irr::scene::IAnimatedMeshSceneNode* listened = nullptr;
};
