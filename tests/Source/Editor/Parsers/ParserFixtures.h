// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the line-parser tests: reads the fixture files of tests/data/editor/parsers and
// writes blocks and cookies in their notation.
//
// A fixture file holds cases; every case starts with cookie 0 and hands each line's cookie to
// the next line:
//   == name of the case
//   > the line's text, exactly as it stands after "> "
//   = 0N 7K 13N | 00      the blocks (position and colour letter) and the cookie in hex
// Colour letters: N normal text, K keyword, F function name, C comment, D number, O operator,
// S string, P preprocessor, U first user colour, V second user colour.
// Lines starting with "#" and empty lines between cases are ignored.
#pragma once

#include "Editor/CCrystalTextView.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace parser_fixtures
{
struct Line
{
    std::string text;
    std::string expected; // "blocks | cookie"
    int nFileLine = 0;
};
struct Case
{
    std::string name;
    std::vector<Line> lines;
};

inline char ColorLetter(int nColor)
{
    switch (nColor)
    {
    case CCrystalTextView::COLORINDEX_NORMALTEXT:
        return 'N';
    case CCrystalTextView::COLORINDEX_KEYWORD:
        return 'K';
    case CCrystalTextView::COLORINDEX_FUNCNAME:
        return 'F';
    case CCrystalTextView::COLORINDEX_COMMENT:
        return 'C';
    case CCrystalTextView::COLORINDEX_OPERATOR:
        return 'O';
    case 13:
        return 'U';
    case 14:
        return 'V';
    case CCrystalTextView::COLORINDEX_NUMBER:
        return 'D';
    case CCrystalTextView::COLORINDEX_STRING:
        return 'S';
    case CCrystalTextView::COLORINDEX_PREPROCESSOR:
        return 'P';
    default:
        return '?';
    }
}

inline std::string Describe(const ColorBlock* pBuf, int nItems, unsigned long dwCookie)
{
    std::string text;
    for (int i = 0; i < nItems; ++i)
    {
        text += std::to_string(pBuf[i].m_nCharPos);
        text += ColorLetter(pBuf[i].m_nColorIndex);
        text += ' ';
    }
    char cookie[16];
    std::snprintf(cookie, sizeof cookie, "| %02lx", dwCookie);
    return text + cookie;
}

inline std::vector<Case> ReadCases(const std::string& path)
{
    std::vector<Case> cases;
    std::ifstream in(path);
    std::string line;
    int nFileLine = 0;
    while (std::getline(in, line))
    {
        ++nFileLine;
        if (line.rfind("== ", 0) == 0)
            cases.push_back(Case{line.substr(3), {}});
        else if (line.rfind("> ", 0) == 0 && !cases.empty())
            cases.back().lines.push_back(Line{line.substr(2), "", nFileLine});
        else if (line == ">" && !cases.empty())
            cases.back().lines.push_back(Line{"", "", nFileLine});
        else if (line.rfind("= ", 0) == 0 && !cases.empty() && !cases.back().lines.empty())
            cases.back().lines.back().expected = line.substr(2);
    }
    return cases;
}
} // namespace parser_fixtures
