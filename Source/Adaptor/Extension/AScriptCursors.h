// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: AScriptCursors, the handles behind the script database cursors
// (GetConnectionFromTree, OpenCursor, FetchCursor, GetVarByPositionCursor, GetFieldCountCursor,
// CloseCursor of AdaptorEngine). One table for the program.
//
// Handles are small positive integers from two counters, one for connections and one for
// cursors, never addresses. A connection handle names a connection of the work tree and is
// checked against the work bar's open connections at every use. A script never shares a client
// session with another thread: the first cursor of a run on a tree connection clones that
// connection (on the user-interface thread, as the result view does) and the clone serves the
// run's cursors on that connection. Cursors and clones close at the end or stop of the run
// (EndRun, called on the interpreter thread) and when the tree connection goes
// (ForgetConnection marks it; the script's next call closes what was opened on it), so a handle
// of either kind then gives the defaults.
//
// Values reach the script through 1024 column buffers of 4000 characters shared by all
// cursors, made at the first OpenCursor: buffer i receives result column i + 1 of the cursor that
// bound it last, and keeps the value last written into it by any cursor.
//
// The table is guarded by a lock; cursor and connection operations run on the calling thread
// (the interpreter thread), clones are made and the work bar is asked on the user-interface
// thread.
#pragma once

#include "core/CString.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class AConnection;
class ACursor;

class AScriptCursors
{
public:
    static constexpr int kBufferCount = 1024;
    static constexpr int kBufferSize = 4000;

    static AScriptCursors& Instance();

    // The handle of the tree connection (the same handle while its entry lives); 0 for null.
    int32_t HandleOfConnection(AConnection* pTreeConnection);
    // Opens a cursor of the database kind (1 to 7) for the statement on the connection of the
    // handle, whose kind must be nKind; the statement runs and its first 1024 columns are bound
    // to the buffers. The cursor's handle, 0 when nothing was opened (no box, no list entry).
    int32_t Open(int nKind, int32_t nConnection, const CString& statement);
    // TRUE when a row of the open cursor was read into the buffers; FALSE at the end of the rows,
    // on an error and for a handle that is no open cursor. A fetch that failed writes the server's
    // text to the script output pane.
    BOOL Fetch(int32_t nCursor);
    // The text of buffer nPosition (0 to 1023); "" outside and before the first OpenCursor.
    CString GetBuffer(int nPosition);
    // The cursor's number of result columns; -1 when either handle is 0 or names nothing live.
    int CountFields(int32_t nConnection, int32_t nCursor);
    // TRUE when the cursor was open and is now closed.
    BOOL Close(int32_t nCursor);

    // The tree connection goes (user-interface thread): its handle and the handles of its
    // cursors name nothing from now on.
    void ForgetConnection(AConnection* pTreeConnection);
    // Closes every cursor and clone (the end or stop of a run; interpreter thread).
    void EndRun();
    int GetOpenCursorCount();
    int GetCloneCount();

private:
    AScriptCursors() = default;

    struct ConnectionEntry
    {
        AConnection* pTree = nullptr;  // the work tree's connection; null once it went
        AConnection* pClone = nullptr; // owned: the run's session on it
    };
    struct CursorEntry
    {
        ACursor* pCursor = nullptr; // owned
        int32_t nConnection = 0;
    };
    // Closes the cursors of gone connections and their clones (lock held).
    void CloseGone();
    // Closes and deletes the cursors of the connection handle and its clone (lock held).
    void CloseOn(int32_t nConnection, ConnectionEntry& entry);
    // TRUE when the work bar still holds the connection (asked on the user-interface thread).
    static BOOL IsOpenInWorkBar(AConnection* pTreeConnection);

    std::recursive_mutex m_mutex;
    std::map<int32_t, ConnectionEntry> m_connections;
    std::map<int32_t, CursorEntry> m_cursors;
    std::vector<CString> m_buffers; // kBufferCount once made, never resized
    int32_t m_nNextConnection = 1;
    int32_t m_nNextCursor = 1;
};
