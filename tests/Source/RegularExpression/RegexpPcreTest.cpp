// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Differential test of the regular-expression engine against PCRE2 on ASCII subjects: random
// patterns from the engine's grammar, translated to PCRE2's syntax (word anchors as lookarounds,
// escapes and bracket members quoted), must find the same leftmost match.
#include "RegularExpression/Regexp.h"
#include "Source/RegularExpression/RegexpPatternGenerator.h"

// pcre2.h needs the code unit width before it is included; with 8, plain names such as
// pcre2_compile stand for the functions that work on bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

// The same pattern in PCRE2's syntax.
std::string ToPcre(const std::string& pattern)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '\\')
        {
            // Takes the character after the backslash as part of the same escape; the generator
            // writes no backslash without one.
            const char e = pattern[++i];
            if (e == '<')
                out += "(?:(?<!\\w)(?=\\w))";
            else if (e == '>')
                out += "(?:(?!\\w))";
            else if (isalnum(static_cast<unsigned char>(e)))
                out += e;
            else
                out += std::string("\\") + e;
        }
        else if (c == '[')
        {
            out += '[';
            if (pattern[i + 1] == '^')
            {
                out += '^';
                ++i;
            }
            // A "]" right after "[" or "[^" is a member, not the end: "[]a]" becomes "[\]a]". The
            // loop has no bounds check and relies on a closing bracket being there.
            bool first = true;
            for (++i; pattern[i] != ']' || first; ++i, first = false)
            {
                const char m = pattern[i];
                if (m == ']' || m == '\\' || m == '[')
                    out += '\\';
                out += m;
            }
            out += ']';
        }
        else if (c == '^' || c == '$')
        {
            // The group makes the anchor one unit, so an operator copied after it applies to the
            // whole: "^?" becomes "(?:^)?".
            out += std::string("(?:") + c + ")";
        }
        else
        {
            out += c;
        }
    }
    return out;
}

} // namespace

TEST(RegexpPcreTest, RandomPatternsFindThePcreMatch)
{
    // The fixed seed gives the same patterns and subjects on each run, so a failure can be
    // repeated.
    RegexpPatternGenerator generator(20261217, RegexpPatternGenerator::Syntax::Full);
    int compared = 0;
    for (int p = 0; p < 4000; ++p)
    {
        const std::string pattern = generator.Pattern();
        Regexp re(pattern.c_str(), FALSE);
        if (!re.IsCompiled())
            continue; // the engine's own compile errors are tested on their own
        const std::string translated = ToPcre(pattern);
        int errorCode = 0;
        PCRE2_SIZE errorOffset = 0;
        pcre2_code* code =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.c_str()), PCRE2_ZERO_TERMINATED,
                          PCRE2_DOLLAR_ENDONLY, &errorCode, &errorOffset, nullptr);
        ASSERT_NE(code, nullptr) << pattern << " as " << translated;
        // Sized from the pattern, it has room for every group's offsets, and each of the six
        // matches overwrites it.
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
        for (int s = 0; s < 6; ++s)
        {
            const std::string subject = generator.Subject();
            const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.c_str()), subject.size(), 0,
                                       0, data, nullptr);
            const BOOL found = re.Match(subject.c_str());
            const std::string id = "«" + pattern + "» on «" + subject + "»";
            // A match returns at least 1 and no match a negative code. The check is fatal because
            // positions can be compared only when both sides agree.
            ASSERT_EQ(found != FALSE, rc > 0) << id;
            if (rc > 0)
            {
                const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
                EXPECT_EQ(re.GroupStart(0), static_cast<int>(ovector[0])) << id;
                EXPECT_EQ(re.GroupLength(0), static_cast<int>(ovector[1] - ovector[0])) << id;
            }
            ++compared;
        }
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    }
    // Keeps the test from passing on too few comparisons: with six subjects a pattern, at least
    // 834 of the 4000 patterns must compile.
    EXPECT_GT(compared, 5000);
}
