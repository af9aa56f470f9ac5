// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: AResultBufferTable, the receive buffers a driver cursor was given through
// describeSelect. Entry 0 stays empty; entries 1 to 2047 take the buffers in registration order,
// so entry i + 1 receives result column i. Used by every driver cursor (Db2Gate, NorqGate,
// SybaseGate); the buffers belong to the caller.
#pragma once

#include "core/CString.h"

class AResultBufferTable
{
public:
    static constexpr int kEntries = 2048;

    AResultBufferTable() { Reset(); }

    // Forgets every registered buffer; the next Register fills entry 1.
    void Reset();
    // Registers the caller's buffer in the next free entry. The buffer's length now is its size:
    // Store cuts longer values to it. 0 registered, 1 when all 2047 entries are taken.
    int Register(CString* pBuffer);
    // Number of the next free entry (1 when nothing is registered).
    int NextEntry() const { return m_nNext; }
    // The buffer of entry nEntry (1 to 2047), null when none was registered there.
    CString* Entry(int nEntry) const;
    // Writes the value of result column nColumn (from 0) as text into entry nColumn + 1. A
    // column without a registered buffer is skipped: the caller asked for fewer columns.
    void Store(int nColumn, const char* pValue, size_t nLength) const;
    // As above, for a zero-terminated value (null stores an empty text).
    void Store(int nColumn, const char* pValue) const;

private:
    struct Entry_
    {
        CString* pText = nullptr;
        int nSize = 0; // the buffer's length when it was registered
    };

    Entry_ m_entries[kEntries];
    int m_nNext = 1;
};
