// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the regular-expression engine: random patterns from the engine's grammar and random
// ASCII subjects for the differential tests against PCRE2 and std::regex. The common syntax
// leaves out what ECMAScript reads otherwise (word anchors, escaped letters, a "]" first in a set,
// a repeated anchor).
#pragma once

#include <random>
#include <string>

class RegexpPatternGenerator
{
public:
    enum class Syntax
    {
        Full,   // everything the engine's grammar offers on ASCII text
        Common, // only what the engine and ECMAScript read alike
    };

    RegexpPatternGenerator(unsigned seed, Syntax syntax) : m_random(seed), m_syntax(syntax) {}

    std::string Pattern()
    {
        m_groups = 0;
        m_groupInRepetition = false;
        return Choice(0);
    }

    // Whether the last pattern repeats ("*", "+", "?") a group that holds another group: ECMAScript
    // clears the inner group at each repetition, the engine keeps what an earlier one set.
    bool GroupInRepetition() const { return m_groupInRepetition; }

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
    Syntax m_syntax;
    int m_groups = 0;
    bool m_groupInRepetition = false;

    int Pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    std::string Choice(int depth)
    {
        std::string s = Branch(depth);
        for (int n = Pick(3) == 0 ? 1 + Pick(2) : 0; n > 0; --n)
        {
            s += '|';
            s += Branch(depth);
        }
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
        const int groupsBefore = m_groups;
        const std::string atom = Atom(depth);
        const char* op = ops[Pick(6)];
        if (m_syntax == Syntax::Common && (atom == "^" || atom == "$"))
            op = ""; // ECMAScript repeats no anchor
        if (*op && m_groups > groupsBefore + 1)
            m_groupInRepetition = true;
        std::string piece = atom;
        piece += op;
        return piece;
    }

    std::string Atom(int depth)
    {
        static const char* const fullBrackets[] = {"[ab]", "[^a]", "[a-c]", "[]a]", "[-b]", "[^]c]", "[a.]"};
        static const char* const commonBrackets[] = {"[ab]",  "[^a]", "[a-c]", "[-b]",
                                                     "[^bc]", "[a.]", "[_ ]"};
        const bool full = m_syntax == Syntax::Full;
        switch (Pick(12))
        {
        case 0:
            return ".";
        case 1:
            return full ? fullBrackets[Pick(7)] : commonBrackets[Pick(7)];
        case 2:
            if (depth < 3 && m_groups < 9)
            {
                ++m_groups;
                std::string group = "(";
                group += Choice(depth + 1);
                group += ')';
                return group;
            }
            return "a";
        case 3:
            return Pick(2) ? "^" : "$";
        case 4:
            if (full)
                return Pick(2) ? "\\<" : "\\>";
            return Pick(2) ? "\\." : " ";
        case 5:
            return Pick(2) || !full ? "\\." : "\\a";
        default:
            return std::string(1, "abc"[Pick(3)]);
        }
    }
};
