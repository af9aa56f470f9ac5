// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AStatementRunner — the statement on a worker, its rows handed over to the
// user-interface thread in blocks, the cancel through the connection's own.
#include "DBUtilities/AStatementRunner.h"

#include "DBUtilities/AUtil.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/ATreeHost.h"

#include "Connection/ACursor.h"
#include "Connection/AConnectionServices.h"

#include "ui/UiThreadCalls.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

struct AStatementRunner::Shared
{
    std::mutex lock;            // guards pCursor against the worker deleting it
    ACursor* pCursor = nullptr; // the worker's cursor while it lives
    std::atomic<bool> bStop{false};
    // Reading ahead, guarded by aheadLock: the blocks read and not yet taken, how many of them
    // and the one the sink has are not finished, whether a call that takes them is queued and
    // whether the user-interface thread is taking them, whether the sink asked to stop (or
    // threw) and what it threw.
    std::mutex aheadLock;
    std::condition_variable taken; // a block was finished, or the sink stopped
    std::deque<Block> ready;
    std::vector<Block> recycled; // blocks the sink is done with, for the worker to reuse
    int nUnfinished = 0;
    int nUnfinishedRows = 0;                       // the rows of the unfinished blocks
    int nAhead = AStatementRunner::kBlocksAhead;   // the full blocks the worker may have unfinished
    int nRowsAhead = AStatementRunner::kRowsAhead; // their rows: the first blocks are smaller
    // The rows of the first block handed over, doubled from block to block up to the block rows.
    int nFirstBlockRows = AStatementRunner::kBlockRows;
    bool bTakeQueued = false;
    bool bTaking = false;
    bool bSinkStopped = false;
    std::exception_ptr sinkError;
    // The hand-over to the sink; reached only while blocks are unfinished (the run still waits).
    const std::function<bool(Block&)>* pHandOver = nullptr;
};

namespace
{
// The connections of the runs reading ahead on the user-interface thread (only that thread
// touches it): their workers use them while the sinks take blocks.
std::vector<const AConnection*>& ConnectionsReadingAhead()
{
    static std::vector<const AConnection*> s_connections;
    return s_connections;
}

} // namespace

AStatementRunner::AStatementRunner(AConnection* pConnection) : m_pConnection(pConnection) {}

AStatementRunner::AStatementRunner(AConnection* pConnection, const CString& statement, int nColumns)
    : m_pConnection(pConnection), m_statement(statement)
{
    SetColumns(nColumns);
}

AStatementRunner::WorkerSteps AStatementRunner::HoldingConnection(AConnection* pConnection, WorkerSteps steps)
{
    if (pConnection == nullptr)
        return steps;
    // Only the worker touches it while the run lasts.
    auto pHeldHere = std::make_shared<BOOL>(FALSE);
    WorkerSteps held;
    held.fnBefore = [pConnection, pHeldHere, fnBefore = std::move(steps.fnBefore)](CString& error)
    {
        *pHeldHere = pConnection->TakeForRun();
        return fnBefore ? fnBefore(error) : TRUE;
    };
    held.fnAfterExecute = [pConnection, fnAfterExecute = std::move(steps.fnAfterExecute)]
    {
        pConnection->RunExecuted();
        if (fnAfterExecute)
            fnAfterExecute();
    };
    held.fnEachRow = std::move(steps.fnEachRow);
    held.fnAfter = [pConnection, pHeldHere, fnAfter = std::move(steps.fnAfter)]
    {
        if (fnAfter)
            fnAfter();
        pConnection->GiveBackAfterRun(*pHeldHere);
    };
    return held;
}

void AStatementRunner::SetColumns(int nColumns, int nBufferSize)
{
    m_nColumns = nColumns > 0 ? nColumns : 0;
    m_nBufferSize = nBufferSize > 0 ? nBufferSize : kBufferSize;
}

void AStatementRunner::SetColumnsByName(std::vector<CString> names, int nBound)
{
    m_columnNames = std::move(names);
    SetColumns(nBound);
}

