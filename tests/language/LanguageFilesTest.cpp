// The four language files the game ships.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cwchar>
#include <set>
#include <string>

#include "text/Language.h"

namespace {

// Every key the menus and panels ask for, with the capacity they ask with.
const struct { const char* key; int capacity; } GameKeys[] = {
    {"startgame", 64}, {"help", 64}, {"exit", 64}, {"quitquestion", 64}, {"yes", 64},
    {"no", 64}, {"back", 64}, {"more", 64}, {"selectlevel", 64}, {"levelnotavailable", 164},
    {"levelnotplayable", 164}, {"meshdamaged", 164}, {"savefailed", 164}, {"savedamaged", 164},
    {"resumegame", 64}, {"restartlevel", 64}, {"exitlevel", 64},
};

std::set<std::string> keysOf(const Language& language)
{
    std::set<std::string> keys;
    const TiXmlElement* root = language.document->FirstChildElement("language");
    for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
        keys.insert(e->Value());
    return keys;
}

TEST(LanguageFiles, EachFileHoldsEveryKeyWithinItsCapacity)
{
    Language english;
    ASSERT_TRUE(english.load(0));
    const std::set<std::string> englishKeys = keysOf(english);

    for (int index = 0; index < 4; ++index) {
        Language language;
        ASSERT_TRUE(language.load(index)) << languageFile(index);
        for (const auto& k : GameKeys) {
            wchar_t buffer[300] = {};
            language.getText(k.key, buffer, 300);
            const size_t length = std::wcslen(buffer);
            EXPECT_GT(length, 0u) << languageFile(index) << ": " << k.key;
            EXPECT_LT(length, static_cast<size_t>(k.capacity)) << languageFile(index) << ": " << k.key;
        }
        // Balloon texts name their keys in the level files; each language
        // must hold them all, within a balloon's 255 characters.
        const std::set<std::string> keys = keysOf(language);
        EXPECT_EQ(keys, englishKeys) << languageFile(index) << " differs from english.xml";
        for (const std::string& key : keys) {
            wchar_t buffer[300] = {};
            language.getText(key.c_str(), buffer, 300);
            EXPECT_GT(std::wcslen(buffer), 0u) << languageFile(index) << ": " << key;
            EXPECT_LT(std::wcslen(buffer), 256u) << languageFile(index) << ": " << key;
            // The game fonts hold Latin-1 and Latin Extended-A.
            for (const wchar_t* c = buffer; *c; ++c)
                EXPECT_TRUE(*c >= 0x20 && *c <= 0x17F && !(*c >= 0x7F && *c < 0xA0))
                    << languageFile(index) << ": " << key << " has U+" << std::hex << int(*c);
        }
    }
}

TEST(LanguageFiles, LettersOfEachLanguageReachTheWideText)
{
    const struct { int index; const char* key; wchar_t letter; } cases[] = {
        {1, "levelnotavailable", L'\u00e9'},   // verrouillé
        {1, "help_teleport", L'\u00e9'},       // téléporteur
        {2, "back", L'\u00fc'},                // Zurück
        {2, "levelnotavailable", L'\u00df'},   // Schließe
        {3, "startgame", L'\u0119'},           // grę
        {3, "exit", L'\u015b'},                // Wyjście
        {3, "exitlevel", L'\u0107'},           // Opuść
        {3, "savefailed", L'\u017c'},          // można
    };
    for (const auto& c : cases) {
        Language language;
        ASSERT_TRUE(language.load(c.index));
        wchar_t buffer[300] = {};
        language.getText(c.key, buffer, 300);
        EXPECT_NE(std::wcschr(buffer, c.letter), nullptr)
            << languageFile(c.index) << ": " << c.key << " lacks U+" << std::hex << int(c.letter);
    }
}

// What the player acts on stands in every language as it is: the log file
// to read, the script to run, and the place of the damaged file's name.
TEST(LanguageFiles, MessagesNameWhatThePlayerActsOnUntranslated)
{
    const struct { const char* key; const wchar_t* words; } cases[] = {
        {"savefailed", L"Tolvarium.log"},
        {"meshdamaged", L"{file}"},
        {"meshdamaged", L"scripts/play.sh"},
        {"savedamaged", L"{file}"},
    };
    for (int index = 0; index < 4; ++index) {
        Language language;
        ASSERT_TRUE(language.load(index));
        for (const auto& c : cases) {
            wchar_t buffer[300] = {};
            language.getText(c.key, buffer, 300);
            const std::wstring text(buffer);
            EXPECT_NE(std::wstring::npos, text.find(c.words)) << languageFile(index) << ": " << c.key;
            EXPECT_EQ(text.find(c.words), text.rfind(c.words)) << languageFile(index) << ": " << c.key << " names it once";
        }
    }
}

TEST(LanguageFiles, IndexOutsideTheTableLoadsNothing)
{
    for (int index : {-1, 4}) {
        Language language;
        EXPECT_FALSE(language.load(index));
        wchar_t buffer[4] = {L'x', 0, 0, 0};
        language.getText("yes", buffer, 4);
        EXPECT_EQ(buffer[0], L'x');
    }
}

}  // namespace
