#pragma once
// A mouse event at a screen point, posted the way the engine posts the
// window's own: the cursor moves there first, since the game reads the
// cursor position rather than the event's.
#include <irrlicht.h>

inline void postMouseEvent(irr::IrrlichtDevice* device, irr::EMOUSE_INPUT_EVENT kind, irr::core::position2di at)
{
    device->getCursorControl()->setPosition(at);
    irr::SEvent event{};
    event.EventType = irr::EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = kind;
    event.MouseInput.X = at.X;
    event.MouseInput.Y = at.Y;
    device->postEventFromUser(event);
}
