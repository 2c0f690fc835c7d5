#include "EveryKind.h"

#include "editor/level/FileWords.h"

namespace {

std::string at(int i) { return " x=\"" + std::to_string(i * 3 - 40) + ".25\" y=\"" + std::to_string(i % 7) + ".50\" z=\"0.00\""; }

}  // namespace

std::string everyKindLevel()
{
    std::string toys;
    int n = 0;
    toys += "<funnel" + at(n++) + "/>\n";
    for (int kind = 0; kind < 10; ++kind)
        for (const char* side : editor::OrientationWords)
            toys += "<track" + at(n++) + " orientation=\"" + side + "\" type=\"" + editor::TrackWords[kind] + "\"/>\n";
    for (int kind = 0; kind < 6; ++kind)
        for (const char* side : editor::OrientationWords)
            toys += "<join" + at(n++) + " orientation=\"" + side + "\" type=\"" + editor::JoinWords[kind] + "\"/>\n";
    for (int colour = 0; colour < 7; ++colour)
        toys += "<distributor" + at(n++) + " ball=\"" + std::to_string(colour * 16) + "\" type=\"" +
                editor::ColorWords[colour] + "\"/>\n";
    for (int first = 0; first < 7; ++first) {
        toys += "<collector" + at(n++);
        for (int slot = 0; slot < 5; ++slot)
            toys += " slot" + std::to_string(slot + 1) + "=\"" + editor::ColorWords[(first + slot) % 7] + "\"";
        toys += "/>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level>\n<scene>\n"
           "<background file=\"Data/Texture/sky-two.png\"/>\n"
           "<water file=\"Data/Texture/water.png\"/>\n"
           "<balloon start=\"2\" duration=\"8\" x=\"10.00\" y=\"-4.00\" w2s=\"1\" text=\"#hint_funnel\" type=\"tutorial\"/>\n"
           "<balloon start=\"0\" duration=\"5\" x=\"300.00\" y=\"200.00\" w2s=\"0\" text=\"Drop it here\" type=\"tips\"/>\n"
           "<area width=\"60.0\" height=\"40.0\"/>\n"
           "<cloud file=\"Data/Texture/cloud.png\" count=\"100\"/>\n"
           "<land x=\"0.0\" y=\"-22.0\"/>\n"
           "</scene>\n<toys>\n" + toys + "</toys>\n</level>\n";
}
