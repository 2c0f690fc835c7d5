#include "Effects.h"

#include "Instruments.h"

using namespace synth;

namespace {

// Menu buttons: a soft, short wooden tap.
Buffer buttonClick()
{
    Buffer b(1, 0.12);
    knock(b, 0.0, 1800.0, 0.6f, 0.012, 11);
    bell(b, 0.0, 96, 0.25f, 0.f, 0.02);
    b.finish(0.7f);
    return b;
}

// A ball lands in the right slot: a rising three-note chime.
Buffer collectorSuccess()
{
    Buffer b(1, 1.0);
    const int notes[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i)
        bell(b, i * 0.07, notes[i], 0.5f, 0.f, 0.25);
    b.finish(0.8f, 0.1);
    return b;
}

// A ball crosses a detector's laser: a clean electronic beep.
Buffer detectBeep()
{
    Buffer b(1, 0.2);
    glide(b, 0.0, 0.11, 1320.0, 1400.0, 0.6f, 0.3f, 0.004, 0.03);
    b.finish(0.6f);
    return b;
}

// A ball bursts: a thump under a darkening rush of noise.
Buffer explosion()
{
    Buffer b(1, 1.4);
    noiseSweep(b, 0.0, 1.4, 5000.0, 150.0, 1.f, 0.35, 21);
    glide(b, 0.0, 0.3, 90.0, 35.0, 0.9f, 0.f, 0.003, 0.2);
    knock(b, 0.0, 400.0, 0.4f, 0.05, 22);
    b.finish(0.9f, 0.2);
    return b;
}

// Level complete: a bright major arpeggio resolving on a chord.
Buffer levelWin()
{
    Buffer b(1, 3.0);
    const int run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        bell(b, i * 0.12, run[i], 0.5f, 0.f, 0.35);
    const int chord[] = {60, 67, 72, 76, 79};
    for (int note : chord) {
        pluck(b, 0.66, note, 0.35f, 0.f, 1.2, 31 + note);
        pad(b, 0.62, note, 1.2, 0.12f, 0.f);
    }
    b.finish(0.85f, 0.4);
    return b;
}

// Level lost: two falling, muted notes, more a shrug than a buzzer.
Buffer levelLoose()
{
    Buffer b(1, 2.4);
    const int notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) {
        pluck(b, i * 0.35, notes[i], 0.5f, 0.f, 0.6, 41 + i);
        pad(b, i * 0.35, notes[i] - 12, 0.3, 0.2f, 0.f);
    }
    glide(b, 1.05, 0.8, midiToHz(60), midiToHz(58.5), 0.25f, 0.f, 0.05, 0.4);
    b.finish(0.8f, 0.4);
    return b;
}

// Blocker: a gate swings open with a short whirr and shuts with a clack.
Buffer machineOne()
{
    Buffer b(1, 0.75);
    knock(b, 0.0, 700.0, 0.8f, 0.03, 51);
    noiseSweep(b, 0.02, 0.45, 600.0, 1500.0, 0.25f, 0.5, 52);
    glide(b, 0.02, 0.45, 160.0, 220.0, 0.12f, 0.6f, 0.05, 0.05);
    knock(b, 0.5, 560.0, 1.f, 0.04, 53);
    b.finish(0.8f, 0.05);
    return b;
}

// Trap: a door drops and thuds.
Buffer machineTwo()
{
    Buffer b(1, 0.5);
    knock(b, 0.0, 300.0, 1.f, 0.06, 61);
    knock(b, 0.012, 900.0, 0.4f, 0.02, 62);
    glide(b, 0.0, 0.12, 120.0, 70.0, 0.5f, 0.f, 0.002, 0.08);
    b.finish(0.8f, 0.05);
    return b;
}

// Separator: a quick click-clack of points being set.
Buffer machineThree()
{
    Buffer b(1, 0.3);
    knock(b, 0.0, 1200.0, 0.7f, 0.015, 71);
    knock(b, 0.09, 950.0, 1.f, 0.025, 72);
    b.finish(0.75f, 0.03);
    return b;
}

