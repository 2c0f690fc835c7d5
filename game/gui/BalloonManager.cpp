#include "BalloonManager.h"

#include <cmath>
#include <cstddef>
#include <cwchar>
#include <string>
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "Types.h"
#include "text/Language.h"
#include "format/ImageFile.h"

using namespace irr;

BalloonManager* balloonManager = nullptr;

namespace {

const c8* const LeftPicture = "Data/Texture/comic-lt.png";
const c8* const RightPicture = "Data/Texture/comic-rd.png";
// Both pictures are made this size; the text box lies inside it.
const core::dimension2di BalloonPictureSize(256, 64);

// The language key after the "#", or false when the text names none. Keys
// are element names of the language file, single-byte text: a character
// beyond that becomes one no element name holds, so the key is missing.
bool languageKey(const wchar_t* text, std::string& key)
{
    if (!text || text[0] != L'#')
        return false;
    key.clear();
    for (const wchar_t* c = text + 1; *c; ++c)
        key += *c > 0xFF ? '?' : static_cast<char>(*c);
    return true;
}

video::ITexture* picture(bool right)
{
    return tolvar::loadCheckedTexture(device, right ? RightPicture : LeftPicture);
}

}  // namespace

BalloonPlace balloonPlace(core::position2di a)
{
    if (a.X < BalloonSideX)
        return BalloonPlace{false, core::position2di(a.X + 20, a.Y + 20),
                            core::recti(a.X + 76, a.Y + 25, a.X + 265, a.Y + 81)};
    return BalloonPlace{true, core::position2di(a.X - 276, a.Y - 84),
                        core::recti(a.X - 266, a.Y - 79, a.X - 76, a.Y - 23)};
}

BalloonManager::~BalloonManager()
{
    clear();
    if (layer)
        layer->drop();
    layer = nullptr;
}

s32 BalloonManager::addBalloon(s32 kind, s32 w2s, f32 x, f32 y, s32 duration, s32 start, const wchar_t* text)
{
    HintBalloon* balloon = new HintBalloon();
    balloon->id = nextId++;
    std::string key;
    if (languageKey(text, key)) {
        if (currentLanguage)
            currentLanguage->getText(key.c_str(), balloon->text, BalloonTextSize);
    } else if (text) {
        // At most 255 characters and the terminator.
        std::wcsncpy(balloon->text, text, BalloonTextSize - 1);
    }
    balloon->w2s = w2s;
    balloon->x = x;
    balloon->y = y;
    balloon->start = kind == BalloonKindTutorial ? static_cast<u32>(start) * 1000u : 0u;
    balloon->duration = static_cast<u32>(duration) * 1000u;
    balloon->kind = kind;
    balloons.push_back(balloon);
    return balloon->id;
}

void BalloonManager::removeBalloon(s32 id)
{
    for (size_t i = 0; i < balloons.size(); ++i) {
        HintBalloon* balloon = balloons[i];
        if (balloon->id != id)
            continue;
        if (balloon->imageElement)
            balloon->imageElement->remove();
        if (balloon->textElement)
            balloon->textElement->remove();
        delete balloon;
        balloons.erase(balloons.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void BalloonManager::clear()
{
    while (!balloons.empty())
        removeBalloon(balloons.front()->id);
}

core::position2di BalloonManager::anchorOf(const HintBalloon& balloon) const
{
    if (!balloon.w2s)
        return core::position2di(static_cast<s32>(std::floor(balloon.x)), static_cast<s32>(std::floor(balloon.y)));
    if (!collisionManager)
        return core::position2di(-10000, -10000);
    return collisionManager->getScreenCoordinatesFrom3DPosition(core::vector3df(balloon.x, balloon.y, 0.f));
}

gui::IGUIElement* BalloonManager::layerElement()
{
    if (!layer && guiEnvironment && videoDriver) {
        const core::dimension2du size = videoDriver->getScreenSize();
        // No parent: the engine's GUI neither draws it nor hands it the mouse.
        layer = new gui::IGUIElement(gui::EGUIET_ELEMENT, guiEnvironment, nullptr, -1,
                                     core::recti(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height)));
    }
    return layer;
}

void BalloonManager::place(HintBalloon& balloon)
{
    const BalloonPlace where = balloonPlace(anchorOf(balloon));
    // The tail points at the anchor: when a scene anchor crosses to the
    // other side, the picture turns with it.
    if (balloon.imageElement) {
        video::ITexture* wanted = picture(where.right);
        if (balloon.imageElement->getImage() != wanted)
            balloon.imageElement->setImage(wanted);
        balloon.imageElement->setRelativePosition(where.image);
    }
    if (balloon.textElement)
        balloon.textElement->setRelativePosition(where.text);
}

void BalloonManager::showBalloon(HintBalloon& balloon)
{
    gui::IGUIElement* parent = layerElement();
    if (parent && !balloon.imageElement) {
        const BalloonPlace where = balloonPlace(anchorOf(balloon));
        video::ITexture* texture = picture(where.right);
        // A missing picture leaves a balloon of text alone.
        balloon.imageElement = guiEnvironment->addImage(core::recti(where.image, BalloonPictureSize), parent, -1,
                                                        nullptr, true);
        balloon.imageElement->setImage(texture);
        // Added after the picture, so it lies above it.
        balloon.textElement = guiEnvironment->addStaticText(balloon.text, where.text, false, true, parent, -1, false);
        balloon.textElement->setOverrideColor(video::SColor(BalloonTextColour));
        balloon.textElement->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
    } else {
        place(balloon);
    }
    if (balloon.imageElement)
        balloon.imageElement->setVisible(true);
    if (balloon.textElement)
        balloon.textElement->setVisible(true);
    balloon.shown = 1;
}

void BalloonManager::showNextTip()
{
    for (HintBalloon* balloon : balloons) {
        if (balloon->kind != BalloonKindTip || balloon->shown)
            continue;
        balloon->start = timer ? timer->getTime() : 0;
        showBalloon(*balloon);
        return;
    }
}

void BalloonManager::update(u32 now)
{
    for (size_t i = 0; i < balloons.size(); ++i) {
        HintBalloon* balloon = balloons[i];
        if (balloon->shown && now >= balloon->start + balloon->duration) {
            // Removing or moving changes the list under the walk: the walk
            // ends here, and the next frame sees the rest.
            if (balloon->kind == BalloonKindTutorial) {
                removeBalloon(balloon->id);
            } else {
                if (balloon->imageElement)
                    balloon->imageElement->setVisible(false);
                if (balloon->textElement)
                    balloon->textElement->setVisible(false);
                balloon->shown = 0;
                balloons.erase(balloons.begin() + static_cast<std::ptrdiff_t>(i));
                balloons.push_back(balloon);
            }
            return;
        }
        if (balloon->shown && balloon->w2s)
            place(*balloon);
        else if (!balloon->shown && balloon->kind == BalloonKindTutorial && now >= balloon->start)
            showBalloon(*balloon);
    }
}

void BalloonManager::startLevel(u32 now)
{
    for (HintBalloon* balloon : balloons)
        if (balloon->kind == BalloonKindTutorial)
            balloon->start += now;
}

bool BalloonManager::onScreen() const
{
    // A balloon speaks about the running level: while the pause menu or a
    // result picture is up it would lie across their buttons and pictures.
    // It keeps its times meanwhile (they stand still with the paused game),
    // so it comes back as it was when play goes on.
    return !levelManager || levelManager->state == LevelPlaying;
}

void BalloonManager::draw()
{
    if (layer && onScreen())
        layer->draw();
}
