// Lookups in a language document built in memory, and the English texts
// that stand in for a missing file or key.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cwchar>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/TempFolder.h"
#include "text/Language.h"

namespace {

// Fixture that keeps one Language and a 300-character buffer; parse swaps the language's document
// in place, and lookup and text read back through getText into that shared buffer.
class LanguageText : public ::testing::Test {
protected:
    // Deletes the earlier document before making the next one, so a test may parse several texts
    // in turn; parse errors are not checked, which lets broken texts reach getText.
    void parse(const char* xml)
    {
        delete language.document;
        language.document = new TiXmlDocument();
        language.document->Parse(xml);
    }

    // Looks a key up into a buffer pre-filled with '#', so writes past the
    // terminator and lookups that should write nothing both show.
    std::wstring lookup(const char* key, int capacity)
    {
        for (wchar_t& c : buffer)
            c = L'#';
        language.getText(key, buffer, capacity);
        // Returns all 300 characters rather than stopping at the terminator, so a caller's
        // comparison also sees any '#' overwritten beyond it.
        return std::wstring(buffer, sizeof(buffer) / sizeof(buffer[0]));
    }

    std::wstring text(const char* key, int capacity = 64)
    {
        lookup(key, capacity);
        // A buffer whose first character is still '#' is reported as "<untouched>"; none of the
        // sample texts begins with '#'.
        return buffer[0] == L'#' ? L"<untouched>" : std::wstring(buffer);
    }

