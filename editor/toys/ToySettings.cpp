// A toy's settings after its position: taken from the level file's entry
// as the game plays them, and written as the table of kinds lists them for
// its kind, so that what the editor saves plays as what it opened.
#include "editor/toys/Toy.h"

#include "editor/level/NumberFormat.h"

namespace editor {

namespace {

const char* colourWord(irr::s32 colour)
{
    const char* word = tolvar::ColourWords.wordOf(colour);
    return word ? word : tolvar::ColourWords.wordOf(BallNoColor);
}

}  // namespace

bool Toy::readSettings(const tolvar::LevelToy& entry, std::string& why)
{
    if (fileKind.readsAttribute(tolvar::ReadsOrientation)) {
        // The game reads any orientation word; the toy is kept as the side
        // the game plays it as, so that saving writes that side's word.
        const int played = tolvar::playedOrientation(fileKind, entry.orientation);
        if (played < 0) {
            why = "the game makes no " + std::string(elementName()) + " of an orientation other than left or right";
            return false;
        }
        orientation = played;
    }
    if (fileKind.readsAttribute(tolvar::ReadsShape))
        shape = entry.kind;
    if (fileKind.readsAttribute(tolvar::ReadsBallCount))
        ballCount = entry.ballCount;
    if (fileKind.readsAttribute(tolvar::ReadsBallColour))
        ballColor = entry.color;
    if (fileKind.readsAttribute(tolvar::ReadsSlots))
        for (int i = 0; i < SlotCount; ++i)
            slots[i] = entry.slots[static_cast<size_t>(i)];
    if (fileKind.readsAttribute(tolvar::ReadsDuration))
        duration = entry.duration;
    if (const char* skipped = whyTheGameSkips()) {
        why = std::string("the game leaves it out: ") + skipped;
        return false;
    }
    return true;
}

const char* Toy::orientationWord() const
{
    return fileKind.readsAttribute(tolvar::ReadsOrientation) ? fileKind.orientations->wordOf(orientation) : nullptr;
}

void Toy::writeSettings(TiXmlElement& e) const
{
    using namespace tolvar::level_names;
    namespace names = tolvar::level_names;
    // A word the toy cannot hold is left out, as the game then reads its default.
    if (const char* side = orientationWord())
        e.SetAttribute(names::Orientation, side);
    if (fileKind.readsAttribute(tolvar::ReadsShape))
        if (const char* word = fileKind.shapes->wordOf(shape))
            e.SetAttribute(Type, word);
    if (fileKind.readsAttribute(tolvar::ReadsBallCount))
        e.SetAttribute(BallCount, ballCount);
    if (fileKind.readsAttribute(tolvar::ReadsBallColour))
        e.SetAttribute(Type, colourWord(ballColor));
    if (fileKind.readsAttribute(tolvar::ReadsSlots))
        for (int i = 0; i < SlotCount; ++i)
            e.SetAttribute(Slots[i], colourWord(slots[i]));
    if (fileKind.readsAttribute(tolvar::ReadsDuration))
        e.SetAttribute(Duration, formatSeconds(duration));
}

}  // namespace editor
