#pragma once
// The action scripts the level runner plays, one action a line:
//
//   # a comment; blank lines are skipped
//   drop <colour> <funnel>   drag the ball offered in <colour> onto funnel
//                            number <funnel> (1 = the first funnel of the level file)
//   click <switch>           click switch number <switch> (1 = the first switch
//                            of the level file) where the player sees it
//   wait <ms>                let the game run for <ms> milliseconds
//   settle <ms>              after the script, run at most <ms> more for the
//                            level to end (default 60000)
//   expect collector <n> <k> collector number <n> (1 = the first of the level
//                            file) has exactly <k> slots filled, now
//   expect burst <k>         exactly <k> balls have burst so far (in a destroyer,
//                            or in a collector of another colour)
//   expect held <k>          exactly <k> balls wait in mags, now
//
// A level's scripts lie next to it: "level_01.solution" must win it,
// "level_01.wrong" must not. A demonstration level of the help screen is
// never won: its ".solution" must meet every expectation it states (it
// states at least one), its ".wrong" must miss one.
#include <string>
#include <vector>

namespace runner {

struct Action {
    enum Kind { Drop, Click, Wait, Expect };
    enum Subject { Collector, Burst, Held };
    Kind kind = Wait;
    int colour = 0;     // Drop: BallColor
    int funnel = 1;     // Drop: 1-based, in level order
    int toy = 1;        // Click: the switch, 1-based, in level order
    int ms = 0;         // Wait
    Subject subject = Collector;    // Expect: what is counted
    int collector = 1;  // Expect Collector: 1-based, in level order
    int count = 0;      // Expect: how many there must be
    int line = 0;       // the script line, for messages
};

struct Script {
    std::vector<Action> actions;
    int settleMs = 60000;
};

// False with a message naming the line when a line cannot be read.
bool parseScript(const std::string& text, Script& script, std::string& error);
bool readScriptFile(const std::string& path, Script& script, std::string& error);

}  // namespace runner
