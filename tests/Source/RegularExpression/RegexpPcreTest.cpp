// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Differential test of the regular-expression engine against PCRE2 on ASCII subjects: random
// patterns from the engine's grammar, translated to PCRE2's syntax (word anchors as lookarounds,
// escapes and bracket members quoted), must find the same leftmost match.
#include "RegularExpression/Regexp.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{

class PatternGenerator
{
public:
    explicit PatternGenerator(unsigned seed) : m_random(seed) {}

    std::string Pattern()
    {
        m_groups = 0;
        return Choice(0);
    }

    std::string Subject()
    {
        static const char alphabet[] = "abc. _";
        std::string s;
        const int length = Pick(9);
        for (int i = 0; i < length; ++i)
            s += alphabet[Pick(6)];
        return s;
    }

private:
    std::mt19937 m_random;
    int m_groups = 0;

    int Pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    std::string Choice(int depth)
    {
        std::string s = Branch(depth);
        for (int n = Pick(3) == 0 ? 1 + Pick(2) : 0; n > 0; --n)
            s += "|" + Branch(depth);
        return s;
    }

    std::string Branch(int depth)
    {
        std::string s;
        for (int n = Pick(5); n > 0; --n)
            s += Piece(depth);
        return s;
    }

    std::string Piece(int depth)
    {
        static const char* const ops[] = {"", "", "", "*", "+", "?"};
        return Atom(depth) + ops[Pick(6)];
    }

    std::string Atom(int depth)
    {
        static const char* const brackets[] = {"[ab]", "[^a]", "[a-c]", "[]a]", "[-b]", "[^]c]", "[a.]"};
        switch (Pick(12))
        {
        case 0:
            return ".";
        case 1:
            return brackets[Pick(7)];
        case 2:
            if (depth < 3 && m_groups < 9)
            {
                ++m_groups;
                return "(" + Choice(depth + 1) + ")";
            }
            return "a";
        case 3:
            return Pick(2) ? "^" : "$";
        case 4:
            return Pick(2) ? "\\<" : "\\>";
        case 5:
            return Pick(2) ? "\\." : "\\a";
        default:
            return std::string(1, "abc"[Pick(3)]);
        }
    }
};

// The same pattern in PCRE2's syntax.
std::string ToPcre(const std::string& pattern)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '\\')
        {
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
    PatternGenerator generator(20261217);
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
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
        for (int s = 0; s < 6; ++s)
        {
            const std::string subject = generator.Subject();
            const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.c_str()), subject.size(), 0,
                                       0, data, nullptr);
            const BOOL found = re.Match(subject.c_str());
            const std::string id = "«" + pattern + "» on «" + subject + "»";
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
    EXPECT_GT(compared, 5000);
}