BOOL AStatementRunner::TakeEscapeKey()
{
    // Only an Escape key-down is taken from the queue; clicks, other keys and every other
    // message stay queued for the loop to handle after the read.
    auto takeEscape = [](HWND hWnd)
    {
        MSG msg = {};
        if (hWnd == nullptr || !::PeekMessage(&msg, hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE))
            return false;
        if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE)
            return false;
        ::PeekMessage(&msg, msg.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        return true;
    };
    AMainFrameServices* pFrame = TarvikMainFrame();
    ATreeHost* pWorkBar = pFrame ? pFrame->GetTreeHost() : nullptr;
    CWnd* pFocus = CWnd::GetFocus();
    return takeEscape(pFocus ? pFocus->GetSafeHwnd() : nullptr) ||
           takeEscape(pWorkBar ? pWorkBar->GetHostWindow()->GetSafeHwnd() : nullptr) ||
           takeEscape(pFrame ? pFrame->GetSafeHwnd() : nullptr);
}

BOOL AStatementRunner::TakeExtractCancel()
{
    ATarvikAppServices* pApp = TarvikApp();
    return TakeEscapeKey() || (pApp && pApp->TakeCancelRequest());
}

void AStatementRunner::PrepareExtractRead()
{
    SetCancelCheck(TakeExtractCancel);
    AMainFrameServices* pFrame = TarvikMainFrame();
    SetInputWindow(pFrame ? pFrame->GetExtractProgressWindow() : nullptr);
}

