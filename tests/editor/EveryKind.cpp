#include "EveryKind.h"

#include <utility>

#include "format/ToyKinds.h"

namespace {

std::string at(int i) { return " x=\"" + std::to_string(i * 3 - 40) + ".25\" y=\"" + std::to_string(i % 7) + ".50\" z=\"0.00\""; }

}  // namespace

std::string everyKindLevel()
{
    std::string toys;
    int n = 0;
    toys += "<funnel" + at(n++) + "/>\n";
    for (const auto& [element, shapes] : {std::pair{"track", &tolvar::TrackWords}, std::pair{"join", &tolvar::JoinWords}})
        for (size_t kind = 0; kind < shapes->count; ++kind)
            for (size_t side = 0; side < tolvar::LeftRightWords.count; ++side)
                toys += std::string("<") + element + at(n++) + " orientation=\"" + tolvar::LeftRightWords.words[side].word +
                        "\" type=\"" + shapes->words[kind].word + "\"/>\n";
    for (int colour = 0; colour < 7; ++colour)
        toys += "<distributor" + at(n++) + " ball=\"" + std::to_string(colour * 16) + "\" type=\"" +
                tolvar::ColourWords.words[colour].word + "\"/>\n";
    // Kinds this editor keeps as read, one holding a subtoy.
    const std::string magAt = at(n++);
    toys += "<mag" + magAt + "><detector" + magAt + " orientation=\"horizontal\"/></mag>\n";
    toys += "<painter" + at(n++) + " type=\"white\"/>\n";
    for (int first = 0; first < 7; ++first) {
        toys += "<collector" + at(n++);
        for (int slot = 0; slot < 5; ++slot)
            toys += " slot" + std::to_string(slot + 1) + "=\"" + tolvar::ColourWords.words[(first + slot) % 7].word + "\"";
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
