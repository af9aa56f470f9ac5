// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the handle tables, clones and column buffers of the script database cursors
// (see AScriptCursors.h).
#include "Adaptor/Extension/AScriptCursors.h"

#include "Services/AMainFrameServices.h"
#include "Tree/ATreeElement.h"
#include "ResultView/CMyGridView.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AUtil.h"

#include "ui/UiThreadCalls.h"

#include <algorithm>

namespace
{
// The kinds with a cursor class of their own: Oracle to DB2.
bool HasScriptCursor(int nKind)
{
    return nKind >= DBKIND_ORACLE && nKind <= DBKIND_DB2;
}

// User-interface thread: TRUE when a node of the work bar works on the connection.
BOOL IsInWorkBar(AConnection* pTreeConnection)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    return pWorkBar && pWorkBar->FindElementByConnection(pTreeConnection) != nullptr;
}

// The caller has to erase the table entry as well, since the pointer is dead afterwards.
void CloseCursor(ACursor* pCursor)
{
    pCursor->close();
    delete pCursor;
}

// A tree node that closes its own connection tells the scripts first.
[[maybe_unused]] const bool kClosingConnectionsForgotten = []
{
    // The initializer runs for its side effect, registering the hook; the constant itself is never
    // read.
    ATreeElement::SetConnectionClosingHook([](AConnection* pConnection)
                                           { AScriptCursors::Instance().ForgetConnection(pConnection); });
    return true;
}();
} // namespace

AScriptCursors& AScriptCursors::Instance()
{
    // Built at the first call, so the hook above does not depend on the order in which static
    // objects are initialized.
    static AScriptCursors table;
    return table;
}

int32_t AScriptCursors::HandleOfConnection(AConnection* pTreeConnection)
{
    if (!pTreeConnection)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Entries of gone connections hold null and cannot match here. A new connection that happens
    // to get the address of a forgotten one therefore receives a handle of its own.
    for (const auto& [nHandle, entry] : m_connections)
    {
        if (entry.pTree == pTreeConnection)
            return nHandle;
    }
    const int32_t nHandle = m_nNextConnection++;
    m_connections[nHandle].pTree = pTreeConnection;
    return nHandle;
}

BOOL AScriptCursors::IsOpenInWorkBar(AConnection* pTreeConnection)
{
    BOOL bOpen = FALSE;
    AfxRunOnUiThread([&] { bOpen = IsInWorkBar(pTreeConnection); });
    return bOpen;
}

// Works in stages: look up the handle, clone on the user-interface thread, store the clone,
// execute, then bind the columns. The lock is free during the clone and the execution, because
// ForgetConnection takes it on the user-interface thread; holding it while waiting for that thread
// could block both.
int32_t AScriptCursors::Open(int nKind, int32_t nConnection, const CString& statement)
{
    AConnection* pTree = nullptr;
    AConnection* pClone = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Sweeping first means a handle whose connection has gone is no longer found below.
        CloseGone();
        auto it = m_connections.find(nConnection);
        if (it == m_connections.end() || !it->second.pTree)
            return 0;
        pTree = it->second.pTree;
        pClone = it->second.pClone;
    }
    if (!HasScriptCursor(nKind))
        return 0;
    // The tree connection is read and cloned on its own thread, where it cannot go meanwhile.
    BOOL bLive = FALSE;
    AfxRunOnUiThread(
        [&]
        {
            // The work bar is asked before pTree is dereferenced, because the pointer may have
            // outlived its connection. An existing clone is reused, so several cursors of a run
            // share one session.
            bLive = IsInWorkBar(pTree);
            if (bLive && pTree->GetKind() == nKind && !pClone)
                pClone = CMyGridView::CloneConnection(pTree, nKind);
        });
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_connections.find(nConnection);
        if (!bLive)
        {
            if (it != m_connections.end())
                it->second.pTree = nullptr;
            CloseGone();
        }
        if (it == m_connections.end() || !it->second.pTree)
        {
            if (pClone && (it == m_connections.end() || it->second.pClone != pClone))
            {
                pClone->disconnect();
                delete pClone;
            }
            return 0;
        }
        // From here the entry owns the clone, and CloseOn disconnects and deletes it.
        it->second.pClone = pClone;
    }
    // There is no clone when nKind differs from the tree connection's kind. A clone left by an
    // earlier call is checked too, so a later call with another kind also gets 0.
    if (!pClone || pClone->GetKind() != nKind)
        return 0;

    CString sql(statement);
    ACursor* pCursor = AUtil().CreateCursor(pClone, &sql, 0);
    if (!pCursor)
        return 0;
    // 0 means success. The failed cursor is not in m_cursors yet, so nothing else would delete it.
    if (pCursor->execute(0) != 0)
    {
        CloseCursor(pCursor);
        return 0;
    }
    const int nFields = pCursor->countFields(pClone);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Made once at full size because cursors are bound to the addresses of the elements. A later
    // resize could move the strings away from cursors that still write into them.
    if (m_buffers.empty())
        m_buffers.resize(kBufferCount);
    // describeSelect gets no column number, so the order of the calls ties column i + 1 to buffer
    // i. Columns past kBufferCount stay unbound. Buffers past nFields keep their text: after a
    // cursor with 5 columns, one with 3 leaves buffers 3 and 4 as they were.
    for (int i = 0; i < nFields && i < kBufferCount; ++i)
    {
        // Filled to the full size before binding, so that the buffer has its 4000 characters of
        // room when the cursor gets its address.
        m_buffers[i] = CString(' ', kBufferSize);
        pCursor->describeSelect(pClone, &m_buffers[i]);
    }
    const int32_t nHandle = m_nNextCursor++;
    m_cursors[nHandle] = CursorEntry{pCursor, nConnection};
    return nHandle;
}

