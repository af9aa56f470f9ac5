// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the text view tests: a view that shows the buffer it is given and opens its
// caches to the tests, and a view with a small SQL-like parser (keywords, numbers, strings, line
// and block comments carried from line to line) that records the lines it parsed.
#pragma once

#include "Editor/CCrystalEditView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"

#include <cctype>
#include <cstring>
#include <vector>

class TestTextView : public CCrystalTextView
{
public:
    explicit TestTextView(CCrystalTextBuffer* pBuffer = nullptr) : m_pBuffer(pBuffer) {}
    CCrystalTextBuffer* LocateTextBuffer() override { return m_pBuffer; }
    void PostNcDestroy() override {} // owned by the test

    using CCrystalTextView::DrawLine;
    using CCrystalTextView::m_aLineWidths;
    using CCrystalTextView::m_aParseStates;
    using CCrystalTextView::m_nParseValidTo;
    using CCrystalTextView::PreCreateWindow;

    // TRUE when the parse state of the line is cached.
    bool HasParseState(int nLine) const
    {
        return nLine < m_nParseValidTo && nLine < static_cast<int>(m_aParseStates.size());
    }

    CCrystalTextBuffer* m_pBuffer;
};

// An edit view over the buffer it is given, owned by the test.
class TestEditView : public CCrystalEditView
{
public:
    explicit TestEditView(CCrystalTextBuffer* pBuffer = nullptr) : m_pBuffer(pBuffer) {}
    CCrystalTextBuffer* LocateTextBuffer() override { return m_pBuffer; }
    void PostNcDestroy() override {}
    void LookUpCompletion(const CString& strWord) override { completions.push_back(strWord); }

    CCrystalTextBuffer* m_pBuffer;
    std::vector<CString> completions; // the words handed to word completion
};

// Colours: keywords (SELECT, FROM, WHERE) 6, numbers 9, strings in single quotes 11, "--" to the
// line end and "/* ... */" (across lines: state 1) 8, the rest normal text.
class ParsingTextView : public TestTextView
{
public:
    using TestTextView::TestTextView;

    std::vector<int> parsedForState; // lines parsed without a block array
    std::vector<int> parsedForDrawing;

    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems) override
    {
        (pBuf ? parsedForDrawing : parsedForState).push_back(nLineIndex);
        const char* s = GetLineText(nLineIndex);
        const int nLength = GetLineLength(nLineIndex);
        const auto add = [&](int nPos, int nColor)
        {
            if (pBuf && (nActualItems == 0 || pBuf[nActualItems - 1].m_nCharPos <= nPos))
                pBuf[nActualItems++] = ColorBlock{nPos, nColor};
        };
        bool bComment = (dwCookie & 1) != 0;
        if (bComment)
            add(0, COLORINDEX_COMMENT);
        int i = 0;
        while (i < nLength)
        {
            const char c = s[i];
            const char next = i + 1 < nLength ? s[i + 1] : '\0';
            if (bComment)
            {
                if (c == '*' && next == '/')
                {
                    i += 2;
                    bComment = false;
                    add(i, COLORINDEX_NORMALTEXT);
                }
                else
                    ++i;
                continue;
            }
            if (c == '/' && next == '*')
            {
                add(i, COLORINDEX_COMMENT);
                bComment = true;
                i += 2;
                continue;
            }
            if (c == '-' && next == '-')
            {
                add(i, COLORINDEX_COMMENT);
                break;
            }
            if (c == '\'')
            {
                add(i, COLORINDEX_STRING);
                ++i;
                while (i < nLength && s[i] != '\'')
                    ++i;
                i = i < nLength ? i + 1 : i;
                add(i, COLORINDEX_NORMALTEXT);
                continue;
            }
            const int nStart = i;
            if (std::isalpha(static_cast<unsigned char>(c)))
            {
                while (i < nLength && std::isalnum(static_cast<unsigned char>(s[i])))
                    ++i;
                const int n = i - nStart;
                for (const char* pszKeyword : {"SELECT", "FROM", "WHERE"})
                {
                    if (static_cast<int>(std::strlen(pszKeyword)) == n &&
                        std::strncmp(s + nStart, pszKeyword, n) == 0)
                    {
                        add(nStart, COLORINDEX_KEYWORD);
                        add(i, COLORINDEX_NORMALTEXT);
                    }
                }
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(c)))
            {
                while (i < nLength && std::isdigit(static_cast<unsigned char>(s[i])))
                    ++i;
                add(nStart, COLORINDEX_NUMBER);
                add(i, COLORINDEX_NORMALTEXT);
                continue;
            }
            ++i;
        }
        return bComment ? 1 : 0;
    }
};

// Fills the buffer (one that InitNew has not made yet) with the lines.
inline void FillBuffer(CCrystalTextBuffer& buffer, const std::vector<const char*>& lines)
{
    buffer.InitNew(0, FALSE);
    for (const char* pszLine : lines)
        buffer.AddLine(pszLine);
}