    Language language;
    wchar_t buffer[300];
};

// Holds two "yes" elements, a "Back" differing only in case, an empty text, a comment between
// texts, multi-byte UTF-8 letters and an entity reference, each checked below.
const char* const Sample =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<language>\n"
    "  <yes>Yes</yes>\n"
    "  <!-- a comment between texts -->\n"
    "  <yes>Second yes</yes>\n"
    "  <Back>Wrong case</Back>\n"
    "  <back>Back</back>\n"
    "  <empty></empty>\n"
    "  <french>Déjà vu, garçon</french>\n"
    "  <german>Größe für Bälle</german>\n"
    "  <polish>Zażółć gęślą jaźń</polish>\n"
    "  <entity>Tom &amp; Jerry</entity>\n"
    "</language>\n";

TEST_F(LanguageText, FindsTextsByExactKeyAndDecodesEveryLetter)
{
    parse(Sample);
    const struct { const char* key; const wchar_t* expected; } cases[] = {
        {"yes", L"Yes"},                        // the first of two wins
        {"back", L"Back"},                      // "Back" does not serve "back"
        {"Back", L"Wrong case"},
        {"empty", L""},
        {"french", L"D\u00e9j\u00e0 vu, gar\u00e7on"},
        {"german", L"Gr\u00f6\u00dfe f\u00fcr B\u00e4lle"},
        {"polish", L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"},
        {"entity", L"Tom & Jerry"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.key), c.expected) << "key " << c.key;
}

TEST_F(LanguageText, MissingKeyLeavesTheBufferAsItWas)
{
    parse(Sample);
    const std::wstring untouched(300, L'#');
    // The whole buffer, terminator position included, must still be '#', so a lookup that writes
    // even an empty string fails here.
    EXPECT_EQ(lookup("nosuchkey", 64), untouched);
    EXPECT_EQ(lookup("YES", 64), untouched);
    EXPECT_EQ(lookup("", 64), untouched);
}

TEST_F(LanguageText, BrokenOrRootlessDocumentsFindNothing)
{
    const std::wstring untouched(300, L'#');
    // An unclosed root, a root of another name and an empty text; none of them yields the "yes"
    // text.
    for (const char* xml : {"<language><yes>Yes</yes>", "<texts><yes>Yes</yes></texts>", ""}) {
        parse(xml);
        EXPECT_EQ(lookup("yes", 64), untouched) << xml;
    }
    Language unloaded;
    // There is no expectation: the test passes as long as getText returns with no document loaded.
    unloaded.getText("yes", buffer, 64);   // no document at all: no crash
}

TEST_F(LanguageText, StopsAtTheCapacityWithATerminator)
{
    const std::string longText(300, 'a');
    const std::string accented(100, 'x');
    std::string xml = "<language><long>" + longText + "</long><wide>";
    for (int i = 0; i < 100; ++i)
        xml += "\xc4\x99";   // U+0119, two bytes, one character
    xml += "</wide></language>";
    parse(xml.c_str());

    // Capacity 1 leaves room for the terminator alone, so wcslen is 0 and buffer[1] stays '#';
    // with 64, 63 letters are written, buffer[63] is 0 and buffer[64] is untouched.
    for (int capacity : {64, 164, 256, 1}) {
        const std::wstring result = lookup("long", capacity);
        EXPECT_EQ(std::wcslen(buffer), static_cast<size_t>(capacity - 1)) << "capacity " << capacity;
        EXPECT_EQ(result[capacity], L'#') << "wrote past capacity " << capacity;
    }
    // Characters, not bytes, count against the capacity.
    lookup("wide", 64);
    // The wide text is 200 bytes but 100 characters; capacity 64 takes 63 of them, so buffer[62]
    // is the last U+0119 and not half of a sequence.
    EXPECT_EQ(std::wcslen(buffer), 63u);
    EXPECT_EQ(buffer[62], L'\u0119');
}

// Language files in a folder of their own, and what the game logs about them.
class LanguageFallback : public ::testing::Test {
protected:
    void write(const char* name, const char* texts)
    {
        folder.write(name, std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<language>") + texts +
                               "</language>\n");
    }

    std::wstring text(const char* key)
    {
        wchar_t buffer[64] = L"<untouched>";
        language.getText(key, buffer, 64);
        return buffer;
    }

    TempFolder folder;
    std::vector<std::string> lines;
    // Each line the language logs is gathered here, so tests count lines per load and per lookup.
    Language language{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(LanguageFallback, AMissingOrBrokenFileShowsTheEnglishTextsWithOneLogLine)
{
    const struct { const char* what; const char* contents; } cases[] = {
        {"missing", nullptr},
        {"broken", "<language><yes>Oui</yes>"},
        {"without <language>", "<texts><yes>Oui</yes></texts>"},
    };
    write("english.xml", "<yes>Yes</yes><back>Back</back>");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(folder.file("french.xml").c_str());
        if (c.contents)
            folder.write("french.xml", c.contents);
        lines.clear();
        // Loading the French file fails in all three cases, yet the English file in the same
        // folder still answers lookups, and a key absent from both leaves the buffer alone.
        EXPECT_FALSE(language.load(1, folder.path + "/"));
        EXPECT_EQ(L"Yes", text("yes"));
        EXPECT_EQ(L"Back", text("back"));
        EXPECT_EQ(L"<untouched>", text("nosuchkey"));
        ASSERT_EQ(1u, lines.size());
        EXPECT_NE(std::string::npos, lines[0].find("french.xml")) << lines[0];
    }
}

TEST_F(LanguageFallback, KeysTheChosenFileLacksAreShownInEnglishAndNamedOnce)
{
    write("english.xml", "<yes>Yes</yes><no>No</no><back>Back</back><more>More levels</more>");
    write("german.xml", "<yes>Ja</yes><more></more>");
    // German stands at index 2; "more" is present but empty and counts as translated, so only "no"
    // and "back" fall back and are named in the single load line.
    ASSERT_TRUE(language.load(2, folder.path + "/"));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(L"Ja", text("yes"));
        EXPECT_EQ(L"No", text("no"));
        EXPECT_EQ(L"Back", text("back"));
        EXPECT_EQ(L"", text("more")) << "an empty text is the file's own";
    }
    ASSERT_EQ(1u, lines.size()) << "one line at load, none per lookup";
    EXPECT_NE(std::string::npos, lines[0].find("german.xml lacks 2 texts, shown in English: no, back")) << lines[0];

    // A complete file says nothing.
    write("german.xml", "<yes>Ja</yes><no>Nein</no><back>Zur\xc3\xbcck</back><more>Mehr</more>");
    lines.clear();
    ASSERT_TRUE(language.load(2, folder.path + "/"));
    EXPECT_EQ(L"Nein", text("no"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(LanguageFallback, WithoutAnEnglishFileEachMissingFileIsLoggedOnce)
{
    write("polish.xml", "<yes>Tak</yes>");
    // Load succeeds on the Polish file alone; the missing English file costs one log line, and
    // keys Polish lacks find nothing.
    EXPECT_TRUE(language.load(3, folder.path + "/"));
    EXPECT_EQ(L"Tak", text("yes"));
    EXPECT_EQ(L"<untouched>", text("no"));
    EXPECT_EQ(1u, lines.size()) << "english.xml";
    lines.clear();
    // Asking for English itself when its file is missing fails, logs once, and leaves lookups
    // without any text.
    EXPECT_FALSE(language.load(0, folder.path + "/"));
    EXPECT_EQ(L"<untouched>", text("yes"));
    EXPECT_EQ(1u, lines.size());
}

TEST(Utf8Decoding, MalformedBytesStandForThemselves)
{
    const struct { const char* bytes; const wchar_t* expected; } cases[] = {
        {"caf\xe9", L"caf\u00e9"},                 // an old single-byte file
        {"\xc3\xa9t\xc3\xa9", L"\u00e9t\u00e9"},
        {"\xc3", L"\u00c3"},                        // cut-off sequence
        {"\xc0\xaf", L"\u00c0\u00af"},              // overlong form
        {"\xed\xa0\x80", L"\u00ed\u00a0\u0080"},    // surrogate
        {"\xf0\x9f\x8e\xb2", L"\U0001F3B2"},
        {"", L""},
    };
    // Bytes outside a valid UTF-8 sequence each become the character of the same value, so
    // cut-off, overlong and surrogate forms come out as Latin-1 letters, while a valid four-byte
    // sequence gives one character.
    for (const auto& c : cases) {
        wchar_t buffer[16];
        decodeLanguageText(c.bytes, buffer, 16);
        EXPECT_EQ(std::wstring(buffer), c.expected) << "bytes " << c.bytes;
    }
}

}  // namespace
