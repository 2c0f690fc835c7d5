// Every way a data file reaches a loader: meshes, textures (named by a
// level, by a mesh, by a font), fonts, sounds and music. A named pipe, a
// folder, a file far over its limit or an image too short for the engine's
// checks in a data file's place is refused or left out, and the program
// goes on: nothing waits for ever, nothing reads outside its bytes.
//
// Each load runs in a child process of its own (the data folder's index is
// one per process) under an alarm, so a load that waits fails its case
// instead of blocking the suite.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <irrlicht.h>

#include "common/ReadSoFar.h"
#include "common/TempFolder.h"
#include "kit/FileOutput.h"
#include "format/MeshFile.h"
#include "platform/Audio.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"
#include "platform/SafeReadFile.h"
#include "platform/SizeText.h"

using namespace irr;

namespace {

// ---- The read file the engine's loaders get ------------------------------

TEST(SafeReadFile, SeeksOutsideItsBytesFailAndLeaveThePositionAndReadsStayInside)
{
    const std::string bytes = "0123456789";
    const struct {
        const char* what;
        long start;        // where the file stands before
        long to;
        bool relative;
        bool moves;
        long at;           // where it stands after
    } seeks[] = {
        {"to the start", 4, 0, false, true, 0},
        {"to the end", 4, 10, false, true, 10},
        {"before the start", 4, -1, false, false, 4},
        // What the TGA check asks of a file shorter than its footer.
        {"26 bytes before the end", 4, 10 - 26, false, false, 4},
        {"past the end", 4, 11, false, false, 4},
        {"back inside", 4, -4, true, true, 0},
        {"back before the start", 4, -5, true, false, 4},
        {"on to the end", 4, 6, true, true, 10},
        {"on past the end", 4, 7, true, false, 4},
        {"by the largest step", 4, 0x7fffffffffffffffL, true, false, 4},
        {"back by the largest step", 4, -0x7fffffffffffffffL - 1, true, false, 4},
    };
    for (const auto& s : seeks) {
        SCOPED_TRACE(s.what);
        tolvar::SafeReadFile file(bytes, "ten.bin");
        ASSERT_TRUE(file.seek(s.start));
        EXPECT_EQ(s.moves, file.seek(s.to, s.relative));
        EXPECT_EQ(s.at, file.getPos());
    }

    const struct {
        const char* what;
        long from;
        u32 asked;
        s32 got;
        const char* bytes;   // then zeros up to what was asked
    } reads[] = {
        {"inside", 2, 3, 3, "234"},
        {"across the end", 8, 6, 2, "89"},
        {"at the end", 10, 4, 0, ""},
        {"nothing", 3, 0, 0, ""},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.what);
        tolvar::SafeReadFile file(bytes, "ten.bin");
        ASSERT_TRUE(file.seek(r.from));
        std::string buffer(r.asked, 'x');
        EXPECT_EQ(r.got, file.read(&buffer[0], r.asked));
        EXPECT_EQ(std::string(r.bytes) + std::string(r.asked - std::string(r.bytes).size(), '\0'), buffer);
        EXPECT_EQ(r.from + r.got, file.getPos());
    }

    tolvar::SafeReadFile borrowed(bytes.data(), 4, "four.bin");
    EXPECT_EQ(4, borrowed.getSize());
    char four[8];
    EXPECT_EQ(4, borrowed.read(four, sizeof four));
    EXPECT_EQ(io::path("four.bin"), borrowed.getFileName());
    io::IReadFile* refused = tolvar::createRefusedFile("gone.png");
    EXPECT_EQ(0, refused->getSize());
    EXPECT_EQ(0, refused->read(four, sizeof four));
    EXPECT_FALSE(refused->seek(-26, true));
    refused->drop();
}

// ---- Loads in a child process ------------------------------------------

struct ChildRun {
    bool hung = false;
    std::string crashed;   // how the child ended, when it did not end well
    std::string answer;    // what the load told
};

