// The subtoys, small toys without bodies that signal the toy they sit in:
// the switch a player clicks, the clock and the detector. Their box is their
// node's box (the switch is picked by it, the detector senses balls with it),
// and an animated node's box always holds its origin, so each origin lies
// inside its toy.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace {

using assetgen::Vec3;

// --- Switch: a lever on a wooden block, origin at the lever's pivot on the
// block's top. Frames 0..15 throw it from left to right, 15..30 back; the
// last key (31) holds the start pose, so 0 = 30 = 31.

const double LeverTilt = 30.0;      // degrees either side of upright

assetgen::Model makeSwitch()
{
    assetgen::Mesh block = assetgen::box({-2.0, -1.4, -1.0}, {2.0, 0.0, 1.0});
    assetgen::Mesh slot = assetgen::box({-1.5, 0.0, -0.45}, {1.5, 0.2, 0.45});
    assetgen::Mesh rod = assetgen::box({-0.16, 0.0, -0.16}, {0.16, 2.6, 0.16});
    assetgen::Mesh knob = assetgen::translated(assetgen::sphere(0.6, 24, 12), {0, 2.9, 0});

    assetgen::Model model;
    model.addPart("SwitchBlock", block, assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"));
    model.addPart("SwitchSlot", slot, assetgen::brushedMetal("Data/Texture/track-metal.png"));
    const Vec3 pivot(0, 0.1, 0);
    const std::vector<assetgen::Key> throwAndBack = {{0, {0, 0, LeverTilt}, pivot},
                                                     {15, {0, 0, -LeverTilt}, pivot},
                                                     {30, {0, 0, LeverTilt}, pivot},
                                                     {31, {0, 0, LeverTilt}, pivot}};
    model.addPart("SwitchRod", rod, assetgen::brushedMetal("Data/Texture/track-metal.png")).keys = throwAndBack;
    model.addPart("SwitchKnob", knob, assetgen::glossyPlastic("Data/Texture/signal-red.png")).keys = throwAndBack;
    return model;
}

// --- Clock: a dial facing the player, origin at its centre. The hand goes
// once round clockwise over frames 0..100, a key every quarter turn; the
// last key (101) holds frame 100, which is the pose of frame 0.

const double DialRadius = 2.3;
const double CaseRadius = 2.8;
const double CaseHalfDepth = 0.4;
const double FaceDepth = 0.2;       // the face sits this far behind the case's front

// The revolved pieces are built standing on the y axis and turned to face -z.
assetgen::Mesh facingPlayer(const assetgen::Mesh& upright) { return assetgen::rotated(upright, {-90, 0, 0}); }

assetgen::Model makeClock()
{
    assetgen::Mesh face = assetgen::revolve(assetgen::polylineProfile({{0, FaceDepth}, {DialRadius, FaceDepth}}), 48);
    // The dial image spans the face's square, twelve o'clock on its top row.
    for (assetgen::Vertex& v : face.vertices)
        v.uv = {v.position.x / (2 * DialRadius) + 0.5, -v.position.z / (2 * DialRadius) + 0.5};
    assetgen::Mesh rim = assetgen::revolve(
        assetgen::polylineProfile({{DialRadius, FaceDepth}, {DialRadius, CaseHalfDepth}, {CaseRadius, CaseHalfDepth},
                                   {CaseRadius, -CaseHalfDepth}, {0, -CaseHalfDepth}}),
        48);
    assetgen::Mesh hand = assetgen::box({-0.14, -0.4, -0.08}, {0.14, 1.9, 0.08});
    hand.append(assetgen::translated(assetgen::box({-0.3, -0.3, -0.1}, {0.3, 0.3, 0.1}), {0, 0, -0.05}));

    assetgen::Model model;
    model.addPart("ClockFace", facingPlayer(face), assetgen::matte("Data/Texture/clock-dial.png"));
    model.addPart("ClockCase", facingPlayer(rim), assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    const Vec3 pivot(0, 0, -FaceDepth - 0.12);
    model.addPart("ClockHand", hand, assetgen::glossyPlastic("Data/Texture/signal-red.png")).keys = {
        {0, {0, 0, 0}, pivot},      {25, {0, 0, -90}, pivot},   {50, {0, 0, -180}, pivot},
        {75, {0, 0, -270}, pivot},  {100, {0, 0, -360}, pivot}, {101, {0, 0, -360}, pivot}};
    return model;
}

// --- Detector: two sensor heads facing each other across the beam, whose
// ends lie 6 either side of the origin. The heads stand just inside those
// ends, so the box (which is what senses balls) reaches exactly +-6 along
// the beam and stays 1.4 thin across it. Static: no keys.

const double BeamHalf = 6.0;
const double HeadLength = 1.0;
const double HeadHalfWidth = 0.7;

// The detector whose beam runs along y; the other one is this turned a
// quarter round.
assetgen::Model detectorAlongY(const Vec3& turn)
{
    const double inner = BeamHalf - HeadLength;
    assetgen::Mesh heads = assetgen::box({-HeadHalfWidth, inner, -HeadHalfWidth}, {HeadHalfWidth, BeamHalf, HeadHalfWidth});
    heads.append(assetgen::box({-HeadHalfWidth, -BeamHalf, -HeadHalfWidth}, {HeadHalfWidth, -inner, HeadHalfWidth}));
    // A round lens on each head's inner face, looking along the beam.
    assetgen::Mesh lens = assetgen::revolve(
        assetgen::polylineProfile({{0, 0.15}, {0.4, 0.12}, {0.5, 0}, {0.5, -0.05}}, 50), 24);
    assetgen::Mesh lenses = assetgen::translated(assetgen::rotated(lens, {180, 0, 0}), {0, inner, 0});
    lenses.append(assetgen::translated(lens, {0, -inner, 0}));
    // Yellow trim bands round the heads tie them to the other toys.
    const double band = HeadHalfWidth + 0.06;
    assetgen::Mesh trims = assetgen::box({-band, inner + 0.3, -band}, {band, inner + 0.55, band});
    trims.append(assetgen::box({-band, -inner - 0.55, -band}, {band, -inner - 0.3, band}));

    assetgen::Model model;
    model.addPart("DetectorHeads", assetgen::rotated(heads, turn), assetgen::brushedMetal("Data/Texture/track-metal.png"));
    model.addPart("DetectorLenses", assetgen::rotated(lenses, turn), assetgen::glossyPlastic("Data/Texture/signal-red.png"));
    model.addPart("DetectorTrim", assetgen::rotated(trims, turn), assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    return model;
}

assetgen::Model makeVerticalDetector() { return detectorAlongY({0, 0, 0}); }
assetgen::Model makeHorizontalDetector() { return detectorAlongY({0, 0, 90}); }

const assetgen::MeshEntry switchEntry("Data/Mesh/Switch.x", makeSwitch);
const assetgen::MeshEntry clockEntry("Data/Mesh/Clock.x", makeClock);
// The game's names: the vertical beam's detector is "detector.x", the
// horizontal one "detector_vert.x".
const assetgen::MeshEntry verticalDetector("Data/Mesh/detector.x", makeVerticalDetector);
const assetgen::MeshEntry horizontalDetector("Data/Mesh/detector_vert.x", makeHorizontalDetector);

} // namespace
