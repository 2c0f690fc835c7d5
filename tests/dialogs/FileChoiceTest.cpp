// The dialogs' rules without a window: extensions, paths, patterns, what a
// folder shows and what a confirmed name means.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DialogFolder.h"
#include "platform/FileChoice.h"

using namespace tolvar;

TEST(FileChoice, DefaultExtensionIsAddedOnlyToANameWithoutOne)
{
    struct Case { const char* typed; const char* saved; };
    // The extension is judged only on the last path part. A trailing dot takes the extension
    // without doubling the dot, a leading-dot name counts as having none, and a dot in a folder
    // name is ignored. An existing extension in any letter case is kept.
    const Case cases[] = {
        {"level", "level.xml"},   {"level.xml", "level.xml"}, {"level.XML", "level.XML"},
        {"my.level", "my.level"}, {"level.", "level.xml"},    {".hidden", ".hidden.xml"},
        {"a.b/level", "a.b/level.xml"}, {"/tmp/x", "/tmp/x.xml"}};
    for (const Case& c : cases)
        EXPECT_EQ(withDefaultExtension(c.typed, "xml"), c.saved) << c.typed;
    // With an empty default extension, the name is returned unchanged.
    EXPECT_EQ(withDefaultExtension("level", ""), "level");
}

TEST(FileChoice, PathsAreJoinedOnTheirText)
{
    EXPECT_EQ(resolvePath("/home/a", "b.xml"), "/home/a/b.xml");
    // An absolute second path replaces the base. '..' drops one folder and '.' is dropped.
    EXPECT_EQ(resolvePath("/home/a", "/tmp/b.xml"), "/tmp/b.xml");
    EXPECT_EQ(resolvePath("/home/a", ".."), "/home");
    EXPECT_EQ(resolvePath("/home/a", "../c/./d.xml"), "/home/c/d.xml");
    // '..' at the root stays at the root.
    EXPECT_EQ(resolvePath("/", ".."), "/");
    // A trailing slash does not count as a path part.
    EXPECT_EQ(parentFolder("/home/a/"), "/home");
}

TEST(FileChoice, PatternsMatchTheExtensionInAnyLetterCase)
{
    EXPECT_TRUE(matchesPattern("sky.png", "*.png"));
    EXPECT_TRUE(matchesPattern("SKY.PNG", "*.png"));
    // The pattern must match at the end of the name, so a later extension defeats it.
    EXPECT_FALSE(matchesPattern("sky.png.txt", "*.png"));
    EXPECT_TRUE(matchesPattern("a.jpg", "*.png;*.jpg"));
    EXPECT_TRUE(matchesPattern("anything", "*"));
    // ';' separates patterns and '*' alone takes every name. An empty pattern takes none.
    EXPECT_FALSE(matchesPattern("level.xml", ""));
}

TEST(FileChoice, AFolderShowsUpFoldersThenMatchingFilesSortedWithoutCase)
{
    DialogFolder folder;
    folder.makeFolder("zeta");
    folder.makeFolder("Alpha");
    // Entries whose names start with a dot are left out, folders and files alike.
    folder.makeFolder(".hidden");
    folder.write("b.xml");
    folder.write("A.XML");
    folder.write("notes.txt");
    folder.write(".secret.xml");
    std::vector<FolderEntry> entries = listFolder(folder.path, "*.xml");
    std::vector<std::string> names;
    for (const FolderEntry& e : entries)
        names.push_back(e.name + (e.isFolder ? "/" : ""));
    // '..' comes first, then folders, then files that pass the pattern. Each group is sorted
    // without letter case, so "A.XML" precedes "b.xml" and "Alpha" precedes "zeta".
    EXPECT_EQ(names, (std::vector<std::string>{"../", "Alpha/", "zeta/", "A.XML", "b.xml"}));
    // The root folder lists no '..' entry.
    EXPECT_EQ(listFolder("/", "*").front().name == "..", false);
    // A folder that does not exist still lists one entry.
    EXPECT_EQ(listFolder(folder.file("gone"), "*").size(), 1u);
}

