// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ALineParser, what every line parser of the editor shares — the cookie bits,
// the scan steps several languages share (block colour, quotes, the directive start),
// the block rule, the number test and the byte classes. A line parser reads one line (its bytes,
// not terminated, and their count), appends colour blocks to the caller's buffer and returns the
// cookie the next line starts with. Parsers are plain functions over the line so that they run
// without a window; the SQL editor view forwards its parse operation to them.
//
// The cookie (a 32-bit state word; 0 at the start of the first line):
//   0x01 line comment running to the end of the line     0x10 literal in single quotes
//   0x02 directive line (a first non-blank "#" ...)      0x20 entity ("&...;", markup parsers)
//   0x04 block comment (the bit that survives a line)    0x40 script block / PHP variable name
//   0x08 string in double quotes                         0x80 PHP script block
// End-of-line rule: unless the line's last byte is a backslash only 0x04 is carried on. A parser
// never returns 0xFFFFFFFF (the view's "not parsed yet").
//
// Blocks: a block starts at a byte index (0 to the line's length) and lasts up to the next
// block's start; text before the first block is normal text. The caller gives room for three
// blocks per byte of the line.
#pragma once

#include "Editor/CCrystalTextView.h"

#include "core/WinTypes.h"

class ALineParser
{
public:
    static constexpr DWORD kLineComment = 0x01;
    static constexpr DWORD kDirective = 0x02;
    static constexpr DWORD kBlockComment = 0x04;
    static constexpr DWORD kString = 0x08;
    static constexpr DWORD kLiteral = 0x10;
    static constexpr DWORD kEntity = 0x20;
    static constexpr DWORD kScript = 0x40;
    static constexpr DWORD kPhpScript = 0x80;

    // The block rule: with a buffer, appends (nPos, nColorIndex) when the buffer is empty or the
    // last block starts at or before nPos; otherwise the block is dropped.
    static void AddBlock(ColorBlock* pBuf, int& nActualItems, int nPos, int nColorIndex)
    {
        if (pBuf && (nActualItems == 0 || pBuf[nActualItems - 1].m_nCharPos <= nPos))
        {
            pBuf[nActualItems].m_nCharPos = nPos;
            pBuf[nActualItems].m_nColorIndex = nColorIndex;
            ++nActualItems;
        }
    }

    // The entry of a language table whose nType is nType; null for none.
    template <class Language, size_t N>
    static const Language* FindByType(const Language (&table)[N], int nType)
    {
        for (const Language& language : table)
        {
            if (language.nType == nType)
                return &language;
        }
        return nullptr;
    }

    // TRUE when the nLength bytes at p spell pszWord with ASCII letters in either case.
    static bool EqualsNoCase(const unsigned char* p, const char* pszWord, int nLength)
    {
        for (int k = 0; k < nLength; ++k)
        {
            unsigned char a = p[k], b = static_cast<unsigned char>(pszWord[k]);
            if (a >= 'a' && a <= 'z')
                a = static_cast<unsigned char>(a - 'a' + 'A');
            if (b >= 'a' && b <= 'z')
                b = static_cast<unsigned char>(b - 'a' + 'A');
            if (a != b)
                return false;
        }
        return true;
    }

    // The colour of a block that starts inside a line or block comment, a string or literal,
    // or (with bDirectiveColor) a directive line; -1 when the cookie holds none of them.
    static int StateColor(DWORD dwCookie, bool bDirectiveColor)
    {
        if (dwCookie & (kLineComment | kBlockComment))
            return CCrystalTextView::COLORINDEX_COMMENT;
        if (dwCookie & (kString | kLiteral))
            return CCrystalTextView::COLORINDEX_STRING;
        if (bDirectiveColor && (dwCookie & kDirective))
            return CCrystalTextView::COLORINDEX_PREPROCESSOR;
        return -1;
    }

