#pragma once
// Where an emitter places new particles.
#include <irrlicht.h>

class IEmitterRegion : public irr::IReferenceCounted
{
public:
    virtual ~IEmitterRegion() {}
    // A point of the region for the given node transformation.
    virtual irr::core::vector3df getPoint(const irr::core::matrix4& transformation) = 0;
    // Regions with a surface may send particles along its normal instead of the emitter's velocity.
    virtual bool hasNormal() = 0;
    virtual irr::core::vector3df getNormal() = 0;
};

// Every particle starts at the node's own position.
class CPointRegion : public IEmitterRegion
{
public:
    irr::core::vector3df getPoint(const irr::core::matrix4& transformation) override
    {
        return irr::core::vector3df(transformation[12], transformation[13], transformation[14]);
    }
    bool hasNormal() override { return false; }
    irr::core::vector3df getNormal() override { return irr::core::vector3df(0, 0, 0); }
};
