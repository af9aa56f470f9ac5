// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_source_reader, the engine's private copy of the script being compiled. It
// hands the text out byte by byte to the tokenizer and the parsers, keeps the line counter their
// messages and statements carry, and reads numeric literals.
//
// The text ends at its first zero byte. The position runs from 0 to the length; at the length
// every read gives the zero byte and the position stays. The line counter always equals the
// number of line feeds (code 10) before the position, whichever operation moved it, so lines
// count from 0; carriage returns are ordinary bytes here.
#pragma once

#include <cstdint>

class c_source_reader
{
public:
    // Holds the empty text.
    c_source_reader();
    c_source_reader(const c_source_reader&) = delete;
    c_source_reader& operator=(const c_source_reader&) = delete;
    ~c_source_reader();

    // Replaces the copy with a copy of the text up to its zero byte (null: the empty text);
    // position 0, line 0.
    void SetText(const char* pszText);
    // Position 0, line 0.
    void Reset();

    // The byte at the position (the zero byte at the end), then Advance.
    char NextChar();
    // The byte at the position, without moving.
    char PeekChar() const { return m_pText[m_nPosition]; }
    // Steps over the byte at the position, counting a line feed. 0 when the position was at the
    // end already (it stays there), else 1.
    int Advance();
    // Steps back one byte, uncounting a line feed. 0 at position 0 (nothing changes), else 1.
    int Back();
    // Puts back a byte NextChar returned: Back, except for the zero byte of the end, over which
    // NextChar did not step.
    void Unread(char ch);

    int32_t GetPosition() const { return m_nPosition; }
    // Moves to nPosition (0 for a negative one, the length for one beyond it), counting the line
    // feeds passed over in either direction.
    void Seek(int32_t nPosition);
    int32_t GetLine() const { return m_nLine; }
    int32_t GetLength() const { return m_nLength; }

    // Reads the numeric literal at the position (a digit or a point). Digits alone are an
    // integer literal: its value accumulated in 32 bits (an overflow wraps) goes to nInteger, the
    // position stays after the digits and the result is 1. Digits followed by a point make a
    // floating literal: at most 19 bytes of digits and points (and the byte that ended them) are
    // read again and converted as atof converts them in the C locale into dFloating; the
    // position stays on the byte that ended them (on the 19th byte of a longer literal); result 0.
    // So 1.2.3 reads as 1.2 with all five bytes consumed.
    int ReadNumber(int32_t& nInteger, double& dFloating);

private:
    char* m_pText;           // owned copy, terminated
    int32_t m_nLength = 0;   // bytes before the terminator
    int32_t m_nPosition = 0; // index of the next byte to read, 0 to m_nLength
    int32_t m_nLine = 0;     // line feeds before m_nPosition
};
