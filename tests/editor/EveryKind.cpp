/*
 * Builds level files as XML text for the tests. everyKindLevel walks the game's toy-kind tables
 * and emits a toy for every shape, orientation word and colour, lays them out by a running index
 * and gives each holder a subtoy from a rotating list. oneOfEveryKind is a fixed layout of one toy
 * per kind, and oneOfEveryKindLevel writes it out. Both wrap their toys in the same level skeleton
 * through level().
 */
#include "EveryKind.h"

#include <cstdio>
#include <utility>

#include "format/ToyKinds.h"

namespace {

// Position attributes from a running index, so no two toys share a spot: i=0 gives x="-40.25"
// y="0.50", and i=14 gives x="2.25" y="0.50", because y cycles through 0..6.
std::string at(int i) { return " x=\"" + std::to_string(i * 3 - 40) + ".25\" y=\"" + std::to_string(i % 7) + ".50\" z=\"0.00\""; }

// Writes the position with two decimals, as the editor writes it: (10, 30) gives x="10.00"
// y="30.00".
std::string at(float x, float y)
{
    char text[96];
    std::snprintf(text, sizeof text, " x=\"%.2f\" y=\"%.2f\" z=\"0.00\"", x, y);
    return text;
}

// The subtoys holders take in turn: a clock at each end of the durations
// the game accepts and between, a detector of each orientation, a switch.
const char* const Subtoys[] = {"<clock%s duration=\"1\"/>", "<detector%s orientation=\"vertical\"/>",
                               "<switch%s/>", "<clock%s duration=\"3600\"/>",
                               "<detector%s orientation=\"horizontal\"/>", "<clock%s duration=\"7\"/>"};

// Takes the next subtoy template and advances `turn`, wrapping after the six entries, so turn 6 is
// again the one-second clock; `where` fills the template's %s, placing the subtoy at its holder's
// position.
std::string subtoy(int& turn, const std::string& where)
{
    char text[160];
    std::snprintf(text, sizeof text, Subtoys[turn++ % (sizeof Subtoys / sizeof Subtoys[0])], where.c_str());
    return text;
}

const std::string SceneItems =
    "<background file=\"Data/Texture/sky-two.png\"/>\n"
    "<water file=\"Data/Texture/water.png\"/>\n"
    "<balloon start=\"2\" duration=\"8\" x=\"10.00\" y=\"-4.00\" w2s=\"1\" text=\"#hint_funnel\" type=\"tutorial\"/>\n"
    "<balloon start=\"0\" duration=\"5\" x=\"300.00\" y=\"200.00\" w2s=\"0\" text=\"Drop it here\" type=\"tips\"/>\n"
    "<area width=\"60.0\" height=\"40.0\"/>\n"
    "<cloud file=\"Data/Texture/cloud.png\" count=\"100\"/>\n"
    "<land x=\"0.0\" y=\"-22.0\"/>\n";

// Puts the scene items and the toys into one level document, scene section first.
std::string level(const std::string& scene, const std::string& toys)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level>\n<scene>\n" + scene + "</scene>\n<toys>\n" + toys +
           "</toys>\n</level>\n";
}

}  // namespace

