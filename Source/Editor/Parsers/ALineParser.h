// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ALineParser, what every line parser of the editor shares — the cookie bits,
// the frame of a line's scan (Scan: its state, and a table of steps each byte goes through), the
// scan steps several languages share (block colour, quotes, the directive start), the block rule,
// the number test and the byte classes. A line parser reads one line (its bytes,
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

#include "Editor/Buffer/CCrystalTextBlock.h"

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
            return TextColorIndex::COLORINDEX_COMMENT;
        if (dwCookie & (kString | kLiteral))
            return TextColorIndex::COLORINDEX_STRING;
        if (bDirectiveColor && (dwCookie & kDirective))
            return TextColorIndex::COLORINDEX_PREPROCESSOR;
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
            nColor = bOperator ? TextColorIndex::COLORINDEX_OPERATOR : TextColorIndex::COLORINDEX_NORMALTEXT;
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
            AddBlock(pBuf, nActualItems, nPos, TextColorIndex::COLORINDEX_PREPROCESSOR);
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

    // What a step of a scan did with the byte it was shown.
    enum Step
    {
        kNotMine,  // nothing: the next step of the table looks at the byte
        kTaken,    // the byte is done with: the scan goes on with the next byte
        kLineDone, // the scan of the line ends here (a comment runs to its end)
    };

    // The steps of a scan, in the order they look at a byte: the members of the scan that take
    // no argument and answer a Step, e.g. StepTable<&SqlScan::Quoted, &SqlScan::Word>. A table of
    // its own type, so that Run calls each step directly.
    template <auto... Steps> struct StepTable
    {
    };

    // The state of one line's scan and the steps several scans share. A parser's scan derives
    // from it (Derived) and gives StartBlock(nPos) (the block a state change or a finished run
    // starts) and, where the defaults below do not fit, Finish() (what is left open at the end of
    // the scan) and EndCookie(); its steps are a StepTable, and Run shows each byte to the table's
    // steps until one takes it.
    template <class Derived> struct Scan
    {
        Scan(DWORD dwStartCookie, LPCTSTR pszLine, int nLength, ColorBlock* pBlocks, int& nItems)
            : dwCookie(dwStartCookie), pszChars(pszLine), c(reinterpret_cast<const unsigned char*>(pszLine)),
              n(nLength), pBuf(pBlocks), nActualItems(nItems)
        {
        }

        DWORD dwCookie;             // the state, handed from byte to byte and on to the next line
        LPCTSTR pszChars;           // the line
        const unsigned char* c;     // the line's bytes
        int n;                      // their count
        ColorBlock* pBuf;           // the blocks, or null when only the cookie is wanted
        int& nActualItems;          // the number of blocks in pBuf
        int i = 0;                  // the byte being read (n once the line is read)
        bool bRedefineBlock = true; // the next byte starts a block
        bool bDecIndex = false;     // ... that starts one byte earlier, at the byte that ended a run
        int nRunStart = -1;         // the first byte of the open run of word bytes, or -1

        // Reads the line: each byte goes through the steps in their order until one takes it or
        // ends the line; returns the cookie the next line starts with.
        template <auto... Steps> DWORD Run(StepTable<Steps...>)
        {
            Derived& self = static_cast<Derived&>(*this);
            for (i = 0;; ++i)
            {
                if (bRedefineBlock)
                    self.StartBlock(bDecIndex ? i - 1 : i);
                if (i == n)
                    break;
                Step step = kNotMine;
                (((step = (self.*Steps)()) != kNotMine) || ...);
                if (step == kLineDone)
                    break;
            }
            self.Finish();
            return self.EndCookie();
        }

        void Add(int nPos, int nColor) { AddBlock(pBuf, nActualItems, nPos, nColor); }
        // The block at nPos in the state's colour, or normal text (the scans without operators).
        void StartPlainBlock(int nPos, bool bDirectiveColor)
        {
            const int nState = StateColor(dwCookie, bDirectiveColor);
            Add(nPos, nState >= 0 ? nState : TextColorIndex::COLORINDEX_NORMALTEXT);
            bRedefineBlock = false;
            bDecIndex = false;
        }
        // A block of nColor at nPos and the cookie's dwBit: a state opens at the byte.
        Step Open(int nPos, int nColor, DWORD dwBit)
        {
            Add(nPos, nColor);
            dwCookie |= dwBit;
            return kTaken;
        }
        // A line comment opens at nPos and runs to the end of the line.
        Step OpenLineComment(int nPos)
        {
            Open(nPos, TextColorIndex::COLORINDEX_COMMENT, kLineComment);
            return kLineDone;
        }
        // A string at a double quote, a literal at a single quote (unless bAnyLiteral, only where
        // no identifier byte comes before it); FALSE for any other byte.
        bool OpenString(bool bAnyLiteral)
        {
            if (c[i] == '"')
            {
                Open(i, TextColorIndex::COLORINDEX_STRING, kString);
                return true;
            }
            if (c[i] == '\'' && (bAnyLiteral || i == 0 || !IsIdentChar(c[i - 1])))
            {
                Open(i, TextColorIndex::COLORINDEX_STRING, kLiteral);
                return true;
            }
            return false;
        }
        // The quote at byte k is escaped by one backslash before it, not by two.
        bool EscapedOnce(int k) const
        {
            return (k == 1 && c[0] == '\\') || (k >= 2 && c[k - 1] == '\\' && c[k - 2] != '\\');
        }
        // The quote at byte k follows a backslash.
        bool AfterBackslash(int k) const { return k > 0 && c[k - 1] == '\\'; }
        // Inside a string or literal, where isEscaped() tells an escaped quote.
        template <class Escaped> Step InQuotes(Escaped isEscaped)
        {
            return ScanQuoted(dwCookie, kString, '"', c[i], bRedefineBlock, isEscaped) ||
                           ScanQuoted(dwCookie, kLiteral, '\'', c[i], bRedefineBlock, isEscaped)
                       ? kTaken
                       : kNotMine;
        }
        // The steps of a string or literal whose closing quote is escaped by a backslash before it
        // (the SQL scans) or by one backslash and not by two (the other scans).
        Step QuotedAfterBackslash()
        {
            return InQuotes([this] { return AfterBackslash(i); });
        }
        Step QuotedEscapedOnce()
        {
            return InQuotes([this] { return EscapedOnce(i); });
        }
        // What Run does at the end unless the scan has its own: the open run is classified, and
        // the cookie follows the backslash rule of ALineParser.
        void Finish()
        {
            if (nRunStart >= 0)
                static_cast<Derived&>(*this).ClassifyRun(i);
        }
        DWORD EndCookie() const { return EndOfLine(dwCookie, pszChars, n); }
        // The step of the rest of a line comment: one comment block, and the line is done.
        Step RestOfLineComment()
        {
            if (!(dwCookie & kLineComment))
                return kNotMine;
            Add(i, TextColorIndex::COLORINDEX_COMMENT);
            return kLineDone;
        }
        // The open run is coloured (the caller did): the byte after it starts a block again.
        void EndRun()
        {
            nRunStart = -1;
            bRedefineBlock = true;
            bDecIndex = true;
        }
        // The last step of the scans that colour words only with blocks to write: a byte for which
        // isRunByte() holds starts or continues a run, the first other one ends it and classify()
        // colours it.
        template <class IsRunByte, class Classify> Step Words(IsRunByte isRunByte, Classify classify)
        {
            if (!pBuf)
                return kTaken;
            if (isRunByte())
            {
                if (nRunStart < 0)
                    nRunStart = i;
                return kTaken;
            }
            if (nRunStart >= 0)
            {
                classify();
                EndRun();
            }
            return kTaken;
        }
    };
};