// The lock covers only the lookup. While the fetch waits for the server, the user-interface thread
// can still take the lock to forget a connection.
BOOL AScriptCursors::Fetch(int32_t nCursor)
{
    ACursor* pCursor = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        CloseGone();
        auto it = m_cursors.find(nCursor);
        if (it == m_cursors.end())
            return FALSE;
        pCursor = it->second.pCursor;
    }
    // Only the thread of the script's calls deletes cursors, so this one stays while it fetches.
    if (pCursor->fetch() == 0)
        return TRUE;
    // The script sees the rows end either way; an error that ended them is shown in the script
    // output, so that a short result is not taken for the whole.
    if (pCursor->HasFetchFailed())
    {
        const CString error = pCursor->GetErrorMessage();
        AfxRunOnUiThread(
            [&error]
            {
                if (AMainFrameServices* pFrame = TarvikMainFrame(); pFrame && pFrame->GetSafeHwnd())
                    pFrame->WriteAdaptorOutput(error);
            });
    }
    return FALSE;
}

CString AScriptCursors::GetBuffer(int nPosition)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Before the first Open the vector is empty, so every position is out of range.
    if (nPosition < 0 || nPosition >= static_cast<int>(m_buffers.size()))
        return CString();
    return m_buffers[nPosition];
}

int AScriptCursors::CountFields(int32_t nConnection, int32_t nCursor)
{
    ACursor* pCursor = nullptr;
    AConnection* pTree = nullptr;
    AConnection* pClone = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        CloseGone();
        auto conn = m_connections.find(nConnection);
        // A cursor's connection entry lives at least as long as the cursor, since CloseOn removes
        // the cursors before CloseGone erases the entry. The lookup of the clone below therefore
        // finds an existing entry.
        auto cursor = m_cursors.find(nCursor);
        if (conn == m_connections.end() || cursor == m_cursors.end() || !conn->second.pTree)
            return -1;
        pTree = conn->second.pTree;
        pCursor = cursor->second.pCursor;
        // The cursor's own session answers; the connection handle only has to be valid.
        pClone = m_connections[cursor->second.nConnection].pClone;
    }
    // Asked after the lock is released, for the same reason as in Open: the user-interface thread
    // may need the lock itself.
    if (!IsOpenInWorkBar(pTree))
    {
        // Marking comes first, because CloseGone removes only entries whose pTree is null.
        ForgetConnection(pTree);
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        CloseGone();
        return -1;
    }
    return pCursor->countFields(pClone);
}

BOOL AScriptCursors::Close(int32_t nCursor)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    CloseGone();
    auto it = m_cursors.find(nCursor);
    if (it == m_cursors.end())
        return FALSE;
    // Deleting and erasing happen under one lock, so no other call finds a dead pointer. A second
    // Close with the same handle returns FALSE.
    CloseCursor(it->second.pCursor);
    m_cursors.erase(it);
    return TRUE;
}

// Only marks the entry. The cursors may be in use on the interpreter thread at this moment, so
// deleting them is left to CloseGone in the script's next call.
void AScriptCursors::ForgetConnection(AConnection* pTreeConnection)
{
    if (!pTreeConnection)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto& [nHandle, entry] : m_connections)
    {
        if (entry.pTree == pTreeConnection)
            entry.pTree = nullptr;
    }
}

// Cursors go before the clone because they work on its session. The entry itself stays: when
// EndRun closes connection handle 1 with its cursors, handle 1 remains valid while its tree
// connection lives, and the next Open makes a new clone.
void AScriptCursors::CloseOn(int32_t nConnection, ConnectionEntry& entry)
{
    for (auto it = m_cursors.begin(); it != m_cursors.end();)
    {
        if (it->second.nConnection == nConnection)
        {
            CloseCursor(it->second.pCursor);
            it = m_cursors.erase(it);
        }
        else
            ++it;
    }
    if (entry.pClone)
    {
        entry.pClone->disconnect();
        delete entry.pClone;
        entry.pClone = nullptr;
    }
}

void AScriptCursors::CloseGone()
{
    for (auto it = m_connections.begin(); it != m_connections.end();)
    {
        if (it->second.pTree)
        {
            ++it;
            continue;
        }
        // The entry is erased only after CloseOn, which still needs its key and its clone.
        CloseOn(it->first, it->second);
        it = m_connections.erase(it);
    }
}

void AScriptCursors::EndRun()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // CloseOn changes entries but never adds or removes one in m_connections, so this loop may run
    // over the map. The entries of gone connections are erased afterwards.
    for (auto& [nHandle, entry] : m_connections)
        CloseOn(nHandle, entry);
    CloseGone();
}

int AScriptCursors::GetOpenCursorCount()
{
    // Cursors of a forgotten connection still count until the next sweep closes them.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return static_cast<int>(m_cursors.size());
}

int AScriptCursors::GetCloneCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_connections.begin(), m_connections.end(),
                                          [](const auto& item) { return item.second.pClone != nullptr; }));
}
