// levelrunner: plays levels headless and reports each run as one JSON line.
//
//   levelrunner --level <file.xml> --script <file> [--frame <ms>]
//       plays one script and prints its report.
//   levelrunner --catalogue <Levels.xml>
//       plays every script next to every catalogue level at 16 ms and 100 ms
//       frames: each "<level>.solution" must win, each "<level>.wrong" must
//       not. Exit code 1 when one does not, or a level has no solution.
//       With --scripts <n>, fewer than n scripts found is a failure too.
//   levelrunner --demonstrations <folder> [--scripts <n>]
//       plays the help screen's demonstration levels "level_help_*.xml" of
//       the folder the same way: each ".solution" must meet its
//       expectations, each ".wrong" must miss one (and play otherwise).
//   A catalogue that cannot be read or lists no level, and a folder that is
//   missing or holds no demonstration level, fail the run with the reason
//   on the standard error: a wrong path must not pass as nothing to prove.
//   Both take --plays <n>: each level is played n times in a row (all its
//   scripts at both frame lengths, then again), in the one game the run
//   keeps, as a player who restarts it plays it; every play must hold. And
//   --part <k>/<n>: only the k-th (from 1) of n equal slices of the level
//   list, so that slices run side by side; a slice without a level fails.
//   levelrunner --level <file.xml> --script <file> --demonstration
//       plays one level as a demonstration.
//   levelrunner --level <file.xml> --script <file> --picture <file.png>
//       plays it in a real window (needs an X display) and keeps a picture
//       of the level's home view before the script's first action (with the
//       screen's GUI over a demonstration).
//   A level the game refuses (it cannot be read, a toy of it or the ball
//   cannot be made for a mesh file of the game that is missing or damaged,
//   or no collector can be made) fails every script played on it, with the
//   reason (naming that file) on the standard error, whatever the script
//   expects.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>
#include "GameSession.h"
#include "RunnerScript.h"
#include "level/UserProgress.h"
#include "platform/FileList.h"
#include "common/TempFolder.h"

