#pragma once
// The hint balloons of the running level: comic speech balloons with a
// short text, anchored at a point of the screen or at a point of the scene
// (projected again every frame). Tutorial balloons come and go by
// themselves at their times; tips wait for the idea button and then go to
// the back of the queue, so that repeated presses cycle through them all.
//
// The balloons live in a layer of their own outside the engine's GUI tree
// and are drawn under it: a balloon never takes the mouse, so a click on an
// icon or on a toy beneath it reaches them as if it were not there.
#include <irrlicht.h>
#include <vector>

const irr::s32 BalloonTextSize = 256;
// Screen anchors left of this x get the balloon whose tail points up and
// left; the others the one whose tail points down and right.
const irr::s32 BalloonSideX = 350;
const irr::u32 BalloonTextColour = 0xFF0D0D4B;

enum BalloonKindCode { BalloonKindTutorial = 0, BalloonKindTip = 1 };

struct HintBalloon {
    irr::gui::IGUIStaticText* textElement = nullptr;
    irr::gui::IGUIImage* imageElement = nullptr;
    irr::s32 id = 0;
    irr::u32 duration = 0;   // ms shown
    irr::u32 start = 0;      // tutorial: engine time to appear; tip: when last shown
    irr::s32 shown = 0;
    irr::f32 x = 0.f;        // screen pixels, or a scene point (x, y, 0) with w2s
    irr::f32 y = 0.f;
    irr::s32 w2s = 0;
    wchar_t text[BalloonTextSize] = {};
    irr::s32 kind = BalloonKindTutorial;
};

// Where a balloon's picture and text go for a screen anchor.
struct BalloonPlace {
    bool right;                     // the down-and-right picture
    irr::core::position2di image;   // top left of the picture
    irr::core::recti text;
};
BalloonPlace balloonPlace(irr::core::position2di anchor);

class BalloonManager {
public:
    BalloonManager() = default;
    ~BalloonManager();
    BalloonManager(const BalloonManager&) = delete;
    BalloonManager& operator=(const BalloonManager&) = delete;

    // Start and duration in seconds; a text beginning with "#" names a key
    // of the language file (a key it lacks leaves the balloon empty).
    // Returns the new balloon's id.
    irr::s32 addBalloon(irr::s32 kind, irr::s32 w2s, irr::f32 x, irr::f32 y, irr::s32 duration, irr::s32 start,
                        const wchar_t* text);
    void removeBalloon(irr::s32 id);
    // Every balloon goes; ids keep counting.
    void clear();
    void showBalloon(HintBalloon& balloon);
    // The first tip not on screen, from now for its duration.
    void showNextTip();
    // At most one balloon expires per frame: the walk ends there.
    void update(irr::u32 nowMs);
    // Tutorial times count from the start of the level.
    void startLevel(irr::u32 nowMs);
    // Part of the GUI layer of the frame, under the engine's elements.
    void draw();
    // Shown balloons are drawn only while the level is being played.
    bool onScreen() const;

    irr::s32 nextId = 0;
    std::vector<HintBalloon*> balloons;

private:
    irr::core::position2di anchorOf(const HintBalloon& balloon) const;
    void place(HintBalloon& balloon);
    irr::gui::IGUIElement* layerElement();

    irr::gui::IGUIElement* layer = nullptr;
};

extern BalloonManager* balloonManager;
