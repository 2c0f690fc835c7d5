// A toy's attributes after x, y and z, read and written as the level
// file's table of kinds lists them for its kind. The editor reads words as
// the game does, but keeps its value for a word it does not know, and
// refuses a number the game would refuse, so that what it saves loads.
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

bool Toy::readSettings(const TiXmlElement& e, std::string& why)
{
    using namespace tolvar::level_names;
    namespace names = tolvar::level_names;
    if (fileKind.readsAttribute(tolvar::ReadsOrientation)) {
        const char* text = e.Attribute(names::Orientation);
        if (const tolvar::KindWord* side = fileKind.orientations->find(text))
            orientation = side->code;
        // The game plays a detector of "left" or "right" with a horizontal
        // beam: so does the editor, or saving would turn its beam.
        else if (text && type == EditorDetector && tolvar::orientationCode(text) != OrientVertical)
            orientation = OrientHorizontal;
    }
    if (fileKind.readsAttribute(tolvar::ReadsShape))
        if (const tolvar::KindWord* word = fileKind.shapes->find(e.Attribute(Type)))
            shape = word->code;
    if (fileKind.readsAttribute(tolvar::ReadsBallCount))
        if (const char* text = e.Attribute(BallCount))
            if (!readIntegerWithin(text, 0, tolvar::MaxBallsPerDistributor, ballCount)) {
                why = "ball must be a count from 0 to " + std::to_string(tolvar::MaxBallsPerDistributor);
                return false;
            }
    if (fileKind.readsAttribute(tolvar::ReadsBallColour))
        if (const char* text = e.Attribute(Type))
            ballColor = tolvar::colourCode(text);
    if (fileKind.readsAttribute(tolvar::ReadsSlots))
        for (int i = 0; i < SlotCount; ++i)
            if (const char* text = e.Attribute(Slots[i]))
                slots[i] = tolvar::colourCode(text);
    if (fileKind.readsAttribute(tolvar::ReadsDuration))
        if (const char* text = e.Attribute(Duration))
            if (!readIntegerWithin(text, MinClockSeconds, MaxClockSeconds, duration)) {
                why = "duration must be whole seconds from " + std::to_string(MinClockSeconds) + " to " +
                      std::to_string(MaxClockSeconds);
                return false;
            }
    return true;
}

void Toy::writeSettings(TiXmlElement& e) const
{
    using namespace tolvar::level_names;
    namespace names = tolvar::level_names;
    // A word the toy cannot hold is left out, as the game then reads its default.
    if (fileKind.readsAttribute(tolvar::ReadsOrientation))
        if (const char* side = fileKind.orientations->wordOf(orientation))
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
        e.SetAttribute(Duration, duration);
}

}  // namespace editor