namespace {

const unsigned FrameLengths[] = {16, 100};

bool exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

// Next to each level: a script that must win it (or show its toy at work),
// and one that must not.
const struct ScriptKind {
    const char* suffix;
    bool good;
} ScriptKinds[] = {{".solution", true}, {".wrong", false}};

bool loadScript(const std::string& path, runner::Script& script)
{
    std::string error;
    if (runner::readScriptFile(path, script, error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// Which levels a run plays, and how often each.
struct Selection {
    int plays = 1;
    int part = 1;    // from 1
    int parts = 1;
    // Whether the level at `index` of `count` lies in the chosen slice.
    bool picks(size_t index, size_t count) const
    {
        return static_cast<int>(index * static_cast<size_t>(parts) / count) == part - 1;
    }
};

// "k/n" with 1 <= k <= n.
bool readPart(const char* text, Selection& selection)
{
    int part = 0, parts = 0;
    char tail = 0;
    if (std::sscanf(text, "%d/%d%c", &part, &parts, &tail) != 2 || parts < 1 || part < 1 || part > parts)
        return false;
    selection.part = part;
    selection.parts = parts;
    return true;
}

// The exit code of a run over many levels.
int verdict(const std::string& where, const Selection& selection, int levels, int scripts, int expectedScripts,
            bool allGood)
{
    if (levels == 0 && (expectedScripts > 0 || selection.parts > 1)) {
        std::fprintf(stderr, "%s: no level to play\n", where.c_str());
        return 1;
    }
    if (scripts < expectedScripts) {
        std::fprintf(stderr, "%s: %d scripts found, %d expected\n", where.c_str(), scripts, expectedScripts);
        return 1;
    }
    return allGood ? 0 : 1;
}

// A level the game would not start fails every script, whatever it expects:
// a renamed or broken level file must not pass as a level nobody wins.
bool refused(const std::string& level, const runner::Outcome& outcome)
{
    if (outcome.refused.empty())
        return false;
    std::fprintf(stderr, "%s: the game refused the level: %s\n", level.c_str(), outcome.refused.c_str());
    return true;
}

// One script at one frame length; true when the outcome is the expected one.
bool runOne(runner::GameSession& game, const std::string& catalogue, int id, const std::string& level,
            const std::string& scriptPath, unsigned frameMs, bool mustWin)
{
    runner::Script script;
    if (!loadScript(scriptPath, script))
        return false;
    const runner::Outcome outcome = game.play(catalogue, id, level, script, frameMs);
    std::printf("%s\n", outcome.report.c_str());
    if (refused(level, outcome))
        return false;
    if (!outcome.missed.empty())
        std::fprintf(stderr, "%s at %u ms frames: %s\n", scriptPath.c_str(), frameMs, outcome.missed.c_str());
    if (mustWin && (!outcome.won || !outcome.error.empty())) {
        std::fprintf(stderr, "%s at %u ms frames: expected a win\n", scriptPath.c_str(), frameMs);
        return false;
    }
    if (!mustWin && outcome.won) {
        std::fprintf(stderr, "%s at %u ms frames: expected no win\n", scriptPath.c_str(), frameMs);
        return false;
    }
    return true;
}

// A demonstration: a solution shows the toy at work (every expectation met);
// a wrong script plays without fault and misses an expectation.
bool showOne(runner::GameSession& game, const std::string& level, const std::string& scriptPath, unsigned frameMs,
             bool mustShow)
{
    runner::Script script;
    if (!loadScript(scriptPath, script))
        return false;
    const runner::Outcome outcome = game.demonstrate(level, script, frameMs);
    std::printf("%s\n", outcome.report.c_str());
    if (refused(level, outcome))
        return false;
    const char* problem = nullptr;
    if (!outcome.error.empty())
        problem = outcome.error.c_str();
    else if (mustShow && !outcome.shown)
        problem = outcome.missed.c_str();
    else if (!mustShow && outcome.shown)
        problem = "expected a missed expectation";
    if (problem)
        std::fprintf(stderr, "%s at %u ms frames: %s\n", scriptPath.c_str(), frameMs, problem);
    return problem == nullptr;
}

// The summary of a run that found no level at all, after its reason.
int nothingToPlay(const char* kind, const std::string& where, const std::string& reason)
{
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::printf("{\"%s\": \"%s\", \"levels\": 0, \"scripts\": 0}\n", kind, where.c_str());
    return 1;
}

int runDemonstrations(runner::GameSession& game, const std::string& folder, int expectedScripts,
                      const Selection& selection)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return nothingToPlay("demonstrations", folder, folder + ": no such folder");
    bool allGood = true;
    int scripts = 0;
    int levels = 0;
    const std::vector<std::string> names = tolvar::listFiles(folder, "level_help_*.xml");
    if (names.empty())
        return nothingToPlay("demonstrations", folder, folder + ": no demonstration level (level_help_*.xml) in it");
    for (size_t i = 0; i < names.size(); ++i) {
        if (!selection.picks(i, names.size()))
            continue;
        ++levels;
        const std::string level = tolvar::joinPath(folder, names[i]);
        const std::string base = tolvar::removeExtension(level);
        for (int play = 0; play < selection.plays; ++play) {
            for (const ScriptKind& kind : ScriptKinds) {
                const std::string script = base + kind.suffix;
                if (!exists(script)) {
                    if (play == 0)
                        std::fprintf(stderr, "%s: no %s script next to it\n", level.c_str(), kind.suffix);
                    allGood = false;
                    continue;
                }
                scripts += play == 0 ? 1 : 0;
                for (unsigned frameMs : FrameLengths)
                    allGood = showOne(game, level, script, frameMs, kind.good) && allGood;
            }
        }
    }
    std::printf("{\"demonstrations\": \"%s\", \"levels\": %d, \"scripts\": %d}\n", folder.c_str(), levels, scripts);
    return verdict(folder, selection, levels, scripts, expectedScripts, allGood);
}

int runCatalogue(runner::GameSession& game, const std::string& catalogue, int expectedScripts,
                 const Selection& selection)
{
    // What the reader says is kept for a catalogue that gives no level.
    std::string said;
    UserProgress levels([&said](const std::string& line) { said += line + "\n"; });
    if (!levels.loadCatalogue(catalogue))
        return nothingToPlay("catalogue", catalogue, said + catalogue + ": not a level catalogue");
    if (levels.levels.empty())
        return nothingToPlay("catalogue", catalogue, said + catalogue + ": lists no level");
    bool allGood = true;
    int scripts = 0;
    int played = 0;
    for (size_t i = 0; i < levels.levels.size(); ++i) {
        if (!selection.picks(i, levels.levels.size()))
            continue;
        ++played;
        const LevelEntry& entry = levels.levels[i];
        const std::string base = tolvar::removeExtension(entry.filename);
        for (int play = 0; play < selection.plays; ++play) {
            for (const ScriptKind& kind : ScriptKinds) {
                const std::string script = base + kind.suffix;
                if (!exists(script)) {
                    // Every shipped level must be shown winnable.
                    if (kind.good) {
                        if (play == 0)
                            std::fprintf(stderr, "%s: no solution script next to it\n", entry.filename);
                        allGood = false;
                    }
                    continue;
                }
                scripts += play == 0 ? 1 : 0;
                for (unsigned frameMs : FrameLengths)
                    allGood =
                        runOne(game, catalogue, entry.id, entry.filename, script, frameMs, kind.good) && allGood;
            }
        }
    }
    std::printf("{\"catalogue\": \"%s\", \"levels\": %d, \"scripts\": %d}\n", catalogue.c_str(), played,
                scripts);
    return verdict(catalogue, selection, played, scripts, expectedScripts, allGood);
}

const char* argument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* catalogue = argument(argc, argv, "--catalogue");
    const char* level = argument(argc, argv, "--level");
    const char* script = argument(argc, argv, "--script");
    const char* frame = argument(argc, argv, "--frame");
    const char* expect = argument(argc, argv, "--expect");
    const char* scripts = argument(argc, argv, "--scripts");
    const char* picture = argument(argc, argv, "--picture");
    const char* demonstrations = argument(argc, argv, "--demonstrations");
    const char* plays = argument(argc, argv, "--plays");
    const char* part = argument(argc, argv, "--part");
    Selection selection;
    if (plays)
        selection.plays = std::atoi(plays);
    if (selection.plays < 1 || (part && !readPart(part, selection))) {
        std::fprintf(stderr, "levelrunner: --plays wants a count of at least 1, --part k/n with 1 <= k <= n\n");
        return 2;
    }
    bool demonstration = false;
    for (int i = 1; i < argc; ++i)
        demonstration = demonstration || std::strcmp(argv[i], "--demonstration") == 0;
    if (!catalogue && !demonstrations && !(level && script)) {
        std::fprintf(stderr,
                     "usage: levelrunner --catalogue <Levels.xml> [--scripts <n>] [--plays <n>] [--part <k>/<n>]\n"
                     "       levelrunner --demonstrations <folder> [--scripts <n>] [--plays <n>] [--part <k>/<n>]\n"
                     "       levelrunner --level <file.xml> --script <file> [--frame <ms>] [--expect win|nowin]\n"
                     "                   [--demonstration] [--picture <file.png>]\n");
        return 2;
    }
    TempFolder scratch;
    int code = 1;
    {
        runner::GameSession game(scratch.path.empty() ? "/tmp" : scratch.path, picture != nullptr);
        if (picture)
            game.picturePath = picture;
        if (!game.ready()) {
            std::fprintf(stderr, "levelrunner: no engine device\n");
        } else if (catalogue) {
            code = runCatalogue(game, catalogue, scripts ? std::atoi(scripts) : 0, selection);
        } else if (demonstrations) {
            code = runDemonstrations(game, demonstrations, scripts ? std::atoi(scripts) : 0, selection);
        } else {
            const unsigned frameMs = frame ? static_cast<unsigned>(std::atoi(frame)) : 16u;
            const bool mustWin = !expect || std::strcmp(expect, "nowin") != 0;
            code = (demonstration ? showOne(game, level, script, frameMs, mustWin)
                                  : runOne(game, "", -1, level, script, frameMs, mustWin))
                       ? 0
                       : 1;
        }
    }
    return code;
}
