// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: AResultColumns, the column records of an executed statement in the drivers
// that bind every result column to a text buffer of their own (Db2Gate over CLI, NorqGate over
// ODBC): name and description of each column, its buffer sized in bytes, and the copy of a
// fetched row into the caller's registered buffers. The object owns every buffer, so a new
// statement, a second open or the cursor's end frees them; nothing is freed by hand.
#pragma once

#include "AResultBufferTable.h"

#include <cstddef>
#include <vector>

class AResultColumns
{
public:
    // Length-indicator values the client library writes (SQL_NULL_DATA, SQL_NO_TOTAL).
    static constexpr long kNullData = -1;
    static constexpr long kNoTotal = -4;

    // One result column. The client writes the length indicator and the zero-terminated text
    // into data at each fetch.
    struct Column
    {
        char name[32] = {};           // as described, zero-terminated
        short type = 0;               // the type the driver reports for the column
        unsigned long columnSize = 0; // as described: characters for text, digits for numbers
        short decimalDigits = 0;
        long lengthIndicator = 0; // bytes of the whole value, kNullData, or kNoTotal
        std::vector<char> data;   // the bound buffer, zero-filled when made
    };

    // Frees what the records held and makes nCount fresh, zero-filled records.
    void Reset(int nCount);
    // Frees every record and buffer.
    void Clear() { m_columns.clear(); }
    int Count() const { return static_cast<int>(m_columns.size()); }
    bool IsEmpty() const { return m_columns.empty(); }
    Column& operator[](int nColumn) { return m_columns[nColumn]; }
    const Column& operator[](int nColumn) const { return m_columns[nColumn]; }

    // Bytes a column's buffer needs so that its whole value fits as UTF-8 text with its
    // terminator: for character data up to 4 bytes per described character, for other types
    // the described digits; never less than nMinBytes (a number written out in full) nor more
    // than nMaxBytes. nSqlType is the described SQL type.
    static size_t BufferBytes(short nSqlType, unsigned long nColumnSize, short nDecimalDigits,
                              size_t nMinBytes, size_t nMaxBytes);
    // True for the SQL types whose column size counts characters.
    static bool IsCharacterType(short nSqlType);
    // Makes column nColumn's buffer nBytes long and zero-filled; returns it.
    char* Allocate(int nColumn, size_t nBytes);

    // Writes the current row into the caller's buffers: entry i + 1 takes column i. A NULL
    // becomes an empty text; a value the client cut at the end of its buffer ends at the last
    // whole character. With nMaxCharacters > 0 a value keeps at most that many characters.
    void StoreRow(const AResultBufferTable& table, size_t nMaxCharacters = 0) const;

    // The length of the value in bytes: at most nLength, cut before a character whose bytes
    // do not all lie within it.
    static size_t WholeCharacters(const char* pText, size_t nLength);
    // The length in bytes of the first nMaxCharacters characters of the value.
    static size_t FirstCharacters(const char* pText, size_t nLength, size_t nMaxCharacters);

private:
    std::vector<Column> m_columns;
};
