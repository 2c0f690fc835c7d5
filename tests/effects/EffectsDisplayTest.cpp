// Graphics detail "high" in a real OpenGL window: every shader compiles,
// the bloom lights up only what is bright, the water shows and moves, and
// the water's samplers read the three texture units they are meant to.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "common/ReadSoFar.h"
#include "common/TempFolder.h"
#include "GameWindow.h"
#include "app/Globals.h"
#include "app/PostEffects.h"
#include "extensions/CWaterShader.h"
#include "level/LevelManager.h"
#include "platform/EffectHandler.h"

using namespace irr;

namespace {

// Catalogue ids: the first level has no water, the second has.
const int DryLevel = 0;
// The level with a water item; the water tests show that it builds levelManager->water once it has
// started.
const int WaterLevel = 1;

// How far the bloom's blur reaches from a bright pixel, with a margin, and
// the light below which nothing glows (the bright pass starts at 0.75).
const int BloomReach = 24;
// A pixel whose nearbyBrightest value stays under this counts as calm, and the bloom test expects
// it to be left unchanged.
const double CalmLuma = 0.72;

// The largest absolute difference over the red, green and blue bytes at one pixel, from 0 to 255.
// For example, (10,20,30) against (12,15,30) gives 5. Each threshold in these tests is measured
// this way.
int channelDifference(const Frame& a, const Frame& b, int x, int y)
{
    const unsigned char* p = a.at(x, y);
    const unsigned char* q = b.at(x, y);
    return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// The brightest luma within BloomReach pixels of each pixel.
std::vector<double> nearbyBrightest(const Frame& f)
{
    // A separable maximum filter. The first pass stores each pixel's brightest luma over a row
    // window of 2*BloomReach+1 = 49 columns. The second pass takes the maximum of those row
    // results over 49 rows, which gives the maximum over a 49x49 square. That costs 98 reads a
    // pixel instead of 2401. Both vectors hold one value per pixel.
    std::vector<double> rows(f.rgb.size() / 3), out(rows.size());
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            // Luma is never negative, so 0 is a safe starting value for the maximum.
            double m = 0;
            // The window is clipped at the frame's edges: at x = 0 it covers columns 0 to 24 only.
            for (int i = std::max(0, x - BloomReach); i <= std::min(f.width - 1, x + BloomReach); ++i)
                m = std::max(m, f.luma(i, y));
            rows[static_cast<size_t>(y) * f.width + x] = m;
        }
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            double m = 0;
            for (int j = std::max(0, y - BloomReach); j <= std::min(f.height - 1, y + BloomReach); ++j)
                m = std::max(m, rows[static_cast<size_t>(j) * f.width + x]);
            out[static_cast<size_t>(y) * f.width + x] = m;
        }
    return out;
}

// The frame as detail "normal" draws it: the scene manager straight to the back buffer.
Frame withoutKit(GameWindow& game)
{
    // Clears the global handler for one frame so frame() draws without post-processing, then puts
    // the same handler back. The handler is not deleted, and later frames need it restored.
    EffectHandler* kit = effectHandler;
    effectHandler = nullptr;
    Frame plain = game.frame();
    effectHandler = kit;
    return plain;
}

}  // namespace

TEST(EffectsDisplay, TheKitAndTheWaterShaderExistOnlyAtDetailHighAndEveryShaderCompiles)
{
    // Each detail level gets its own window, destroyed at the end of its iteration before the next
    // one opens. A material type of -1 means no water material was made.
    for (int detail : {0, 1}) {
        GameWindow game;
        ASSERT_TRUE(game.open(detail)) << "no OpenGL window (is DISPLAY set?)";
        EXPECT_EQ(nullptr, effectHandler) << "detail " << detail;
        EXPECT_EQ(-1, CWaterShader::getInstance()->materialType) << "detail " << detail;
    }
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    ASSERT_NE(nullptr, effectHandler);
    // Three passes are the blur-horizontal, blur-vertical and bloom passes, the files that the
    // broken-pass test copies and replaces.
    EXPECT_EQ(3u, effectHandler->passCount()) << "a bloom pass did not compile (see the log above)";
    // The render target must match the 800x600 window.
    EXPECT_EQ(core::dimension2du(GameWindow::W, GameWindow::H), effectHandler->targetSize());
    const s32 water = CWaterShader::getInstance()->materialType;
    EXPECT_GE(water, 0) << "the water shader did not compile";
    // A second load must return the material type already made rather than create a new one.
    EXPECT_EQ(water, CWaterShader::getInstance()->loadShaders()) << "a second load makes a second material";
}

