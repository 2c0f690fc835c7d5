#include "level/UserProgress.h"

#include <climits>
#include <cstring>
#include <vector>
#include "format/NumberText.h"
#include "format/XmlLoad.h"
#include "platform/AtomicFile.h"
#include "platform/FileList.h"
#include "platform/NameText.h"
#include "platform/RegularFile.h"
#include "platform/SetAside.h"

const char* const SavegameFilePath = "Data/savegame.xml";

namespace {

// Copies `text` into a fixed buffer, always terminated; false when it had
// to be cut.
bool copyBounded(char* out, size_t size, const char* text)
{
    if (size == 0)
        return false;
    size_t length = std::strlen(text);
    size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
    return n == length;
}

// Makes `doc` a savegame with no completed levels; returns its root.
TiXmlElement* startSavegame(TiXmlDocument& doc, int points)
{
    doc.Clear();
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* root = new TiXmlElement("user");
    root->SetAttribute("points", points);
    doc.LinkEndChild(root);
    return root;
}

// A completion record's id; false when it has none that reads as a number.
bool recordId(const TiXmlElement& record, int& id)
{
    const char* text = record.Attribute("id");
    return text && tolvar::readInteger(text, id) == tolvar::NumberRead::Ok;
}

// The points a <user> element holds, 0 when it holds none that read.
int pointsOf(const TiXmlElement& user)
{
    int value = 0;
    if (const char* text = user.Attribute("points"))
        tolvar::readInteger(text, value);
    return value;
}

}  // namespace

irr::s32 countChildElements(const TiXmlNode* node)
{
    irr::s32 count = 0;
    for (const TiXmlElement* e = node ? node->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
        ++count;
    return count;
}

UserProgress::UserProgress(tolvar::LogSink log) : log(std::move(log))
{
    if (!this->log)
        this->log = tolvar::quietLog();
    startWithoutProgress(std::string());
}

// The writer, destroyed after this body, finishes every write handed over.
UserProgress::~UserProgress() { writePendingSave(); }

// ---- catalogue -------------------------------------------------------------

bool UserProgress::loadCatalogue(const std::string& path)
{
    levels.clear();
    TiXmlDocument doc;
    std::string why;
    if (!tolvar::loadXmlFile(path, doc, why)) {
        log(path + ": " + why);
        return false;
    }
    return readCatalogue(doc, path);
}

bool UserProgress::readCatalogueText(const std::string& text)
{
    levels.clear();
    TiXmlDocument doc;
    std::string why;
    if (!tolvar::parseXmlText(text, doc, why)) {
        log("catalogue text: " + why);
        return false;
    }
    return readCatalogue(doc, "catalogue text");
}

bool UserProgress::readCatalogue(const TiXmlDocument& doc, const std::string& source)
{
    const TiXmlElement* root = doc.FirstChildElement("levels");
    if (!root) {
        log(source + ": no <levels> element");
        return false;
    }
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        LevelEntry entry;
        if (const char* id = e->Attribute("id"))
            tolvar::readInteger(id, entry.id);
        const std::string where = source + ":" + std::to_string(e->Row()) + ": level " + std::to_string(entry.id);
        const char* filename = e->Attribute("filename");
        const char* title = e->Attribute("title");
        if (!filename)
            log(where + " has no filename");
        // A cut path would name another file: leave it empty instead.
        else if (std::strlen(filename) >= sizeof entry.filename)
            log(where + ": filename longer than " + std::to_string(sizeof entry.filename - 1) + " bytes");
        else
            copyBounded(entry.filename, sizeof entry.filename, filename);
        if (!title)
            log(where + " has no title");
        else if (!copyBounded(entry.title, sizeof entry.title, title))
            log(where + ": title cut to " + std::to_string(sizeof entry.title - 1) + " bytes");
        levels.push_back(entry);
    }
    return true;
}

