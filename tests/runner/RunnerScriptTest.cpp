/*
 * Checks parseScript on script text: which fields each verb fills, that expectations keep their
 * script line, and that malformed lines are refused with a message naming the line. Each test
 * parses into a fresh Script, and the parse result is asserted before any action is indexed.
 */
#include <gtest/gtest.h>

#include "RunnerScript.h"
#include "Types.h"

using runner::Action;

TEST(RunnerScript, ReadsDropsClicksWaitsAndTheSettleTime)
{
    runner::Script script;
    std::string error;
    // The comment line and blank line are skipped, the indented wait is accepted, and settle
    // becomes no action, so five action lines give four actions.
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

TEST(RunnerScript, ReadsExpectationsWithTheirLines)
{
    runner::Script script;
    std::string error;
    ASSERT_TRUE(runner::parseScript("drop red 1\nexpect collector 2 3\nexpect burst 0\n# held\nexpect held 1\n",
                                    script, error))
        << error;
    ASSERT_EQ(4u, script.actions.size());
    const struct { Action::Subject subject; int collector; int count; int line; } expected[] = {
        {Action::Collector, 2, 3, 2}, {Action::Burst, 1, 0, 3}, {Action::Held, 1, 1, 5}};
    for (int i = 0; i < 3; ++i) {
        const Action& a = script.actions[i + 1];
        EXPECT_EQ(Action::Expect, a.kind) << i;
        EXPECT_EQ(expected[i].subject, a.subject) << i;
        EXPECT_EQ(expected[i].collector, a.collector) << i;
        EXPECT_EQ(expected[i].count, a.count) << i;
        EXPECT_EQ(expected[i].line, a.line) << i;
    }
}

TEST(RunnerScript, RefusesLinesItCannotRead)
{
    const char* bad[] = {"drop red", "drop purple 1", "drop red 0", "wait", "wait -5", "wait 10 more",
                         "jump 3", "settle x", "drop red 1 2",
                         "click", "click 0", "click -1", "click 1 2", "click red",
                         "expect", "expect collector", "expect collector 1", "expect collector 0 1",
                         "expect collector 1 -1", "expect burst", "expect held x", "expect balls 1",
                         "expect burst 1 2", "expect red 1"};
    for (const char* line : bad) {
        runner::Script script;
        std::string error;
        EXPECT_FALSE(runner::parseScript(std::string("wait 1\n") + line + "\n", script, error)) << line;
        EXPECT_NE(std::string::npos, error.find("line 2")) << line << ": " << error;
    }
}
