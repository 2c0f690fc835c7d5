// The sound manager over SDL's dummy audio driver: everything plays, nothing
// is heard.
#include <gtest/gtest.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "SoundTestSupport.h"
#include "common/HostileSounds.h"
#include "common/SteppedDevice.h"
#include "platform/DataLookup.h"

using namespace soundtest;

namespace {

const char* const Click = "Data/Sound/button_click.ogg";
const char* const Tick = "Data/Sound/front-tick.ogg";
const char* const Win = "Data/Sound/level_win.ogg";

class SoundManagerDummy : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { stopSound(); }
};

TEST_F(SoundManagerDummy, GivesOneIdPerPathInLoadingOrder)
{
    TempFolder folder;
    // The same sound under two spellings of its name: the path decides.
    std::system(("cp " + std::string(Click) + " " + folder.file("Click.ogg")).c_str());
    std::system(("cp " + std::string(Click) + " " + folder.file("click.ogg")).c_str());
    ASSERT_TRUE(startSound(1.f, 0.f));

    const struct { std::string path; bool loads; irr::s32 id; } cases[] = {
        {Click, true, 0},
        {Tick, true, 1},
        {Click, true, 0},                       // loaded once
        {"Data/Sound/no_such_sound.ogg", false, -1},
        {folder.file("Click.ogg"), true, 2},    // failure used no id
        {folder.file("click.ogg"), true, 3},    // letter case counts
        {Tick, true, 1},
    };
    for (const auto& c : cases) {
        irr::s32 id = 77;
        EXPECT_EQ(soundManager->loadSound(c.path.c_str(), id), c.loads) << c.path;
        EXPECT_EQ(id, c.id) << c.path;
    }
    EXPECT_EQ(soundManager->sounds.size(), 4u);
    EXPECT_EQ(soundManager->nextSoundId, 4);
}

TEST_F(SoundManagerDummy, PlaysKnownIdsOnlyAndRestartsAPlayingSound)
{
    ASSERT_TRUE(startSound(0.8f, 0.f));
    irr::s32 win = -1;
    ASSERT_TRUE(soundManager->loadSound(Win, win));
    EXPECT_FALSE(soundManager->playSound(-1));
    EXPECT_FALSE(soundManager->playSound(win + 1));

    ASSERT_TRUE(soundManager->playSound(win));
    audio::OutputStream* stream = soundManager->sounds[0]->stream;
    EXPECT_TRUE(stream->isPlaying());
    // A replay stops the running one first: still one channel busy.
    ASSERT_TRUE(soundManager->playSound(win));
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundManagerDummy, SilentEffectsWithMusicOnly)
{
    ASSERT_TRUE(startSound(0.f, 0.35f));
    EXPECT_EQ(soundManager->enabled, 1);
    irr::s32 click = -1;
    ASSERT_TRUE(soundManager->loadSound(Click, click));
    EXPECT_TRUE(soundManager->playSound(click));
    EXPECT_FALSE(soundManager->sounds[0]->stream->isPlaying());

    ASSERT_TRUE(soundManager->playMusic(musicTracks[3]));
    ASSERT_NE(soundManager->music, nullptr);
    EXPECT_TRUE(soundManager->music->isPlaying());
}

TEST_F(SoundManagerDummy, NoDeviceWhenBothVolumesAreZero)
{
    EXPECT_TRUE(startSound(0.f, 0.f));
    EXPECT_EQ(soundManager->device, nullptr);
    EXPECT_EQ(soundManager->enabled, 0);
    irr::s32 id = -1;
    EXPECT_FALSE(soundManager->loadSound(Click, id));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(soundManager->playSound(0));
    EXPECT_FALSE(soundManager->playMusic(musicTracks[3]));
    soundManager->update();
}

TEST_F(SoundManagerDummy, RunsSilentWithoutAnAudioDevice)
{
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(startSound(1.f, 0.35f));
    EXPECT_EQ(soundManager->enabled, 0);
    irr::s32 id = -1;
    EXPECT_FALSE(soundManager->loadSound(Click, id));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(soundManager->playMusic(musicTracks[3]));
    soundManager->update();
}

