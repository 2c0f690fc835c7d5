/*
 * Records every constant that a shader callback sends, so tests can inspect them afterwards. Each
 * named overload appends one SentConstant tagged with its stage. Floats go into floats, while
 * integers and booleans go into ints, with a bool stored as 1 or 0. The register-based overloads
 * append a "(register)" entry with no values. find then looks a constant up by stage and name,
 * returning null for both a missing and a repeated one, so a test can demand exactly one send.
 * Render states are ignored, and getVideoDriver returns the driver given to the constructor.
 */
#pragma once
// A stand-in for the engine's constant-setting interface that records every
// constant a shader callback sends, by stage, name and kind.
#include <irrlicht.h>
#include <string>
#include <vector>

struct SentConstant {
    std::string stage;  // "vertex" or "pixel"
    std::string name;
    std::vector<float> floats;
    std::vector<int> ints;  // integers (samplers) and booleans
};

class RecordingServices : public irr::video::IMaterialRendererServices {
public:
    explicit RecordingServices(irr::video::IVideoDriver* driver) : driver(driver) {}

    // The one constant of that stage and name, or null (twice counts as none).
    const SentConstant* find(const std::string& stage, const std::string& name) const
    {
        // The scan stops at the second match, since a repeated constant counts as none.
        const SentConstant* found = nullptr;
        for (const SentConstant& c : sent)
            if (c.stage == stage && c.name == name) {
                if (found)
                    return nullptr;
                found = &c;
            }
        return found;
    }

    void setBasicRenderStates(const irr::video::SMaterial&, const irr::video::SMaterial&, bool) override {}
    bool setVertexShaderConstant(const irr::c8* name, const irr::f32* v, int n) override { return floats("vertex", name, v, n); }
    bool setVertexShaderConstant(const irr::c8* name, const bool* v, int n) override { return bools("vertex", name, v, n); }
    bool setVertexShaderConstant(const irr::c8* name, const irr::s32* v, int n) override { return ints("vertex", name, v, n); }
    void setVertexShaderConstant(const irr::f32*, irr::s32, irr::s32) override { sent.push_back({"vertex", "(register)", {}, {}}); }
    bool setPixelShaderConstant(const irr::c8* name, const irr::f32* v, int n) override { return floats("pixel", name, v, n); }
    bool setPixelShaderConstant(const irr::c8* name, const bool* v, int n) override { return bools("pixel", name, v, n); }
    bool setPixelShaderConstant(const irr::c8* name, const irr::s32* v, int n) override { return ints("pixel", name, v, n); }
    void setPixelShaderConstant(const irr::f32*, irr::s32, irr::s32) override { sent.push_back({"pixel", "(register)", {}, {}}); }
    irr::video::IVideoDriver* getVideoDriver() override { return driver; }

    std::vector<SentConstant> sent;

private:
    bool floats(const char* stage, const char* name, const irr::f32* v, int n)
    {
        // n values are copied; an n of 0 gives an empty vector. Every named send reports success.
        sent.push_back({stage, name, std::vector<float>(v, v + n), {}});
        return true;
    }
    bool ints(const char* stage, const char* name, const irr::s32* v, int n)
    {
        sent.push_back({stage, name, {}, std::vector<int>(v, v + n)});
        return true;
    }
    bool bools(const char* stage, const char* name, const bool* v, int n)
    {
        // Each bool becomes int 1 or 0, so samplers and flags are compared the same way.
        sent.push_back({stage, name, {}, std::vector<int>(v, v + n)});
        return true;
    }

    irr::video::IVideoDriver* driver;
};
