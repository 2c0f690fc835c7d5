#pragma once
// The player's settings, filled from "Data/config.xml" and the options dialog.

struct Config {
    int soundVolume = 100;      // percent, 0..100
    int musicVolume = 35;       // percent, 0..100
    int fullscreen = 1;
    int graphicsDetail = 1;     // 0 low, 1 normal, 2 high
    int resolution = 0;         // (width << 16) | height, 0 = desktop size
    int language = 0;           // 0 en, 1 fr, 2 de, 3 pl
    int showOptionsDialog = 1;
    int videoDriver = 5;        // engine driver type; 4 Direct3D 9, 5 OpenGL (the only one here)
};

extern Config* config;