// Runs `load` in `folder` (the working folder, with the data folder
// mounted) in a child process that an alarm ends.
ChildRun inChild(const std::string& folder, const std::function<std::string(IrrlichtDevice*)>& load)
{
    TempFolder out;
    const std::string answerFile = out.file("answer");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(3);
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_NULL;
        params.LoggingLevel = ELL_NONE;
        IrrlichtDevice* device = createDeviceEx(params);
        if (!device)
            ::_exit(4);
        tolvar::mountDataFolder(device->getFileSystem());
        tolvar::installImageDecoder(device);
        const std::string answer = load(device);
        writeTextFile(answerFile, answer);
        device->drop();
        ::_exit(0);
    }
    ChildRun run;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        run.crashed = "no child";
        return run;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        run.hung = true;
    else if (WIFSIGNALED(status))
        run.crashed = "signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        run.crashed = "exit code " + std::to_string(WEXITSTATUS(status));
    run.answer = out.read("answer");
    return run;
}

std::string repoFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A fixture working folder with the data folders the loads look in.
class OpeningDataFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"Data", "Data/Mesh", "Data/Texture", "Data/Gui", "Data/Sound", "Data/Music"})
            ASSERT_EQ(0, ::mkdir(folder.file(sub).c_str(), 0755));
    }
    void pipe(const std::string& name) { ASSERT_EQ(0, ::mkfifo(folder.file(name).c_str(), 0644)) << name; }
    void expectEnds(const ChildRun& run, const std::string& answer)
    {
        EXPECT_FALSE(run.hung) << "the load waited for ever";
        EXPECT_EQ("", run.crashed);
        if (!run.hung && run.crashed.empty()) {
            EXPECT_EQ(answer, run.answer);
        }
    }
    TempFolder folder;
};

std::string meshLoad(IrrlichtDevice* device, const char* path)
{
    std::string why;
    scene::IAnimatedMesh* mesh = tolvar::loadCheckedMesh(device->getSceneManager(), path, why);
    return mesh ? "loaded" : why;
}

TEST_F(OpeningDataFiles, AMeshThatCannotBeReadIsRefusedWithItsReasonAndNothingOfItIsRead)
{
    pipe("Data/Mesh/Pipe.x");
    ASSERT_EQ(0, ::mkdir(folder.file("Data/Mesh/Folder.x").c_str(), 0755));
    // Sparse: 250 MB that cost nothing to make, and must cost nothing to refuse.
    folder.write("Data/Mesh/Huge.x", "xof 0303txt 0032\n");
    ASSERT_EQ(0, ::truncate(folder.file("Data/Mesh/Huge.x").c_str(), 250ll << 20));
    const std::string limit = "larger than " + tolvar::sizeText(tolvar::MaxMeshFileBytes);
    const struct {
        const char* path;
        std::string why;
    } cases[] = {
        {"Data/Mesh/Pipe.x", "is not a regular file"},
        // The index lists no pipe, yet tells one named in any letter case.
        {"data/mesh/pipe.X", "is not a regular file"},
        {"Data/Mesh/Folder.x", "is a folder"},
        {"Data/Mesh/Huge.x", limit},
        {"DATA/MESH/HUGE.X", limit},
        {"Data/Mesh/Missing.x", "not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ChildRun run = inChild(folder.path, [&](IrrlichtDevice* device) {
            const long long before = bytesReadSoFar();
            const std::string why = meshLoad(device, c.path);
            const long long read = bytesReadSoFar() - before;
            return read < (1 << 20) ? why : why + ", after reading " + std::to_string(read) + " bytes";
        });
        expectEnds(run, c.why);
    }
}