AStatementRunner::End AStatementRunner::Work(Shared& shared, const std::function<bool(Block&)>& handOver)
{
    struct After
    {
        const std::function<void()>& fnAfter;
        ~After()
        {
            if (fnAfter)
                fnAfter();
        }
    } after{m_steps.fnAfter};
    if (m_steps.fnBefore && !m_steps.fnBefore(m_error))
        return kFailed;
    // One report per failure: a cursor call that fails shows its error itself or not at all,
    // by kind, so the run shows it only when the failing call did not (the boxes counted from
    // before each call on this thread).
    unsigned nShown = AConnectionServices::GetShownCount();
    auto beforeCall = [&nShown] { nShown = AConnectionServices::GetShownCount(); };
    auto shownByCall = [&nShown] { return AConnectionServices::GetShownCount() != nShown; };
    CString text = m_statement;
    ACursor* pMade = AUtil().CreateCursor(m_pConnection, &text, m_bShowErrors);
    if (pMade == nullptr)
        return kFailed;
    // The cursor is shared with the cancel until it goes, also when a hand-over throws; it goes
    // only while no cancel reaches for it.
    struct Hold
    {
        Shared& shared;
        ACursor* pCursor;
        ~Hold()
        {
            {
                std::lock_guard<std::mutex> guard(shared.lock);
                shared.pCursor = nullptr;
            }
            delete pCursor; // closes a statement that is still open
        }
    } hold{shared, pMade};
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        shared.pCursor = pMade;
    }
    ACursor& cursor = *pMade;
    auto fail = [&]
    {
        m_error = cursor.GetErrorMessage();
        const CString* pCode = cursor.GetErrorCode();
        m_errorCode = pCode ? *pCode : CString();
        m_errorCode.Trim();
        if (!shownByCall())
            cursor.display_error();
        cursor.close();
        return kFailed;
    };
    // A statement that could not be opened has been shown as such: nothing more is asked of it.
    if (shownByCall())
        return fail();
    if (m_bPiecewiseLong)
        cursor.SetLongColumns(1);
    for (CString& value : m_parameters)
    {
        beforeCall();
        if (cursor.bindPlaceHolder(m_pConnection, &value) != 0)
            return fail();
    }
    if (m_bDescribeOnly)
    {
        beforeCall();
        if (cursor.execute(1) != 0)
            return fail();
        const int nFields = cursor.countFields(m_pConnection);
        for (int i = 0; i < nFields; ++i)
        {
            CString name;
            int nType = 0, nSize = 0;
            cursor.getFieldInfo(i + m_nFirstPosition, &name, &nType, &nSize);
            m_described.push_back(name);
        }
        cursor.close();
        return kDone;
    }
    // Each buffer made in its place: a copy of one would cost a second area per column.
    std::vector<CString> buffers;
    buffers.reserve(static_cast<size_t>(m_nColumns));
    for (int i = 0; i < m_nColumns; ++i)
        buffers.emplace_back(' ', m_nBufferSize);
    for (CString& buffer : buffers)
    {
        beforeCall();
        if (cursor.describeSelect(m_pConnection, &buffer) != 0)
            return fail();
    }
    beforeCall();
    if (cursor.execute(0) != 0)
        return fail();
    if (m_steps.fnAfterExecute)
        m_steps.fnAfterExecute();
    // The bound column each named one is, -1 for a name the result lacks.
    std::vector<int> picks;
    for (const CString& name : m_columnNames)
    {
        int nFound = -1;
        const int nFields = std::min(cursor.countFields(m_pConnection), m_nColumns);
        for (int i = 0; i < nFields && nFound < 0; ++i)
        {
            CString field;
            int nType = 0, nSize = 0;
            cursor.getFieldInfo(i, &field, &nType, &nSize);
            if (field.CompareNoCase(name) == 0)
                nFound = i;
        }
        picks.push_back(nFound);
    }
    if (m_nColumns > 0)
    {
        Block block;
        block.reserve(static_cast<size_t>(m_nBlockRows));
        int nBlockRows = shared.nFirstBlockRows; // the rows of the block being read
        // Rows handed over before: their texts take the next rows' values without allocating.
        std::vector<Row> spare;
        // A kind that writes a row's values into the row itself (fetchInto) is read without the
        // copy from its buffers; the others (and rows of named columns) through the buffers.
        bool bDirect = m_columnNames.empty();
        // The last row of the block handed over last, for a row the cursor did not write.
        Row lastHandedOver;
        bool bHandedOver = false;
        while (!shared.bStop.load())
        {
            if (!spare.empty())
            {
                block.push_back(std::move(spare.back()));
                spare.pop_back();
            }
            else
                block.emplace_back();
            Row& row = block.back();
            beforeCall();
            int nFetched = bDirect ? cursor.fetchInto(row) : -1;
            if (nFetched == ACursor::kRowNotWritten)
            {
                // A compute row repeats the row before it, as the buffers give it.
                if (block.size() >= 2)
                    row = block[block.size() - 2];
                else if (bHandedOver)
                    row = lastHandedOver;
                else
                    row.assign(buffers.begin(), buffers.end());
                nFetched = 0;
            }
            else if (nFetched < 0)
            {
                bDirect = false;
                nFetched = cursor.fetch();
                if (nFetched == 0 && m_columnNames.empty())
                    row.assign(buffers.begin(), buffers.end());
                else if (nFetched == 0)
                {
                    row.resize(picks.size());
                    for (size_t i = 0; i < picks.size(); ++i)
                        if (picks[i] >= 0)
                            row[i] = buffers[static_cast<size_t>(picks[i])];
                        else
                            row[i].Empty();
                }
            }
            if (nFetched != 0)
            {
                spare.push_back(std::move(block.back()));
                block.pop_back();
                if (cursor.HasFetchFailed())
                    return fail();
                break;
            }
            if (m_steps.fnEachRow)
                m_steps.fnEachRow(row);
            if (static_cast<int>(block.size()) >= nBlockRows)
            {
                nBlockRows = std::min(2 * nBlockRows, m_nBlockRows);
                if (bDirect)
                {
                    lastHandedOver = block.back();
                    bHandedOver = true;
                }
                if (!handOver(block))
                    shared.bStop = true;
                // What comes back (this block, or one the sink is done with) is kept for reuse.
                for (Row& used : block)
                    spare.push_back(std::move(used));
                block.clear();
            }
        }
        if (!block.empty() && !shared.bStop.load())
            handOver(block);
    }
    cursor.close();
    return kDone;
}