std::string everyKindLevel()
{
    using tolvar::LeftRightWords;
    std::string toys;
    // n numbers every toy for its position; turn only counts subtoys handed out.
    int n = 0;
    int turn = 0;
    // A toy element with its attributes; a holder gets the next subtoy at its place.
    auto add = [&](const std::string& element, const std::string& attributes) {
        const std::string where = at(n++);
        const tolvar::ToyKind* kind = tolvar::findToyKind(element.c_str());
        toys += "<" + element + where + attributes;
        // Unknown elements are not checked here: findToyKind's result is used directly.
        if (!kind->mayHoldSubtoys()) {
            toys += "/>\n";
            return;
        }
        // A teleport gets a gate at its own place instead of the next rotating subtoy, so the
        // rotation stays unchanged for other holders.
        toys += ">" + (element == "teleport" ? "<gate" + where + "/>" : subtoy(turn, where)) + "</" + element + ">\n";
    };
    for (const char* plain : {"funnel", "clone", "doper", "mag", "teleport"})
        add(plain, "");
    for (size_t k = 0; k < tolvar::ToyKindCount; ++k) {
        const tolvar::ToyKind& kind = tolvar::ToyKinds[k];
        // Only top-level kinds that read an orientation are expanded by shape and side; the other
        // kinds are added by the explicit loops.
        if (kind.isSubtoy() || !kind.readsAttribute(tolvar::ReadsOrientation))
            continue;
        // A one-entry set with no words runs the shape loop once for kinds without shapes; its
        // words are never read, because the type attribute is left out when kind.shapes is null.
        const tolvar::WordSet noShapes{nullptr, 1};
        const tolvar::WordSet& shapes = kind.shapes ? *kind.shapes : noShapes;
        for (size_t shape = 0; shape < shapes.count; ++shape)
            for (size_t side = 0; side < LeftRightWords.count; ++side)
                add(kind.element, std::string(" orientation=\"") + LeftRightWords.words[side].word + "\"" +
                                      (kind.shapes ? std::string(" type=\"") + shapes.words[shape].word + "\"" : ""));
    }
    for (size_t shape = 0; shape < tolvar::SeparatorWords.count; ++shape)
        add("separator", std::string(" type=\"") + tolvar::SeparatorWords.words[shape].word + "\"");
    for (int colour = 0; colour < 7; ++colour) {
        // Ball counts step by 16 per colour, from 0 up to 96.
        add("distributor", " ball=\"" + std::to_string(colour * 16) + "\" type=\"" + tolvar::ColourWords.words[colour].word + "\"");
        add("painter", std::string(" type=\"") + tolvar::ColourWords.words[colour].word + "\"");
    }
    for (int first = 0; first < 7; ++first) {
        std::string slots;
        // Each collector rotates the colours by one: first=3 fills slots 1..5 with colours 3, 4,
        // 5, 6, 0.
        for (int slot = 0; slot < 5; ++slot)
            slots += " slot" + std::to_string(slot + 1) + "=\"" + tolvar::ColourWords.words[(first + slot) % 7].word + "\"";
        add("collector", slots);
    }
    return level(SceneItems, toys);
}

// Built once. Of its 18 toys, the 10 holders each name the subtoy they get.
const std::vector<PlacedToy>& oneOfEveryKind()
{
    // Six columns, three rows, each toy clear of its neighbours.
    static const std::vector<PlacedToy> toys = {
        {"distributor", -50, 30, nullptr}, {"funnel", -30, 30, nullptr},  {"mag", -10, 30, "switch"},
        {"painter", 10, 30, "clock"},      {"teleport", 30, 30, "gate"},  {"clone", 50, 30, nullptr},
        {"track", -50, 5, nullptr},        {"join", -30, 5, nullptr},     {"separator", -10, 5, "detector"},
        {"trap", 10, 5, "switch"},         {"troy", 30, 5, "clock"},      {"doper", 50, 5, nullptr},
        {"mill", -50, -20, "clock"},       {"rounder", -30, -20, "switch"}, {"blocker", -10, -20, "detector"},
        {"destroyer", 10, -20, "clock"},   {"pinpoint", 30, -20, nullptr}, {"collector", 50, -20, nullptr}};
    return toys;
}

std::string oneOfEveryKindLevel()
{
    std::string toys;
    for (const PlacedToy& toy : oneOfEveryKind()) {
        // The subtoy goes 4 right and 7 up from its holder: the painter at (10, 30) holds its
        // clock at (14.00, 37.00).
        toys += "<" + std::string(toy.element) + at(toy.x, toy.y);
        if (toy.subtoy)
            toys += "><" + std::string(toy.subtoy) + at(subtoyX(toy), subtoyY(toy)) + "/></" + toy.element + ">\n";
        else
            toys += "/>\n";
    }
    // A single background is the only scene item.
    return level("<background file=\"Data/Texture/sky-two.png\"/>\n", toys);
}