// A texture the engine is asked for by name, or finds named in a mesh or a
// font: what cannot be read is no texture, and the rest loads.
TEST_F(OpeningDataFiles, APipeOrAFolderInPlaceOfATextureOrAFontIsLeftOut)
{
    pipe("Data/Texture/pipe.png");
    ASSERT_EQ(0, ::mkdir(folder.file("Data/Texture/folder.png").c_str(), 0755));
    pipe("outside.png");
    pipe("Data/Gui/pipe-font.xml");
    pipe("Data/Gui/font-pipe.png");
    folder.write("Data/Gui/font.xml",
                 "<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n"
                 "<Texture index=\"0\" filename=\"font-pipe.png\" hasAlpha=\"true\"/>\n"
                 "<c c=\"A\" r=\"0, 0, 4, 4\"/>\n</font>\n");
    // The game's font, whose texture the engine loads by its bare name
    // after moving the working folder to the font's.
    folder.write("Data/Gui/myfont.xml", repoFile("Data/Texture/myfont.xml"));
    folder.write("Data/Gui/myfont.png", repoFile("Data/Texture/myfont.png"));
    // A generated mesh whose texture is a pipe.
    std::string mesh = repoFile("Data/Mesh/Funnel.x");
    const std::string named = "\"Data/Texture/funnel-cone.png\"";
    ASSERT_NE(std::string::npos, mesh.find(named)) << "Funnel.x is not generated; run the build";
    folder.write("Data/Mesh/Funnel.x", mesh);
    pipe("Data/Texture/funnel-cone.png");
    const std::string outside = folder.file("outside.png");

    const struct {
        const char* what;
        std::function<std::string(IrrlichtDevice*)> load;
        std::string answer;
    } cases[] = {
        {"a texture", [](IrrlichtDevice* d) { return d->getVideoDriver()->getTexture("Data/Texture/pipe.png") ? "texture" : "none"; }, "none"},
        {"a folder texture", [](IrrlichtDevice* d) { return d->getVideoDriver()->getTexture("Data/Texture/folder.png") ? "texture" : "none"; }, "none"},
        {"a texture outside the data folder",
         [&](IrrlichtDevice* d) { return d->getVideoDriver()->getTexture(outside.c_str()) ? "texture" : "none"; }, "none"},
        {"a font", [](IrrlichtDevice* d) { return d->getGUIEnvironment()->getFont("Data/Gui/pipe-font.xml") ? "font" : "none"; }, "none"},
        {"a font's texture",
         [](IrrlichtDevice* d) {
             d->getGUIEnvironment()->getFont("Data/Gui/font.xml");
             return "went on";
         },
         "went on"},
        {"a whole font", [](IrrlichtDevice* d) { return d->getGUIEnvironment()->getFont("Data/Gui/myfont.xml") ? "font" : "none"; }, "font"},
        {"a mesh's texture", [](IrrlichtDevice* d) { return meshLoad(d, "Data/Mesh/Funnel.x"); }, "loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectEnds(inChild(folder.path, c.load), c.answer);
    }
}

// The engine's TGA check seeks to 26 bytes before a file's end and reads
// there: an image shorter than that is read from before its bytes unless
// the seek is refused.
TEST_F(OpeningDataFiles, AnImageShorterThanTheEnginesChecksIsNoTexture)
{
    // The engine's own loaders, handed ten bytes in our read file whatever
    // the game's paths would refuse. The bytes before them carry the first
    // half of the TGA footer's signature, and the ten bytes the rest: only
    // a read from before the file's start finds a whole signature. Alone
    // on the heap, such a read leaves the allocation (the sanitizer stops it).
    const std::string signatureEnd("ON-XFILE.\0", 10);
    std::string inBlock = std::string(8, '\0') + "TRUEVISI" + signatureEnd;
    std::unique_ptr<char[]> alone(new char[signatureEnd.size()]);
    std::memcpy(alone.get(), signatureEnd.data(), signatureEnd.size());
    const struct {
        const char* what;
        const char* bytes;
    } shortFiles[] = {
        {"after the signature's first half", &inBlock[16]},
        {"alone on the heap", alone.get()},
    };
    for (const auto& f : shortFiles) {
        SCOPED_TRACE(f.what);
        expectEnds(inChild(folder.path,
                           [&](IrrlichtDevice* d) -> std::string {
                               video::IVideoDriver* driver = d->getVideoDriver();
                               std::string answer;
                               for (u32 i = 0; i < driver->getImageLoaderCount(); ++i) {
                                   video::IImageLoader* loader = driver->getImageLoader(i);
                                   // The engine's TGA reader, not our decoder, which claims every name.
                                   if (!loader->isALoadableFileExtension("ten.tga")
                                       || loader->isALoadableFileExtension("ten.no-such-kind"))
                                       continue;
                                   tolvar::SafeReadFile file(f.bytes, signatureEnd.size(), "ten.tga");
                                   answer += loader->isALoadableFileFormat(&file) ? "a TGA;" : "no TGA;";
                               }
                               tolvar::SafeReadFile file(f.bytes, signatureEnd.size(), "ten.tga");
                               video::IImage* image = driver->createImageFromFile(&file);
                               answer += image ? "an image" : "no image";
                               if (image)
                                   image->drop();
                               return answer;
                           }),
                   "no TGA;no image");
    }

    // The same through the game's texture paths.
    folder.write("Data/Texture/menu-back.png", "");
    folder.write("Data/Texture/ten.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    folder.write("Data/Texture/ten.tga", std::string(10, '\0'));
    for (const char* name : {"Data/Texture/menu-back.png", "data/texture/TEN.png", "Data/Texture/ten.tga"}) {
        SCOPED_TRACE(name);
        expectEnds(inChild(folder.path,
                           [&](IrrlichtDevice* d) { return d->getVideoDriver()->getTexture(name) ? "texture" : "none"; }),
                   "none");
    }
}

TEST_F(OpeningDataFiles, APipeInPlaceOfASoundOrMusicIsNoSoundAndARealOnePlays)
{
    pipe("Data/Sound/pipe.ogg");
    pipe("Data/Music/pipe.ogg");
    ASSERT_EQ(0, ::mkdir(folder.file("Data/Music/folder.ogg").c_str(), 0755));
    const std::string sound = repoFile("Data/Sound/button_click.ogg");
    const std::string music = repoFile("Data/Music/tolvar_theme.ogg");
    ASSERT_GT(sound.size(), 100u) << "sounds are not generated; run the build";
    folder.write("Data/Sound/click.ogg", sound);
    folder.write("Data/Music/theme.ogg", music);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const struct {
        const char* path;
        bool streamed;
        const char* answer;
    } cases[] = {
        {"Data/Sound/pipe.ogg", false, "none"},
        {"Data/Music/pipe.ogg", true, "none"},
        {"Data/Music/folder.ogg", true, "none"},
        {"Data/Sound/click.ogg", false, "plays"},
        // Streamed from bytes that must outlive its opening.
        {"Data/Music/theme.ogg", true, "plays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        expectEnds(inChild(folder.path,
                           [&](IrrlichtDevice*) -> std::string {
                               audio::AudioDevice* audio = audio::openDevice();
                               if (!audio)
                                   return "no audio device";
                               audio::OutputStream* stream = audio->openSound(c.path, c.streamed);
                               std::string answer = "none";
                               if (stream) {
                                   stream->play();
                                   answer = stream->isPlaying() ? "plays" : "does not play";
                                   // Long enough for the mixer to decode from the bytes.
                                   ::usleep(200 * 1000);
                                   stream->drop();
                               }
                               audio->drop();
                               return answer;
                           }),
                   c.answer);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

// The mesh and texture generator writes every output through one routine,
// which first compares what is there: a pipe in an output's place is no
// earlier output, and the generated file takes its place.
TEST_F(OpeningDataFiles, TheGeneratorReplacesAPipeInPlaceOfItsOutput)
{
    pipe("Data/Mesh/Funnel.x");
    const std::string path = folder.file("Data/Mesh/Funnel.x");
    const ChildRun run = inChild(folder.path, [&](IrrlichtDevice*) {
        return std::string(assetgen::writeFileIfChanged(path, "xof 0303txt 0032\n") ? "written" : "not written");
    });
    expectEnds(run, "written");
    struct stat info;
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ("xof 0303txt 0032\n", folder.read("Data/Mesh/Funnel.x"));
}

}  // namespace
