/*
 * Turns the text of a runner script into a Script. parseScript reads it line by line, picks an
 * Action by the first word, and hands times and expectations to the two helpers. readScriptFile
 * loads a whole file before parsing it. A bad number, an unknown verb or any word left unread
 * stops parsing, with an error naming that line.
 */
#include "RunnerScript.h"

#include <fstream>
#include <sstream>
#include "level/LevelFile.h"
#include "Types.h"

namespace runner {

namespace {

// One day in milliseconds, the largest wait or settle time accepted.
const int MaxMs = 24 * 3600 * 1000;

bool readMs(std::istringstream& words, int& ms)
{
    long long value = -1;
    // Reads into a 64-bit value so that a huge or negative number is range-checked before
    // narrowing; ms is written only when the value lies in 0..MaxMs, so "wait -5" leaves it
    // untouched and fails.
    return static_cast<bool>(words >> value) && value >= 0 && value <= MaxMs && (ms = static_cast<int>(value), true);
}

bool readExpectation(std::istringstream& words, Action& action)
{
    std::string subject;
    if (!(words >> subject))
        return false;
    if (subject == "collector") {
        action.subject = Action::Collector;
        // Collector numbers are 1-based, so 0 is refused; burst and held leave collector at its
        // default of 1.
        if (!(words >> action.collector) || action.collector < 1)
            return false;
    } else if (subject == "burst") {
        action.subject = Action::Burst;
    } else if (subject == "held") {
        action.subject = Action::Held;
    } else {
        return false;
    }
    return static_cast<bool>(words >> action.count) && action.count >= 0;
}

}  // namespace

bool parseScript(const std::string& text, Script& script, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    // number counts every line, blank and comment lines too, so Action::line matches the line in
    // the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#')
            continue;
        Action action;
        action.line = number;
        bool ok = false;
        if (verb == "drop") {
            std::string colour;
            action.kind = Action::Drop;
            ok = static_cast<bool>(words >> colour >> action.funnel) && action.funnel >= 1;
            action.colour = tolvar::colourCode(colour.c_str());
            // A colour name that colourCode maps to BallNoColor, as "purple" does, fails the line.
            ok = ok && action.colour != BallNoColor;
        } else if (verb == "click") {
            action.kind = Action::Click;
            ok = static_cast<bool>(words >> action.toy) && action.toy >= 1;
        } else if (verb == "wait") {
            // wait keeps the Action's default kind, Wait.
            ok = readMs(words, action.ms);
        } else if (verb == "expect") {
            action.kind = Action::Expect;
            ok = readExpectation(words, action);
        } else if (verb == "settle") {
            // settle sets the script's settle time and adds no action; words after it fall through
            // to the error.
            ok = readMs(words, script.settleMs);
            std::string rest;
            if (ok && !(words >> rest))
                continue;
            ok = false;
        }
        std::string rest;
        // An unknown verb leaves ok false; a leftover word, as in "drop red 1 2", also fails.
        if (!ok || words >> rest) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        // Actions are appended without clearing the script, so those before a failing line stay in
        // it.
        script.actions.push_back(action);
    }
    return true;
}

bool readScriptFile(const std::string& path, Script& script, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!parseScript(text.str(), script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace runner