const LevelEntry* UserProgress::findLevel(irr::s32 id) const
{
    for (const LevelEntry& entry : levels)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// ---- savegame --------------------------------------------------------------

bool UserProgress::loadSavegame(const std::string& path)
{
    // What was asked to be saved is on disk before anything is read back.
    writePendingSave();
    waitForSaves();
    savegamePath = path;
    savesRefused = false;
    damagedKeptAs.clear();
    std::string why;
    tolvar::XmlRefusal refusal = tolvar::XmlRefusal::None;
    bool parsed = tolvar::loadXmlFile(path, savegame, why, TIXML_DEFAULT_ENCODING, &refusal);
    if (parsed && !user()) {
        parsed = false;
        why = "no <user> element";
    }
    if (refusal == tolvar::XmlRefusal::NoMemory) {
        // The file may well be sound and load in the next run: it stays as
        // it is, and this run saves nothing over it.
        why += "; it is kept as it is, and this run's progress is not saved over it";
        savegamePath.clear();
        savesRefused = true;
    } else if (!parsed && tolvar::isRegularFile(path)) {
        // The first save would replace a file that is there but cannot be
        // read, and with it the player's only copy: move it aside first.
        const std::string movedTo = tolvar::setAside(path, "damaged");
        if (movedTo.empty()) {
            why += "; it could not be moved aside, so this run's progress is not saved over it";
            savegamePath.clear();
            savesRefused = true;
        } else {
            why += "; moved aside to " + movedTo;
        }
        damagedKeptAs = movedTo.empty() ? path : movedTo;
    }
    return takeSavegame(parsed, path, why);
}

bool UserProgress::readSavegameText(const std::string& text)
{
    std::string why;
    bool parsed = tolvar::parseXmlText(text, savegame, why);
    return takeSavegame(parsed, "savegame text", why);
}

bool UserProgress::takeSavegame(bool parsed, const std::string& source, const std::string& why)
{
    if (!parsed) {
        startWithoutProgress(source + ": " + why);
        return false;
    }
    if (!user()) {
        startWithoutProgress(source + ": no <user> element");
        return false;
    }
    return true;
}

bool UserProgress::readsBack(const std::string& text)
{
    // Text that could not be read back for want of memory is none to write.
    if (text.empty()) {
        if (!unreadLogged)
            log(savegamePath + ": no memory to read the savegame back before it is written; not written");
        unreadLogged = true;
        noteFailureToTell();
        return false;
    }
    unreadLogged = false;
    if (text.size() <= tolvar::MaxXmlFileBytes) {
        oversizeLogged = false;
        return true;
    }
    // A file over the reader's limit would cost all the progress at the next
    // start; the one on disk is the better copy. Said once per run of refusals.
    if (!oversizeLogged)
        log(savegamePath + ": the savegame would be " + std::to_string(text.size()) + " bytes, over the " +
            std::to_string(tolvar::MaxXmlFileBytes) + " the game reads back; not written");
    oversizeLogged = true;
    noteFailureToTell();
    return false;
}

bool UserProgress::writesSavegame()
{
    // Without a path nothing was asked of this run, unless the damaged
    // savegame could not be moved aside: then the progress is being lost.
    if (savesRefused)
        noteFailureToTell();
    return !savegamePath.empty();
}

void UserProgress::startWithoutProgress(const std::string& why)
{
    if (!why.empty())
        log(why + "; starting without progress");
    startSavegame(savegame, 0);
}

const TiXmlElement* UserProgress::user() const
{
    return savegame.FirstChildElement("user");
}

TiXmlElement* UserProgress::user()
{
    return savegame.FirstChildElement("user");
}

bool UserProgress::save()
{
    if (!writesSavegame())
        return false;
    savePending = false;
    // A background write still under way must not land after this one.
    waitForSaves();
    const std::string text = savegameText();
    if (!readsBack(text))
        return false;
    std::string why;
    const bool ok = tolvar::writeFileAtomically(savegamePath, text, &why);
    noteSaveResult(ok, why);
    return ok;
}

void UserProgress::requestSave() { savePending = true; }

void UserProgress::writePendingSave()
{
    if (writer) {
        const tolvar::BackgroundWriter::Results results = writer->takeResults();
        if (results.failed || results.written)
            noteSaveResult(results.failed == 0, results.lastFailure);
    }
    if (!savePending || !writesSavegame())
        return;
    savePending = false;
    std::string text = savegameText();
    if (!readsBack(text))
        return;
    if (!writer)
        writer = std::make_unique<tolvar::BackgroundWriter>();
    writer->write(savegamePath, std::move(text));
}

void UserProgress::waitForSaves()
{
    if (writer)
        writer->wait();
}

void UserProgress::noteSaveResult(bool ok, const std::string& why)
{
    // A read-only savegame, or a pipe or a folder in its place (left as the
    // user made it), refuses every save of the run: say so once.
    if (!ok && !saveFailureLogged)
        log(savegamePath + " " + (why.empty() ? "cannot be written" : why) + ": the progress of this run is not saved");
    saveFailureLogged = !ok;
    if (ok)
        failureToTell = false;
    else
        noteFailureToTell();
}

void UserProgress::noteFailureToTell()
{
    if (!failureTold)
        failureToTell = true;
}

void UserProgress::saveFailureTold()
{
    failureToTell = false;
    failureTold = true;
}

namespace {

std::string printed(const TiXmlDocument& doc)
{
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

// The points and the completed levels, in order, that a <user> element holds.
std::vector<int> progressOf(const TiXmlElement& user)
{
    std::vector<int> progress{pointsOf(user)};
    for (const TiXmlElement* e = user.FirstChildElement(); e; e = e->NextSiblingElement()) {
        int id = 0;
        if (recordId(*e, id))
            progress.push_back(id);
    }
    return progress;
}

// Whether the text reads back with the same progress: text that parses can
// still lose records (a stray byte kept from a damaged file can swallow the
// elements after it once printed).
bool reloads(const std::string& text, const TiXmlElement& user, tolvar::XmlRefusal& refusal)
{
    TiXmlDocument doc;
    std::string why;
    if (!tolvar::parseXmlText(text, doc, why, TIXML_DEFAULT_ENCODING, &refusal))
        return false;
    const TiXmlElement* again = doc.FirstChildElement("user");
    return again && progressOf(*again) == progressOf(user);
}

}  // namespace

std::string UserProgress::savegameText() const
{
    std::string text = printed(savegame);
    // Too large to read back whatever it holds: the save refuses it.
    tolvar::XmlRefusal refusal = tolvar::XmlRefusal::None;
    if (text.size() > tolvar::MaxXmlFileBytes || reloads(text, *user(), refusal))
        return text;
    // Not read back, for want of memory rather than for what it holds.
    if (refusal == tolvar::XmlRefusal::NoMemory)
        return std::string();
    // Odd bytes kept from a loaded file can print into text that no longer
    // parses, or parses without some of its records (a stray UTF-8 lead
    // byte swallows a quote). Keep the progress and drop the rest rather
    // than write a file that loses it.
    log((savegamePath.empty() ? std::string("savegame") : savegamePath) + ": savegame kept only points and completed levels, the rest would not load again");
    TiXmlDocument clean;
    TiXmlElement* root = startSavegame(clean, points());
    for (const TiXmlElement* e = user()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        int id = 0;
        if (recordId(*e, id)) {
            TiXmlElement* record = new TiXmlElement("level");
            record->SetAttribute("id", id);
            root->LinkEndChild(record);
        }
    }
    return printed(clean);
}

bool UserProgress::isCompleted(irr::s32 id) const
{
    for (const TiXmlElement* e = user()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        int recorded = 0;
        if (recordId(*e, recorded) && recorded == id)
            return true;
    }
    return false;
}

bool UserProgress::isAvailable(irr::s32 id) const
{
    // Open while fewer than four earlier catalogue levels are uncompleted.
    int allowance = 4;
    for (const LevelEntry& entry : levels) {
        if (entry.id == id && allowance > 0)
            return true;
        if (!isCompleted(entry.id) && --allowance < 0)
            return false;
    }
    return false;
}

bool UserProgress::allCompleted() const
{
    // Records of levels the catalogue does not hold finish nothing.
    for (const LevelEntry& entry : levels)
        if (!isCompleted(entry.id))
            return false;
    return true;
}

void UserProgress::markCompleted(irr::s32 id)
{
    if (isCompleted(id))
        return;
    TiXmlElement* record = new TiXmlElement("level");
    record->SetAttribute("id", id);
    user()->LinkEndChild(record);
}

irr::s32 UserProgress::points() const
{
    return pointsOf(*user());
}

void UserProgress::changePoints(irr::s32 n)
{
    long long sum = static_cast<long long>(points()) + n;
    if (sum > INT_MAX)
        sum = INT_MAX;
    if (sum < INT_MIN)
        sum = INT_MIN;
    user()->SetAttribute("points", static_cast<int>(sum));
}

// ---- paths and names -------------------------------------------------------

std::vector<std::string> UserProgress::userLevelFiles() const
{
    return tolvar::listFiles(userLevelFolder, "*.xml");
}

bool UserProgress::getLevelPath(irr::s32 id, irr::s32 mode, char* out, size_t size) const
{
    if (!out || size == 0)
        return false;
    out[0] = '\0';
    if (mode == 0) {
        const LevelEntry* entry = findLevel(id);
        return entry && entry->filename[0] && copyBounded(out, size, entry->filename);
    }
    if (mode == 1) {
        std::vector<std::string> files = userLevelFiles();
        if (id < 0 || static_cast<size_t>(id) >= files.size())
            return false;
        std::string path = tolvar::joinPath(userLevelFolder, files[id]);
        // A cut path would name another file.
        if (path.size() >= size)
            return false;
        return copyBounded(out, size, path.c_str());
    }
    return false;
}

bool UserProgress::getLevelTitle(irr::s32 id, char* out, size_t size) const
{
    if (!out || size == 0)
        return false;
    out[0] = '\0';
    const LevelEntry* entry = findLevel(id);
    if (!entry)
        return false;
    copyBounded(out, size, entry->title);
    return true;
}

std::optional<std::wstring> UserProgress::getUserLevelName(irr::s32 n) const
{
    std::vector<std::string> files = userLevelFiles();
    if (n < 0 || static_cast<size_t>(n) >= files.size())
        return std::nullopt;
    // The name as the file system writes it: UTF-8.
    return tolvar::displayText(tolvar::removeExtension(files[n]));
}