// Rounder: a ratchet turning one step.
Buffer machineFour()
{
    Buffer b(1, 0.4);
    for (int i = 0; i < 4; ++i)
        knock(b, i * 0.055, 1500.0 - i * 80.0, 0.6f + 0.1f * i, 0.01, 81 + i);
    b.finish(0.75f, 0.03);
    return b;
}

// Troy: a wooden seesaw tips over and knocks down.
Buffer machineSix()
{
    Buffer b(1, 0.55);
    glide(b, 0.0, 0.22, 240.0, 330.0, 0.12f, 0.5f, 0.04, 0.04);
    knock(b, 0.24, 420.0, 1.f, 0.05, 91);
    knock(b, 0.26, 820.0, 0.3f, 0.02, 92);
    b.finish(0.8f, 0.05);
    return b;
}

// Switch: press and release of a small lever.
Buffer machineSwitch()
{
    Buffer b(1, 0.16);
    knock(b, 0.0, 2400.0, 0.8f, 0.008, 101);
    knock(b, 0.06, 1900.0, 0.6f, 0.01, 102);
    b.finish(0.7f, 0.02);
    return b;
}

// Clock: one dry tick.
Buffer frontTick()
{
    Buffer b(1, 0.06);
    knock(b, 0.0, 3200.0, 1.f, 0.006, 111);
    b.finish(0.6f, 0.01);
    return b;
}

// Magnet: an electric hum that catches with a zap.
Buffer magZap()
{
    Buffer b(1, 0.6);
    glide(b, 0.0, 0.45, 110.0, 150.0, 0.5f, 1.f, 0.01, 0.1);
    glide(b, 0.0, 0.45, 220.0, 300.0, 0.2f, 1.f, 0.01, 0.1);
    noiseSweep(b, 0.0, 0.3, 8000.0, 2000.0, 0.35f, 0.1, 121);
    b.finish(0.75f, 0.05);
    return b;
}

// Clone: a magic shimmer, quick rising sparkles over a soft swell.
Buffer magicClone()
{
    Buffer b(1, 1.1);
    const int sparkle[] = {84, 88, 91, 96, 100, 103};
    for (int i = 0; i < 6; ++i)
        bell(b, i * 0.05, sparkle[i], 0.3f, 0.f, 0.18);
    glide(b, 0.0, 0.5, midiToHz(72), midiToHz(84), 0.2f, 0.f, 0.15, 0.3);
    b.finish(0.75f, 0.15);
    return b;
}

// Teleport: a rising whoosh that lands with a chime.
Buffer teleport()
{
    Buffer b(1, 1.1);
    noiseSweep(b, 0.0, 0.6, 300.0, 6000.0, 0.7f, 0.8, 131);
    glide(b, 0.0, 0.6, 200.0, 1600.0, 0.2f, 0.f, 0.3, 0.05);
    bell(b, 0.58, 88, 0.4f, 0.f, 0.2);
    bell(b, 0.58, 95, 0.2f, 0.f, 0.15);
    b.finish(0.8f, 0.15);
    return b;
}

}  // namespace

const std::vector<SoundEffect>& soundEffects()
{
    static const std::vector<SoundEffect> effects = {
        {"button_click.ogg", buttonClick},
        {"collector_success.ogg", collectorSuccess},
        {"detect_beep.ogg", detectBeep},
        {"explosion.ogg", explosion},
        {"level_win.ogg", levelWin},
        {"level_loose.ogg", levelLoose},
        {"machine_one.ogg", machineOne},
        {"machine_two.ogg", machineTwo},
        {"machine_three.ogg", machineThree},
        {"machine_four.ogg", machineFour},
        {"machine_six.ogg", machineSix},
        {"machine_switch.ogg", machineSwitch},
        {"front-tick.ogg", frontTick},
        {"mag_zap.ogg", magZap},
        {"magic_clone.ogg", magicClone},
        {"teleport.ogg", teleport},
    };
    return effects;
}