TEST(FileChoice, AConfirmedNameMeansWhatTheAuthorExpects)
{
    DialogFolder folder;
    folder.write("old.xml");
    folder.makeFolder("sub");
    const std::string f = folder.path;
    using K = TypedNameOutcome;
    struct Case {
        DialogMode mode;
        std::string typed;
        K::Kind kind;
        std::string path;
    };
    // "old" opens old.xml through the default extension, and a typed existing folder is entered in
    // both modes. An existing file in Save mode asks before replacing it. A missing folder part is
    // refused with the path it would have had.
    const Case cases[] = {
        {DialogMode::Open, "", K::Nothing, ""},
        {DialogMode::Open, "old.xml", K::Choose, f + "/old.xml"},
        {DialogMode::Open, "old", K::Choose, f + "/old.xml"},
        {DialogMode::Open, "missing.xml", K::Refuse, f + "/missing.xml"},
        {DialogMode::Open, "sub", K::EnterFolder, f + "/sub"},
        {DialogMode::Open, "sub/../old.xml", K::Choose, f + "/old.xml"},
        {DialogMode::Open, "nowhere/old.xml", K::Refuse, f + "/nowhere/old.xml"},
        {DialogMode::Save, "fresh", K::Choose, f + "/fresh.xml"},
        {DialogMode::Save, "fresh.level", K::Choose, f + "/fresh.level"},
        {DialogMode::Save, "old", K::AskReplace, f + "/old.xml"},
        {DialogMode::Save, "sub", K::EnterFolder, f + "/sub"},
        {DialogMode::Save, "sub/new", K::Choose, f + "/sub/new.xml"},
        {DialogMode::Save, "nowhere/new", K::Refuse, f + "/nowhere/new.xml"},
        {DialogMode::Save, f + "/abs", K::Choose, f + "/abs.xml"},
    };
    for (const Case& c : cases) {
        TypedNameOutcome outcome = judgeTypedName(c.mode, f, c.typed, "xml");
        EXPECT_EQ(outcome.kind, c.kind) << c.typed;
        // For Nothing the path is not checked.
        if (c.kind != K::Nothing) {
            EXPECT_EQ(outcome.path, c.path) << c.typed;
        }
        // A message comes exactly with Refuse and AskReplace. The two checks after the loop pin
        // part of its wording.
        EXPECT_EQ(outcome.message.empty(), c.kind != K::Refuse && c.kind != K::AskReplace) << c.typed;
    }
    EXPECT_NE(judgeTypedName(DialogMode::Open, f, "missing.xml", "xml").message.find(L"File not found"),
              std::wstring::npos);
    EXPECT_NE(judgeTypedName(DialogMode::Save, f, "nowhere/new", "xml").message.find(L"Folder not found"),
              std::wstring::npos);

    // A name the caller refuses is refused with its reason before any
    // question about replacing the file, there or not; others go on as before.
    const auto refused = [&](const std::string& path) {
        // The caller's check receives the full resolved path, extension included. A non-empty
        // answer is the reason for refusing.
        return path == f + "/old.xml" || path == f + "/kept.xml" ? std::wstring(L"not that one") : std::wstring();
    };
    // "old" exists and would otherwise ask to replace it, while "kept" does not exist. Both are
    // refused with the caller's reason.
    for (const char* typed : {"old", "kept"}) {
        const TypedNameOutcome outcome = judgeTypedName(DialogMode::Save, f, typed, "xml", refused);
        EXPECT_EQ(outcome.kind, K::Refuse) << typed;
        EXPECT_EQ(outcome.message, L"not that one") << typed;
    }
    EXPECT_EQ(judgeTypedName(DialogMode::Save, f, "fresh", "xml", refused).kind, K::Choose);
    // A folder is entered before the caller's check is consulted for it.
    EXPECT_EQ(judgeTypedName(DialogMode::Save, f, "sub", "xml", refused).kind, K::EnterFolder);
}

// The tests run in the repository folder, which has Data/UserLevels and
// tests/: a typed path whose folder part the dialog's folder lacks is read
// from there, one the dialog's folder has is read from the dialog's folder.
TEST(FileChoice, ATypedPathWithAFolderPartTheDialogsFolderLacksIsReadFromTheWorkingFolder)
{
    DialogFolder folder;
    folder.makeFolder("tests");
    const std::string f = folder.path;
    // The test expects startingFolder("") to give the process's working folder. The cases rely on
    // the repository's Data/UserLevels and its example.xml.
    const std::string working = startingFolder("");
    using K = TypedNameOutcome;
    // A folder part that the dialog's folder lacks is resolved against the working folder. One it
    // has, like "tests", stays in the dialog's folder. When neither has it, the name is refused
    // with its path under the dialog's folder.
    const struct {
        DialogMode mode;
        const char* typed;
        K::Kind kind;
        std::string path;
    } cases[] = {
        {DialogMode::Save, "Data/UserLevels/mine.xml", K::Choose, working + "/Data/UserLevels/mine.xml"},
        {DialogMode::Save, "Data/UserLevels/mine", K::Choose, working + "/Data/UserLevels/mine.xml"},
        {DialogMode::Open, "Data/UserLevels/example.xml", K::Choose, working + "/Data/UserLevels/example.xml"},
        {DialogMode::Open, "Data/UserLevels", K::EnterFolder, working + "/Data/UserLevels"},
        {DialogMode::Save, "tests/new", K::Choose, f + "/tests/new.xml"},
        {DialogMode::Save, "new", K::Choose, f + "/new.xml"},
        {DialogMode::Save, "Data/nowhere/new", K::Refuse, f + "/Data/nowhere/new.xml"},
    };
    for (const auto& c : cases) {
        const TypedNameOutcome outcome = judgeTypedName(c.mode, f, c.typed, "xml");
        EXPECT_EQ(outcome.kind, c.kind) << c.typed;
        EXPECT_EQ(outcome.path, c.path) << c.typed;
    }
}

TEST(FileChoice, ANameThatIsNoPlainFileIsNeitherOpenedNorReplaced)
{
    DialogFolder folder;
    // ASSERT stops the test if the pipe cannot be made, since the rest would test nothing.
    ASSERT_EQ(::mkfifo(folder.file("pipe.xml").c_str(), 0644), 0);
    EXPECT_EQ(judgeTypedName(DialogMode::Open, folder.path, "pipe.xml", "xml").kind, TypedNameOutcome::Refuse);
    // "pipe" gains .xml and names an existing entry. Because the entry is no plain file, Save
    // refuses it instead of asking to replace it.
    EXPECT_EQ(judgeTypedName(DialogMode::Save, folder.path, "pipe", "xml").kind, TypedNameOutcome::Refuse);
}