TEST_F(SoundManagerDummy, MusicTableNamesFourTracksThatPlay)
{
    ASSERT_TRUE(startSound(1.f, 0.35f));
    for (const char* track : musicTracks) {
        ASSERT_TRUE(soundManager->playMusic(track));
        ASSERT_NE(soundManager->music, nullptr) << track;
        EXPECT_TRUE(soundManager->music->isPlaying()) << track;
    }
}

TEST_F(SoundManagerDummy, TrackThatEndsByItselfIsFollowedByAnother)
{
    TempFolder folder;
    ASSERT_TRUE(writeToneWav(folder.file("short.wav"), 0.2));
    ASSERT_TRUE(startSound(1.f, 0.35f));
    ASSERT_TRUE(soundManager->playMusic(folder.file("short.wav").c_str()));
    ASSERT_NE(soundManager->music, nullptr);
    ASSERT_TRUE(waitFor([] { return !soundManager->music->isPlaying(); }));

    // Nothing happens on the mixer's thread; the next frame starts a track.
    soundManager->update();
    ASSERT_NE(soundManager->music, nullptr);
    EXPECT_TRUE(soundManager->music->isPlaying());
}

TEST_F(SoundManagerDummy, StoppedOrReplacedTrackStartsNothing)
{
    TempFolder folder;
    ASSERT_TRUE(writeToneWav(folder.file("short.wav"), 0.2));
    ASSERT_TRUE(writeToneWav(folder.file("long.wav"), 3.0));
    ASSERT_TRUE(startSound(1.f, 0.35f));

    ASSERT_TRUE(soundManager->playMusic(folder.file("long.wav").c_str()));
    audio::OutputStream* stopped = soundManager->music;
    stopped->stop();
    soundManager->update();
    EXPECT_EQ(soundManager->music, stopped);
    EXPECT_FALSE(soundManager->music->isPlaying());

    // Replacing the short track halts it; only the new one plays on.
    ASSERT_TRUE(soundManager->playMusic(folder.file("short.wav").c_str()));
    ASSERT_TRUE(soundManager->playMusic(folder.file("long.wav").c_str()));
    audio::OutputStream* current = soundManager->music;
    soundManager->update();
    EXPECT_EQ(soundManager->music, current);
    EXPECT_TRUE(current->isPlaying());
}

TEST_F(SoundManagerDummy, ShutdownWithATrackEndStillPendingIsQuiet)
{
    TempFolder folder;
    ASSERT_TRUE(writeToneWav(folder.file("short.wav"), 0.1));
    ASSERT_TRUE(startSound(1.f, 0.35f));
    ASSERT_TRUE(soundManager->playMusic(folder.file("short.wav").c_str()));
    ASSERT_TRUE(waitFor([] { return !soundManager->music->isPlaying(); }));
    stopSound();

    // The next manager starts clean: no stale end from the last device.
    ASSERT_TRUE(startSound(1.f, 0.35f));
    ASSERT_TRUE(soundManager->playMusic(folder.file("short.wav").c_str()));
    soundManager->music->stop();
    soundManager->update();
    EXPECT_FALSE(soundManager->music->isPlaying());
}

// A headless engine whose log is caught: the sound manager writes its
// lines there.
struct CaughtLog : irr::IEventReceiver {
    CaughtLog()
    {
        if (!startSteppedDevice())
            return;
        device->getLogger()->setLogLevel(irr::ELL_WARNING);
        device->setEventReceiver(this);
    }
    ~CaughtLog() override
    {
        stopSound();
        if (device)
            device->drop();
        setEngineHandles(nullptr);
    }
    bool OnEvent(const irr::SEvent& event) override
    {
        if (event.EventType != irr::EET_LOG_TEXT_EVENT)
            return false;
        text += std::string(event.LogEvent.Text) + "\n";
        return true;
    }
    std::string text;
};

