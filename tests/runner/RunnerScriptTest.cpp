#include <gtest/gtest.h>

#include "RunnerScript.h"
#include "Types.h"

using runner::Action;

TEST(RunnerScript, ReadsDropsClicksWaitsAndTheSettleTime)
{
    runner::Script script;
    std::string error;
    ASSERT_TRUE(runner::parseScript("# first the red\n\ndrop red 1\n  wait 2500\ndrop blue 2\nclick 3\nsettle 9000\n",
                                    script, error))
        << error;
    ASSERT_EQ(4u, script.actions.size());
    EXPECT_EQ(Action::Drop, script.actions[0].kind);
    EXPECT_EQ(BallRed, script.actions[0].colour);
    EXPECT_EQ(1, script.actions[0].funnel);
    EXPECT_EQ(Action::Wait, script.actions[1].kind);
    EXPECT_EQ(2500, script.actions[1].ms);
    EXPECT_EQ(BallBlue, script.actions[2].colour);
    EXPECT_EQ(2, script.actions[2].funnel);
    EXPECT_EQ(Action::Click, script.actions[3].kind);
    EXPECT_EQ(3, script.actions[3].toy);
    EXPECT_EQ(9000, script.settleMs);
}

TEST(RunnerScript, RefusesLinesItCannotRead)
{
    const char* bad[] = {"drop red", "drop purple 1", "drop red 0", "wait", "wait -5", "wait 10 more",
                         "jump 3", "settle x", "drop red 1 2",
                         "click", "click 0", "click -1", "click 1 2", "click red"};
    for (const char* line : bad) {
        runner::Script script;
        std::string error;
        EXPECT_FALSE(runner::parseScript(std::string("wait 1\n") + line + "\n", script, error)) << line;
        EXPECT_NE(std::string::npos, error.find("line 2")) << line << ": " << error;
    }
}