    // A new block at nPos in the scans that mark operators: nStateColor when it is not -1, else
    // normal text at the line's end (bAtEnd) or where isNormal() says so, else an operator, after
    // which the next byte starts a block of its own again.
    template <class Normal>
    static void AddStateOrOperatorBlock(ColorBlock* pBuf, int& nActualItems, int nPos, int nStateColor,
                                        bool bAtEnd, Normal isNormal, bool& bRedefineBlock, bool& bDecIndex)
    {
        const bool bOperator = nStateColor < 0 && !bAtEnd && !isNormal();
        int nColor = nStateColor;
        if (nColor < 0)
            nColor =
                bOperator ? CCrystalTextView::COLORINDEX_OPERATOR : CCrystalTextView::COLORINDEX_NORMALTEXT;
        AddBlock(pBuf, nActualItems, nPos, nColor);
        bRedefineBlock = bOperator;
        bDecIndex = bOperator;
    }

    // The step of a byte inside a string or literal: when the cookie has dwBit (kString or
    // kLiteral), the byte belongs to it; at chQuote, unless isEscaped() says a backslash escapes
    // it, the bit is cleared and a new block is asked for. FALSE when the cookie lacks dwBit.
    template <class Escaped>
    static bool ScanQuoted(DWORD& dwCookie, DWORD dwBit, unsigned char chQuote, unsigned char ch,
                           bool& bRedefineBlock, Escaped isEscaped)
    {
        if (!(dwCookie & dwBit))
            return false;
        if (ch == chQuote && !isEscaped())
        {
            dwCookie &= ~dwBit;
            bRedefineBlock = true;
        }
        return true;
    }

    // The step of the bytes up to the first non-blank one of a line: a "#" there (with
    // bDirectives) starts a directive line coloured as preprocessor text; TRUE then (the byte is
    // done). The first non-blank byte clears bFirstChar.
    static bool ScanDirectiveStart(ColorBlock* pBuf, int& nActualItems, int nPos, unsigned char ch,
                                   bool bDirectives, bool& bFirstChar, DWORD& dwCookie)
    {
        if (!bFirstChar)
            return false;
        if (bDirectives && ch == '#')
        {
            AddBlock(pBuf, nActualItems, nPos, CCrystalTextView::COLORINDEX_PREPROCESSOR);
            dwCookie |= kDirective;
            return true;
        }
        if (!IsBlank(ch))
            bFirstChar = false;
        return false;
    }

    // The number test: "0x" and at least one more byte, all hexadecimal digits after it; else a
    // leading digit followed by digits, "+", "-", "." and "e"/"E" only.
    static bool IsNumber(LPCTSTR pszChars, int nLength);

    // Byte classes in the C locale: bytes from 0x80 up are neither letters, digits nor blanks.
    static bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
    static bool IsLetter(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
    static bool IsBlank(unsigned char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
    // A byte of a word the SQL scan classifies: letter, digit, "_", "." and, so that UTF-8 words
    // stay whole, every byte from 0x80 up.
    static bool IsRunChar(unsigned char ch)
    {
        return IsLetter(ch) || IsDigit(ch) || ch == '_' || ch == '.' || ch >= 0x80;
    }
    // The identifier classes of the other languages' scans: a letter, digit or "_" (a letter or
    // "_" to start), and every byte from 0x80 up.
    static bool IsIdentChar(unsigned char ch)
    {
        return IsLetter(ch) || IsDigit(ch) || ch == '_' || ch >= 0x80;
    }
    static bool IsIdentStartChar(unsigned char ch) { return IsLetter(ch) || ch == '_' || ch >= 0x80; }
    // The cookie a line without bytes or without a trailing backslash hands on.
    static DWORD EndOfLine(DWORD dwCookie, LPCTSTR pszChars, int nLength)
    {
        if (nLength > 0 && pszChars[nLength - 1] == '\\')
            return dwCookie;
        return dwCookie & kBlockComment;
    }
};