TEST(EffectsDisplay, BloomBrightensWhatIsBrightAndLeavesTheRestAlone)
{
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    // startLevel stops the engine clock, so the plain frame and the bloomed frame show the same
    // still scene.
    ASSERT_TRUE(game.startLevel(DryLevel));
    const Frame plain = withoutKit(game);
    const Frame bloom = game.frame();
    // Both frames are written under tests/screenshots in the repository so they can be compared by
    // eye.
    game.save(plain, "effects_detail_1.png");
    game.save(bloom, "effects_detail_2.png");

    const std::vector<double> brightest = nearbyBrightest(plain);
    size_t calm = 0, calmChanged = 0, bright = 0, darkened = 0;
    double gained = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x) {
            const double l = plain.luma(x, y);
            // The bloom must not darken a pixel by more than 2/255 of luma.
            if (bloom.luma(x, y) < l - 2.0 / 255)
                ++darkened;
            // Calm means nothing within 24 pixels exceeds luma 0.72. The bloom's bright pass
            // starts at 0.75, so no glow should reach such a pixel.
            if (brightest[static_cast<size_t>(y) * plain.width + x] < CalmLuma) {
                ++calm;
                if (channelDifference(plain, bloom, x, y) > 2)
                    ++calmChanged;
            }
            const unsigned char* p = plain.at(x, y);
            // A pixel counts as bright only if it has room to grow. With luma over 0.8 and no
            // channel at 250 or more, a byte already stuck at 255 cannot hide the gain.
            if (l > 0.8 && std::max({p[0], p[1], p[2]}) < 250) {
                ++bright;
                gained += bloom.luma(x, y) - l;
            }
        }
    // At 800x600 this is 480000 pixels. So calm must exceed 9600, bright must exceed 4800, and
    // fewer than 48 pixels may darken.
    const size_t pixels = plain.rgb.size() / 3;
    ASSERT_GT(calm, pixels / 50) << "the level shows too little that is far from bright to judge";
    ASSERT_GT(bright, pixels / 100) << "the level shows too little that is bright to judge";
    EXPECT_EQ(0u, calmChanged) << "the bloom changed pixels far from anything bright";
    // The scene target's depth buffer may settle a few touching edges the other way.
    EXPECT_LT(darkened, pixels / 10000) << "the bloom only adds light";
    // The mean luma gain per bright pixel must exceed 0.03, which is about 7.7 steps out of 255.
    EXPECT_GT(gained / bright, 0.03) << "bright parts did not glow";
}

TEST(EffectsDisplay, TheWaterLevelShowsASurfaceWhoseRipplesMove)
{
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    ASSERT_TRUE(game.startLevel(WaterLevel));
    ASSERT_NE(nullptr, levelManager->water) << "the level's water item made no surface";
    const Frame first = game.frame();
    // Drawing once with the water hidden isolates what the water draws. Pixels that differ by more
    // than 12 from that dry frame count as water.
    levelManager->water->setVisible(false);
    const Frame dry = game.frame();
    levelManager->water->setVisible(true);
    // The water runs on the real clock: the engine clock stands still.
    usleep(400 * 1000);
    const Frame later = game.frame();
    game.save(first, "effects_water.png");
    game.save(later, "effects_water_later.png");
    game.save(dry, "effects_water_hidden.png");

    size_t lowerHalf = 0, water = 0, moved = 0, elsewhereMoved = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const bool isWater = channelDifference(first, dry, x, y) > 12;
            // A change of more than 4 between the first and the later frame counts as movement.
            const bool changed = channelDifference(first, later, x, y) > 4;
            if (y >= first.height / 2) {
                ++lowerHalf;
                water += isWater;
            }
            if (isWater)
                moved += changed;
            else if (channelDifference(first, dry, x, y) == 0 && y < first.height / 3)
                elsewhereMoved += changed;
        }
    EXPECT_GT(water, lowerHalf / 2) << "the water covers too little of the lower half";
    EXPECT_GT(moved, water / 5) << "the ripples stood still over 400 ms";
    EXPECT_EQ(0u, elsewhereMoved) << "the sky moved while the engine clock stood still";
}

TEST(EffectsDisplay, TheWaterShadersSamplersReadUnitsZeroOneAndTwo)
{
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    ASSERT_TRUE(game.startLevel(WaterLevel));
    // One frame is drawn first so the water's program exists and is linked before the search.
    game.frame();
    // The engine does not tell its program names: find the program that has the water's samplers.
    GLuint water = 0;
    // glGetUniformLocation returns -1 for a uniform the program does not have. So the first
    // program name up to 4095 that has DUDVMap is taken as the water's program.
    for (GLuint program = 1; program < 4096 && !water; ++program)
        if (glIsProgram(program) && glGetUniformLocation(program, "DUDVMap") >= 0)
            water = program;
    ASSERT_NE(0u, water) << "no linked program has the water's distortion map";
    const char* names[] = {"ReflectionTexture", "NormalMap", "DUDVMap"};
    // Each name's index in the array is the unit it must read: ReflectionTexture 0, NormalMap 1,
    // DUDVMap 2.
    for (GLint unit = 0; unit < 3; ++unit) {
        const GLint location = glGetUniformLocation(water, names[unit]);
        ASSERT_GE(location, 0) << names[unit] << " is not read by the water's pixel shader";
        // Starting at -1 means a value that glGetUniformiv never writes cannot pass as unit 0.
        GLint bound = -1;
        glGetUniformiv(water, location, &bound);
        EXPECT_EQ(unit, bound) << names[unit];
    }
}