bool AStatementRunner::PostBlock(const std::shared_ptr<Shared>& pShared, Block& block)
{
    Shared& shared = *pShared;
    bool bPost = false;
    {
        std::unique_lock<std::mutex> guard(shared.aheadLock);
        shared.taken.wait(guard,
                          [&] { return shared.nUnfinishedRows < shared.nRowsAhead || shared.bSinkStopped; });
        if (shared.bSinkStopped)
            return false;
        shared.nUnfinishedRows += static_cast<int>(block.size());
        shared.ready.push_back(std::move(block));
        ++shared.nUnfinished;
        // A user-interface thread taking blocks takes this one too before it stops (it looks for
        // more under this lock): no call, and no wake, for it.
        bPost = !shared.bTakeQueued && !shared.bTaking;
        shared.bTakeQueued = shared.bTakeQueued || bPost;
        // A block the sink is done with comes back for its rows to be reused on this thread.
        block.clear();
        if (!shared.recycled.empty())
        {
            block = std::move(shared.recycled.back());
            shared.recycled.pop_back();
        }
    }
    if (!bPost)
        return true; // the call already queued, or the taking under way, takes this block too
    // The call holds the run's state, so that a call that comes after the run is harmless; a
    // call destroyed unrun (the user-interface thread ended) gives the blocks up.
    struct Queued
    {
        explicit Queued(std::shared_ptr<Shared> p) : pShared(std::move(p)) {}
        Queued(const Queued&) = delete;
        Queued& operator=(const Queued&) = delete;
        ~Queued()
        {
            if (!bRan)
                DropReadBlocks(*pShared);
        }
        std::shared_ptr<Shared> pShared;
        bool bRan = false;
    };
    auto pQueued = std::make_shared<Queued>(pShared);
    if (!AfxPostToUiThread(
            [pQueued]
            {
                pQueued->bRan = true;
                TakeReadBlocks(*pQueued->pShared);
            }))
        return false; // pQueued went with the call: the blocks are given up
    return true;
}

void AStatementRunner::TakeReadBlocks(Shared& shared)
{
    {
        std::lock_guard<std::mutex> guard(shared.aheadLock);
        shared.bTakeQueued = false;
        // A sink that waits (and so serves calls) gets no block inside itself: the loop below
        // takes the next one once the sink is back.
        if (shared.bTaking)
            return;
        shared.bTaking = true;
    }
    for (;;)
    {
        Block block;
        bool bDrop = false;
        int nBlockRows = 0;
        {
            std::lock_guard<std::mutex> guard(shared.aheadLock);
            if (shared.ready.empty())
            {
                shared.bTaking = false;
                return;
            }
            block = std::move(shared.ready.front());
            shared.ready.pop_front();
            nBlockRows = static_cast<int>(block.size());
            bDrop = shared.bSinkStopped || shared.bStop.load(); // stopped or broken off
        }
        bool bGoOn = true;
        std::exception_ptr error;
        if (!bDrop)
        {
            try
            {
                bGoOn = (*shared.pHandOver)(block);
            }
            catch (...)
            {
                error = std::current_exception(); // rethrown on the worker, which fails the run
                bGoOn = false;
            }
        }
        {
            std::lock_guard<std::mutex> guard(shared.aheadLock);
            --shared.nUnfinished;
            shared.nUnfinishedRows -= nBlockRows;
            // Back to the worker, which made its rows: no row is freed on this thread.
            if (shared.recycled.size() <= static_cast<size_t>(shared.nAhead))
                shared.recycled.push_back(std::move(block));
            if (!bGoOn && !shared.bSinkStopped)
            {
                shared.bSinkStopped = true;
                shared.sinkError = error;
            }
        }
        shared.taken.notify_all();
    }
}

void AStatementRunner::DropReadBlocks(Shared& shared)
{
    {
        std::lock_guard<std::mutex> guard(shared.aheadLock);
        shared.nUnfinished -= static_cast<int>(shared.ready.size());
        for (const Block& block : shared.ready)
            shared.nUnfinishedRows -= static_cast<int>(block.size());
        shared.ready.clear();
        shared.bSinkStopped = true;
        shared.bTakeQueued = false;
    }
    shared.taken.notify_all();
}

void AStatementRunner::WaitForReadBlocks(Shared& shared)
{
    std::unique_lock<std::mutex> guard(shared.aheadLock);
    shared.taken.wait(guard, [&] { return shared.nUnfinished == 0; });
}