TEST_F(SoundManagerDummy, ASoundLeftOutForItsFileIsNamedInTheLogWithTheReason)
{
    TempFolder folder;
    ASSERT_EQ(0, ::mkdir(folder.file("folder.ogg").c_str(), 0755));
    ASSERT_EQ(0, ::mkfifo(folder.file("pipe.ogg").c_str(), 0644));
    // Only their sizes count: the reader knows them before it reads a byte.
    folder.write("large.ogg", "");
    ASSERT_EQ(0, ::truncate(folder.file("large.ogg").c_str(), (16 << 20) + 1));
    folder.write("long.ogg", "");
    ASSERT_EQ(0, ::truncate(folder.file("long.ogg").c_str(), (64 << 20) + 1));
    // As large as a sound and a track may be, of page headers that are
    // costly to check: the mixer refuses them, and they are named too.
    const std::string click = readTextFile(Click);
    folder.write("forged.ogg", hostile::slowToCheckOgg(click, 16 << 20));
    folder.write("forged_track.ogg", hostile::slowToCheckOgg(click, 64 << 20));
    // The same inside a mounted data folder, whose index lists regular files
    // only and answers names in any letter case.
    for (const char* sub : {"Data", "Data/Sound", "Data/Music", "Data/Sound/detect_beep.ogg", "Data/Music/Folder.ogg",
                            "Data/Sound/Late.ogg"})
        ASSERT_EQ(0, ::mkdir(folder.file(sub).c_str(), 0755)) << sub;
    ASSERT_EQ(0, ::mkfifo(folder.file("Data/Sound/pipe.ogg").c_str(), 0644));
    ASSERT_EQ(0, ::mkfifo(folder.file("Data/Music/Pipe.ogg").c_str(), 0644));
    char gameFolder[4096];
    ASSERT_NE(nullptr, ::getcwd(gameFolder, sizeof gameFolder));
    ASSERT_EQ(0, ::chdir(folder.path.c_str()));
    tolvar::mountDataFolder(nullptr);
    ASSERT_EQ(0, ::chdir(gameFolder));
    // Put there after the walk: what stands at the name as given is told,
    // not the folder the index noted in another letter case.
    ASSERT_EQ(0, ::mkfifo(folder.file("Data/Sound/late.ogg").c_str(), 0644));

    const struct {
        const char* name;
        bool music;
        const char* why;   // empty: nothing is said
    } cases[] = {
        {"folder.ogg", false, "is a folder"},
        {"folder.ogg", true, "is a folder"},
        {"pipe.ogg", false, "is not a regular file"},
        {"pipe.ogg", true, "is not a regular file"},
        {"large.ogg", false, "larger than 16 MiB"},
        {"long.ogg", true, "larger than 64 MiB"},
        {"forged.ogg", false, "does not decode"},
        {"forged_track.ogg", true, "does not decode"},
        {"missing.ogg", false, ""},
        {"missing.ogg", true, ""},
        {"Data/Sound/detect_beep.ogg", false, "is a folder"},
        {"data/sound/DETECT_BEEP.ogg", false, "is a folder"},
        {"Data/Music/Folder.ogg", true, "is a folder"},
        {"Data/Music/folder.ogg", true, "is a folder"},
        {"Data/Sound/pipe.ogg", false, "is not a regular file"},
        {"DATA/SOUND/PIPE.OGG", true, "is not a regular file"},
        {"Data/Music/Pipe.ogg", true, "is not a regular file"},
        {"data/music/pipe.ogg", false, "is not a regular file"},
        {"Data/Sound/late.ogg", false, "is not a regular file"},
        {"Data/Sound/missing.ogg", false, ""},
        {"data/music/missing.ogg", true, ""},
    };
    CaughtLog log;
    ASSERT_NE(nullptr, device);
    ASSERT_TRUE(startSound(1.f, 0.35f));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.music ? " as music" : " as a sound"));
        const std::string path = folder.file(c.name);
        log.text.clear();
        if (c.music) {
            ASSERT_TRUE(soundManager->playMusic(path.c_str()));
            EXPECT_EQ(nullptr, soundManager->music);
        } else {
            irr::s32 id = 77;
            EXPECT_FALSE(soundManager->loadSound(path.c_str(), id));
            EXPECT_EQ(-1, id);
        }
        if (*c.why)
            EXPECT_EQ(0u, log.text.find("Sound left out: " + path + " " + c.why)) << log.text;
        else
            EXPECT_EQ("", log.text);
    }
    // The game's own data folder for the tests after.
    tolvar::mountDataFolder(nullptr);
}

}  // namespace