TEST(EffectsDisplay, TheKitFollowsTheWindowSize)
{
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    ASSERT_NE(nullptr, effectHandler);
    // The target size is checked only after a frame has been drawn at the new window size.
    videoDriver->OnResize(core::dimension2du(640, 480));
    game.frame();
    EXPECT_EQ(core::dimension2du(640, 480), effectHandler->targetSize());
}

TEST(EffectsDisplay, APassThatDoesNotCompileLeavesThePlainScene)
{
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    ASSERT_TRUE(game.startLevel(DryLevel));
    TempFolder shaders;
    // The two blur passes are copied unchanged from Data/Shaders. Only BloomP gets a body that
    // uses an undeclared name, so only the last pass fails to compile.
    for (const char* pass : {"BlurHP", "BlurVP"})
        writeTextFile(shaders.path + "/" + pass + ".glsl", readTextFile(std::string("Data/Shaders/") + pass + ".glsl"));
    writeTextFile(shaders.path + "/BloomP.glsl", "void main() { gl_FragColor = undefinedColour; }\n");

    // The folder path ends in '/' so the pass file names can be appended to it. The kit must still
    // be made, but with none of its passes, since a bloom without its last pass is not kept
    // half-built.
    EffectHandler* kit = createPostEffects(2, device, (shaders.path + "/").c_str());
    ASSERT_NE(nullptr, kit) << "the water still needs the kit";
    EXPECT_EQ(0u, kit->passCount()) << "a bloom without its last pass shows the glow alone";
    EXPECT_FALSE(kit->addPostEffectFromFile((shaders.path + "/missing.glsl").c_str()));

    // The broken kit stands in for one frame. The full kit is put back before withoutKit, which
    // saves and restores whatever the global holds.
    EffectHandler* full = effectHandler;
    effectHandler = kit;
    const Frame broken = game.frame();
    effectHandler = full;
    const Frame plain = withoutKit(game);
    // The kit made here belongs to the test and is deleted here.
    delete kit;
    size_t differing = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            differing += channelDifference(plain, broken, x, y) > 2;
    EXPECT_EQ(0u, differing) << "without its passes the kit must draw the plain scene";
}

// The water's shaders and the bloom's passes are read under one cap: a
// shader file far over it is refused without being read, and drawing goes
// on without it.
TEST(EffectsDisplay, AShaderFileFarOverTheCapIsRefusedUnread)
{
    GameWindow game;
    ASSERT_TRUE(game.open(2));
    TempFolder shaders;
    // Sparse: 200 MB that cost nothing to make and must cost nothing to refuse.
    const std::string huge = shaders.path + "/huge.glsl";
    // The file begins with a valid shader. truncate then extends it to 200 << 20 = 209715200 bytes
    // without writing them, so only the size is over the cap.
    writeTextFile(huge, "void main() { gl_FragColor = vec4(1.0); }\n");
    ASSERT_EQ(0, ::truncate(huge.c_str(), 200ll << 20));
    const std::string justOver = shaders.path + "/over.glsl";
    // One space over the cap, so the limit itself is tested as well as a far larger file.
    writeTextFile(justOver, std::string(tolvar::MaxShaderBytes + 1, ' '));
    const io::path vertex = "Data/Shaders/water_vs.glsl", pixel = "Data/Shaders/water_ps.glsl";

    CWaterShader* water = CWaterShader::getInstance();
    // The real water shaders are loaded first so a working material exists alongside the refused
    // ones.
    EXPECT_GE(water->addMaterialFromFiles(vertex, pixel), 0) << "the water's own shaders must compile";
    for (const std::string& file : {huge, justOver}) {
        SCOPED_TRACE(file);
        // A refused file may be read at most 4 << 20 bytes in all, across the two water loads and
        // the post-effect load.
        const long long before = bytesReadSoFar();
        EXPECT_EQ(-1, water->addMaterialFromFiles(vertex, file.c_str()));
        EXPECT_EQ(-1, water->addMaterialFromFiles(file.c_str(), pixel));
        EXPECT_FALSE(effectHandler->addPostEffectFromFile(file.c_str()));
        EXPECT_LT(bytesReadSoFar() - before, 4ll << 20) << "the refused shader was read";
    }
    // The refused files added no pass, and the next frame still draws.
    EXPECT_EQ(3u, effectHandler->passCount());
    game.frame();
}
