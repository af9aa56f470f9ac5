// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Differential test of the regular-expression engine against std::regex (ECMAScript) on random
// ASCII lines: random patterns from the syntax both read alike must find the same leftmost match
// and the same groups, whichever of the engine's two matchers decides, and the literal filter
// that lets a search skip a line never rejects a line that matches.
#include "RegularExpression/Regexp.h"
#include "RegularExpression/RegexpTestHooks.h"
#include "Source/RegularExpression/RegexpPatternGenerator.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

// Compares every compiling pattern with std::regex on six random lines; returns the comparisons.
int CompareWithEcmaScript(unsigned seed, int patterns)
{
    RegexpPatternGenerator generator(seed, RegexpPatternGenerator::Syntax::Common);
    int compared = 0;
    for (int p = 0; p < patterns; ++p)
    {
        const std::string pattern = generator.Pattern();
        Regexp re(pattern.c_str(), FALSE);
        if (!re.IsCompiled())
            continue; // the engine's own compile errors are tested on their own
        const std::regex ecma(pattern, std::regex::ECMAScript);
        for (int s = 0; s < 6; ++s)
        {
            const std::string subject = generator.Subject();
            std::smatch groups;
            const bool expected = std::regex_search(subject, groups, ecma);
            const std::string id = "«" + pattern + "» on «" + subject + "»";
            const BOOL found = re.Match(subject.c_str());
            EXPECT_STREQ(re.GetError().GetString(), "") << id;
            if ((found != FALSE) != expected)
            {
                ADD_FAILURE() << id << ": the engine " << (found ? "matches" : "does not match");
                continue;
            }
            ++compared;
            if (!found)
                continue;
            EXPECT_TRUE(re.CanMatch(subject.data(), subject.size()))
                << id << ": the literal filter rejects it";
            const int last = generator.GroupInRepetition() ? 0 : static_cast<int>(groups.size()) - 1;
            for (int g = 0; g <= last; ++g)
            {
                const bool took = groups[static_cast<size_t>(g)].matched;
                EXPECT_EQ(re.GroupStart(g),
                          took ? static_cast<int>(groups.position(static_cast<size_t>(g))) : -1)
                    << id << " group " << g;
                EXPECT_EQ(re.GroupLength(g),
                          took ? static_cast<int>(groups.length(static_cast<size_t>(g))) : -1)
                    << id << " group " << g;
            }
        }
    }
    return compared;
}

} // namespace

TEST(RegexpEcmaScriptTest, RandomPatternsFindTheSameMatchAndGroups)
{
    EXPECT_GT(CompareWithEcmaScript(20260311, 3000), 8000);
}

TEST(RegexpEcmaScriptTest, TheAutomatonAloneFindsTheSameMatchAndGroups)
{
    // Without steps for the backtracker the automaton decides every match.
    SetRegexpBacktrackFactor(0);
    const int compared = CompareWithEcmaScript(20260312, 3000);
    SetRegexpBacktrackFactor(-1);
    EXPECT_GT(compared, 8000);
}
