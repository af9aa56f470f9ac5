// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: BasicString, the engine's growable text (script values, string literals of the
// token record, the terminal's lines, the string built-ins), with the number texts and number
// readings every part of the engine shares.
//
// A string holds bytes (UTF-8 as the script was given); lengths and positions count bytes. The
// buffer grows by 32 bytes when characters or numbers are appended one at a time and to the exact
// size when whole texts are assigned or appended; it never shrinks while the string lives. A
// capacity of at most 32 bytes is held inside the string itself, so short texts (and every number
// text) need no allocation; the capacity counts the same either way.
// Conversions never look at the process locale: "." is always the decimal point.
#pragma once

#include <cstdint>

class BasicString
{
public:
    static constexpr int32_t kGrowthStep = 32;

    // No buffer, capacity 0, length 0.
    BasicString() = default;
    // A copy of a non-empty string gets a buffer of exactly its length; of an empty one none.
    BasicString(const BasicString& other);
    ~BasicString()
    {
        if (m_pData && !IsInline())
            Release();
    }

    // The other string's text. An empty source empties this string (the buffer stays); a longer
    // one reallocates the buffer to exactly its length.
    BasicString& operator=(const BasicString& other);
    // The same for a zero-terminated text; null counts as the empty text.
    BasicString& operator=(const char* pszText);
    // The first nCount bytes of the text (all of it when it is shorter); null, an empty text or
    // a count of 0 or less empty the string.
    void Assign(const char* pszText, int32_t nCount);
    // The text of a number (IntegerText, FloatingText) in place of the string; the capacity is
    // first raised to exactly 32 when it is smaller.
    void SetInteger(int32_t nValue);
    void SetFloating(double dValue);

    // Appends a whole text; the buffer grows to exactly the sum of the lengths when needed.
    // Nothing for an empty (or null) text.
    void Append(const BasicString& other);
    void Append(const char* pszText);
    // The first text followed by the second in place of the string (neither may be this one); the
    // buffer grows to exactly the sum of the lengths when needed.
    void Join(const BasicString& first, const BasicString& second);
    // Appends one byte; a full buffer grows by the growth step.
    void Append(char ch);
    // Appends the text of a number; the buffer grows by the growth step when fewer than 32 bytes
    // are free.
    void AppendInteger(int32_t nValue);
    void AppendFloating(double dValue);

    // Length 0; the buffer stays allocated.
    void Empty();
    // Exchanges text and buffer with the other string.
    void Swap(BasicString& other) noexcept;
    int32_t GetLength() const { return m_nLength; }
    int32_t GetCapacity() const { return m_nCapacity; }
    // The text; the empty text when the length is 0, whether or not a buffer exists.
    const char* GetText() const { return m_nLength > 0 ? m_pData : ""; }

    // Removes the byte at nIndex; nothing for a position outside the text.
    void RemoveAt(int32_t nIndex);
    // Inserts a byte before nIndex (at the end for nIndex equal to the length); nothing for a
    // position outside 0 to the length. A full buffer grows by the growth step.
    void InsertAt(int32_t nIndex, char ch);
    // Remove leading or trailing space characters (only the space: tabs stay).
    void TrimLeft();
    void TrimRight();
    // ASCII letters only, whatever locale the process runs under.
    void MakeUpper();
    void MakeLower();

    // ---- Bytes as the engine sees them: ASCII only, whatever locale the process runs under ----
    static bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
    static bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
    // Compares two texts as strcmp does with ASCII letters folded to lower case; every name the
    // engine looks up compares this way. Null compares as the empty text.
    static int CompareNoCase(const char* pszLeft, const char* pszRight);
    // The same over at most the first nMaxCount bytes of each text.
    static int CompareNoCase(const char* pszLeft, const char* pszRight, int32_t nMaxCount);

    // ---- Number texts and readings ----
    // The longest text a number becomes, without its terminator.
    static constexpr int kMaxNumberText = 31;
    // Writes the decimal text of an integer ("-" when negative) and returns its length.
    static int IntegerText(int32_t nValue, char (&buffer)[kMaxNumberText + 1]);
    // Writes a floating value as printf's "%.20g" writes it in the C locale ("0.1" gives
    // "0.10000000000000000555"; infinities and NaN "inf", "-inf", "nan", "-nan") and returns its
    // length.
    static int FloatingText(double dValue, char (&buffer)[kMaxNumberText + 1]);
    // The text read as atoi reads it in the C locale: strtol's value cut to its low 32 bits
    // (leading white space and a sign allowed, 0 without digits). Null reads as 0.
    static int32_t TextToInteger(const char* pszText);
    // The text read as atof reads it in the C locale (0 when it does not begin with a number).
    static double TextToFloating(const char* pszText);

private:
    // Makes room for nCapacity bytes and the terminator, keeping the text.
    void Reserve(int32_t nCapacity);
    // A number's text in place of the string (room raised to 32) or after it (one growth step
    // more when fewer than 32 bytes are free).
    void PutNumber(const char* pszNumber, int nLength, bool bAppend);

    bool IsInline() const { return m_pData == m_szInline; }
    // Frees a heap buffer.
    void Release() noexcept;

    char* m_pData = nullptr;          // capacity + 1 bytes, the text always terminated; null until needed
    int32_t m_nCapacity = 0;          // bytes that fit without the terminator
    int32_t m_nLength = 0;            // bytes in use
    char m_szInline[kGrowthStep + 1]; // the buffer while the capacity is at most the growth step
};