AStatementRunner::End AStatementRunner::Run(const BlockSink& sink)
{
    m_error.Empty();
    m_errorCode.Empty();
    m_nRows = 0;
    // Shared with the calls that take read-ahead blocks, which may come after the run.
    auto pShared = std::make_shared<Shared>();
    Shared& shared = *pShared;
    shared.nAhead = BlocksAhead();
    shared.nRowsAhead = shared.nAhead * m_nBlockRows;
    shared.nFirstBlockRows = m_nBlockRows;
    // The sink sees each block on the user-interface thread; the count is of the rows it saw.
    const std::function<bool(Block&)> handOverHere = [&](Block& block)
    {
        m_nRows += static_cast<int>(block.size());
        return sink(block);
    };
    if (!AfxIsUiThread())
        return Work(shared, handOverHere);

    // A sink of a run reading ahead that runs a statement on that run's connection would share it
    // with the worker: it fails instead.
    std::vector<const AConnection*>& readingAhead = ConnectionsReadingAhead();
    if (std::find(readingAhead.begin(), readingAhead.end(), m_pConnection) != readingAhead.end())
    {
        m_error = "The connection is busy: it is reading the rows of another statement.";
        return kFailed;
    }
    struct ReadingAhead
    {
        std::vector<const AConnection*>* pList = nullptr;
        ~ReadingAhead()
        {
            if (pList)
                pList->pop_back();
        }
    } readingAheadHere;
    if (m_bReadAhead)
    {
        readingAhead.push_back(m_pConnection);
        readingAheadHere.pList = &readingAhead;
    }

    auto handOverCarried = [&](Block& block)
    {
        bool bGoOn = false;
        if (!AfxRunOnUiThread([&] { bGoOn = handOverHere(block); }))
            return false;
        return bGoOn;
    };
    End end = kDone;
    AUtil util;
    AUtil::WorkerOptions options;
    options.pInputWindow = m_pInputWindow;
    options.fnCancelRequested = m_fnCancelRequested;
    AConnection* pConnection = m_pConnection;
    options.fnCancel = [&shared, pConnection]
    {
        shared.bStop = true;
        std::lock_guard<std::mutex> guard(shared.lock);
        AUtil().CancelRunningStatement(pConnection, shared.pCursor);
    };
    options.dwCancelRepeatMs = AUtil::kCancelRepeatMs;
    CString error;
    const int nWorker = util.RunInWorker(
        [&]
        {
            if (!m_bReadAhead)
            {
                end = Work(shared, handOverCarried);
                return;
            }
            shared.pHandOver = &handOverHere;
            shared.nFirstBlockRows = std::min(m_nFirstBlockRows, m_nBlockRows);
            // The worker ends only once the sink has taken or dropped every block read.
            struct Finish
            {
                Shared& shared;
                ~Finish() { WaitForReadBlocks(shared); }
            } finish{shared};
            end = Work(shared, [&](Block& block) { return PostBlock(pShared, block); });
            WaitForReadBlocks(shared);
            if (shared.sinkError)
                std::rethrow_exception(shared.sinkError);
        },
        options, &error);
    if (nWorker == AUtil::kWorkerCancelled)
    {
        util.ResetAfterCancel(m_pConnection);
        return kCanceled;
    }
    if (nWorker == AUtil::kWorkerFailed)
    {
        m_error = error;
        return kFailed;
    }
    return end;
}

AStatementRunner::End AStatementRunner::Execute()
{
    SetColumns(0);
    return Run([](const Block&) { return true; });
}

AStatementRunner::End AStatementRunner::ReadFirstRow(Row& row)
{
    row.clear();
    SetBlockRows(1);
    return Run(
        [&row](const Block& rows)
        {
            if (!rows.empty())
                row = rows.front();
            return false;
        });
}

AStatementRunner::End AStatementRunner::Describe(std::vector<CString>& names, int nFirstPosition)
{
    names.clear();
    m_described.clear();
    m_bDescribeOnly = TRUE;
    m_nFirstPosition = nFirstPosition;
    SetColumns(0);
    const End end = Run([](const Block&) { return true; });
    m_bDescribeOnly = FALSE;
    if (end == kDone)
        names = m_described;
    return end;
}
