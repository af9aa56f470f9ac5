// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: the column records of the CLI and ODBC driver cursors (see AResultColumns.h).
#include "AResultColumns.h"

#include <algorithm>
#include <cstring>

namespace
{
// Bytes of the longest UTF-8 character.
constexpr unsigned long long kBytesPerCharacter = 4;

// The number of bytes of the UTF-8 sequence that starts with lead (1 for a stray byte).
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

bool IsBinaryType(short nSqlType)
{
    switch (nSqlType)
    {
    case -2:  // BINARY
    case -3:  // VARBINARY
    case -4:  // LONGVARBINARY
    case -98: // BLOB
        return true;
    default:
        return false;
    }
}
} // namespace

void AResultColumns::Reset(int nCount)
{
    m_columns.clear();
    m_columns.resize(nCount > 0 ? static_cast<size_t>(nCount) : 0);
}

bool AResultColumns::IsCharacterType(short nSqlType)
{
    switch (nSqlType)
    {
    case 1:    // CHAR
    case 12:   // VARCHAR
    case -1:   // LONGVARCHAR
    case -8:   // WCHAR
    case -9:   // WVARCHAR
    case -10:  // WLONGVARCHAR
    case -95:  // GRAPHIC
    case -96:  // VARGRAPHIC
    case -97:  // LONGVARGRAPHIC
    case -99:  // CLOB
    case -350: // DBCLOB
        return true;
    default:
        return false;
    }
}

size_t AResultColumns::BufferBytes(short nSqlType, unsigned long nColumnSize, short nDecimalDigits,
                                   size_t nMinBytes, size_t nMaxBytes)
{
    // A column described with a size of 0 or one beyond any buffer gets the largest.
    unsigned long long bytes = std::min<unsigned long long>(nColumnSize, nMaxBytes);
    if (IsCharacterType(nSqlType))
        bytes *= kBytesPerCharacter;
    else if (IsBinaryType(nSqlType))
        bytes *= 2; // as text each byte is two hex digits
    bytes += static_cast<unsigned long long>(std::max<short>(nDecimalDigits, 0)) + 2;
    return static_cast<size_t>(std::clamp<unsigned long long>(bytes, nMinBytes, nMaxBytes));
}

char* AResultColumns::Allocate(int nColumn, size_t nBytes)
{
    std::vector<char>& data = m_columns[nColumn].data;
    data.assign(nBytes, '\0');
    return data.data();
}

size_t AResultColumns::WholeCharacters(const char* pText, size_t nLength)
{
    if (!pText || nLength == 0)
        return 0;
    // Back to the byte that starts the last character.
    size_t start = nLength;
    while (start > 0 && (static_cast<unsigned char>(pText[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return nLength; // no start byte at all: not UTF-8, left as it is
    --start;
    return nLength - start >= SequenceLength(static_cast<unsigned char>(pText[start])) ? nLength : start;
}

size_t AResultColumns::FirstCharacters(const char* pText, size_t nLength, size_t nMaxCharacters)
{
    size_t at = 0;
    for (size_t count = 0; at < nLength && count < nMaxCharacters; ++count)
        at += SequenceLength(static_cast<unsigned char>(pText[at]));
    return std::min(at, nLength);
}

void AResultColumns::StoreRow(const AResultBufferTable& table, size_t nMaxCharacters) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        const Column& column = m_columns[i];
        const int nColumn = static_cast<int>(i);
        if (column.lengthIndicator == kNullData || column.data.empty())
        {
            table.Store(nColumn, "");
            continue;
        }
        const char* text = column.data.data();
        size_t length = strnlen(text, column.data.size());
        // The client fills the buffer up to its terminator when the value is longer, and may
        // cut inside a character there.
        const bool cut = column.lengthIndicator == kNoTotal ||
                         static_cast<unsigned long long>(column.lengthIndicator) > length;
        if (cut)
            length = WholeCharacters(text, length);
        if (nMaxCharacters > 0)
            length = FirstCharacters(text, length, nMaxCharacters);
        table.Store(nColumn, text, length);
    }
}
