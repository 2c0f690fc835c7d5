// Command line of the asset viewer.
#pragma once

#include <string>

struct ViewerOptions {
    std::string input;        // a .x mesh or an image
    std::string output;       // PNG to write
    int width = 800, height = 600;
    int frame = 0;            // animation frame to show
    bool gameCamera = false;  // the game's home camera instead of a close-up
    std::string texture;      // replaces texture layer 0 of every material
    float yaw = 30, pitch = 20; // close-up camera direction, degrees
    float rotation[3] = {0, 0, 0}; // node rotation, degrees
    bool sky = true;          // draw the game's sky behind meshes
};

// False (with a message on stderr and the usage) on a bad command line.
bool parseViewerOptions(int argc, char** argv, ViewerOptions& options);
