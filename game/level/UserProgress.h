#pragma once
// The player's way through the levels: the level catalogue, the savegame
// with points and completed catalogue levels, the user levels found in
// their folder, and the level chosen last.
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <irrlicht.h>
#include <tinyxml.h>
#include "app/LogSink.h"
#include "platform/BackgroundWriter.h"

struct LevelEntry {
    irr::s32 id = 0;
    char filename[128] = {};    // level file path, relative to the working folder
    char title[260] = {};       // single-byte text
};

// Buffer sizes the callers of getLevelPath and getLevelTitle provide.
const size_t LevelPathSize = 256;
const size_t LevelTitleSize = 260;

extern const char* const SavegameFilePath;

class UserProgress {
public:
    explicit UserProgress(tolvar::LogSink log = tolvar::engineLog());
    // Writes a requested save and waits for the writes under way.
    ~UserProgress();
    UserProgress(UserProgress&&) = default;
    UserProgress& operator=(UserProgress&&) = default;

    // Catalogue: false when the file is missing, broken or has no <levels>;
    // the catalogue then stays empty.
    bool loadCatalogue(const std::string& path = "Data/Levels/Levels.xml");
    bool readCatalogueText(const std::string& text);

    // Savegame: remembers the path for save(). A missing or broken file
    // gives no progress (false); the next save writes a good file. A file
    // that is there but cannot be read is first moved aside, its bytes
    // intact, to "<path>.damaged-<date>-<time>".
    bool loadSavegame(const std::string& path = SavegameFilePath);
    bool readSavegameText(const std::string& text);
    // Writes the whole savegame crash-safe, now. On failure the document
    // keeps the change and the next save writes it again. A text the game
    // could not read back (over its size limit) is never written.
    bool save();
    // During play: notes that the savegame changed. However often it is
    // asked for in a frame, writePendingSave writes it once, after the
    // frame is drawn, on the background writer's thread.
    void requestSave();
    void writePendingSave();
    // Returns once every save handed to the background writer is written.
    void waitForSaves();
    // The text save() writes; empty when there was no memory to read it
    // back, which no save writes.
    std::string savegameText() const;
    // A save of this run failed (could not be written, would not load
    // again or could not be read back for want of memory, or is refused
    // because a damaged savegame could not be moved aside, or the savegame
    // could not be read for want of memory) and the player has not been
    // told yet. A save that succeeds
    // afterwards has stored everything, so it clears the news; once told,
    // the run's later failures ask for nothing more.
    bool saveFailureToTell() const { return failureToTell; }
    void saveFailureTold();
    // The savegame loaded last was there but could not be read, so the run
    // started without progress; its bytes are kept under this path (the
    // moved-aside name, or the savegame's own when it could not be moved).
    // Empty when there is nothing to tell, or once the player was told.
    const std::string& damagedSavegameToTell() const { return damagedKeptAs; }
    void damagedSavegameTold() { damagedKeptAs.clear(); }

    bool isCompleted(irr::s32 id) const;
    bool isAvailable(irr::s32 id) const;
    // Every catalogue level is completed.
    bool allCompleted() const;
    void markCompleted(irr::s32 id);    // does not save
    irr::s32 points() const;
    void changePoints(irr::s32 n);      // does not save; saturates at the int range

    // Mode 0: the catalogue file of the level `id`; mode 1: the path of user
    // level file number `id`. On a miss, or a path that does not fit, the
    // buffer holds an empty string and the result is false.
    bool getLevelPath(irr::s32 id, irr::s32 mode, char* out, size_t size = LevelPathSize) const;
    // On a miss the buffer holds an empty string and the result is false.
    bool getLevelTitle(irr::s32 id, char* out, size_t size = LevelTitleSize) const;
    // The file name of user level number n without its extension, shown as
    // the file system writes it (UTF-8).
    std::optional<std::wstring> getUserLevelName(irr::s32 n) const;
    // File names in the user level folder, in index order (sorted by name).
    std::vector<std::string> userLevelFiles() const;

    // Chest buttons of the level choice panels, appended to `buttons`; the
    // caller owns and removes them. Needs the engine handles.
    void createLevelButtons(std::vector<irr::gui::IGUIButton*>& buttons) const;
    void createUserLevelButtons(std::vector<irr::gui::IGUIButton*>& buttons) const;

    TiXmlDocument savegame;
    irr::s32 currentLevel = 0;  // catalogue id in mode 0, user level index in mode 1
    irr::s32 mode = 0;          // 0 catalogue level, 1 user level
    std::vector<LevelEntry> levels;
    std::string userLevelFolder = "Data/UserLevels";

private:
    bool readCatalogue(const TiXmlDocument& doc, const std::string& source);
    bool takeSavegame(bool parsed, const std::string& source, const std::string& why);
    const LevelEntry* findLevel(irr::s32 id) const;
    const TiXmlElement* user() const;
    TiXmlElement* user();
    void startWithoutProgress(const std::string& why);

    void noteSaveResult(bool ok, const std::string& why);
    void noteFailureToTell();
    // Whether a save may write `text`; logs a refusal once, and the player
    // is to be told.
    bool readsBack(const std::string& text);
    // Whether this run has a savegame to write; when it refuses to write
    // over a damaged one, the player is to be told.
    bool writesSavegame();

    tolvar::LogSink log;
    bool saveFailureLogged = false;
    bool failureToTell = false;
    bool failureTold = false;
    // The damaged savegame could not be moved aside, or there was no memory
    // to read the savegame, so no save of this run may replace it.
    bool savesRefused = false;
    bool oversizeLogged = false;
    bool unreadLogged = false;
    std::string damagedKeptAs;
    bool savePending = false;
    std::string savegamePath;
    // Made with the first background save.
    std::unique_ptr<tolvar::BackgroundWriter> writer;
};

// The number of element children of `node`, whatever their names.
irr::s32 countChildElements(const TiXmlNode* node);
