// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AStatementRunner — the statement on a worker, its rows handed over to the
// user-interface thread in blocks, the cancel through the connection's own.
#include "DBUtilities/AStatementRunner.h"

#include "DBUtilities/AUtil.h"

#include "Connection/ACursor.h"

#include "ui/UiThreadCalls.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

struct AStatementRunner::Shared
{
    std::mutex lock;            // guards pCursor against the worker deleting it
    ACursor* pCursor = nullptr; // the worker's cursor while it lives
    std::atomic<bool> bStop{false};
};

namespace
{
// Whether a fetch that returned no row failed or found the end of the rows. The kinds report the
// end with an error code of their own ("1403" Oracle, "100" the driver kinds and InterBase) or
// none ("0", empty); any other code is a failure.
bool FetchFailed(ACursor& cursor)
{
    const CString* pCode = cursor.GetErrorCode();
    if (pCode == nullptr)
        return false;
    CString code = *pCode;
    code.Trim();
    return !(code.IsEmpty() || code == "0" || code == "100" || code == "1403");
}

CString ErrorText(ACursor& cursor)
{
    const CString* pText = cursor.GetErrorText();
    return pText ? *pText : CString();
}
} // namespace

AStatementRunner::AStatementRunner(AConnection* pConnection) : m_pConnection(pConnection) {}

AStatementRunner::AStatementRunner(AConnection* pConnection, const CString& statement, int nColumns)
    : m_pConnection(pConnection), m_statement(statement)
{
    SetColumns(nColumns);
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
        m_error = ErrorText(cursor);
        const CString* pCode = cursor.GetErrorCode();
        m_errorCode = pCode ? *pCode : CString();
        m_errorCode.Trim();
        cursor.display_error();
        cursor.close();
        return kFailed;
    };
    if (m_bPiecewiseLong)
        cursor.SetLongColumns(1);
    for (CString& value : m_parameters)
        if (cursor.bindPlaceHolder(m_pConnection, &value) != 0)
            return fail();
    if (m_bDescribeOnly)
    {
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
    std::vector<CString> buffers(static_cast<size_t>(m_nColumns), CString(' ', m_nBufferSize));
    for (CString& buffer : buffers)
        if (cursor.describeSelect(m_pConnection, &buffer) != 0)
            return fail();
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
        while (!shared.bStop.load())
        {
            if (cursor.fetch() != 0)
            {
                if (FetchFailed(cursor))
                    return fail();
                break;
            }
            if (m_columnNames.empty())
                block.emplace_back(buffers);
            else
            {
                Row& row = block.emplace_back(picks.size());
                for (size_t i = 0; i < picks.size(); ++i)
                    if (picks[i] >= 0)
                        row[i] = buffers[static_cast<size_t>(picks[i])];
            }
            if (m_steps.fnEachRow)
                m_steps.fnEachRow(block.back());
            if (static_cast<int>(block.size()) >= m_nBlockRows)
            {
                if (!handOver(block))
                    shared.bStop = true;
                block.clear();
            }
        }
        if (!block.empty() && !shared.bStop.load())
            handOver(block);
    }
    cursor.close();
    return kDone;
}

AStatementRunner::End AStatementRunner::Run(const BlockSink& sink)
{
    m_error.Empty();
    m_errorCode.Empty();
    m_nRows = 0;
    Shared shared;
    // The sink sees each block on the user-interface thread; the count is of the rows it saw.
    auto handOverHere = [&](Block& block)
    {
        m_nRows += static_cast<int>(block.size());
        return sink(block);
    };
    if (!AfxIsUiThread())
        return Work(shared, handOverHere);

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
    const int nWorker = util.RunInWorker([&] { end = Work(shared, handOverCarried); }, options, &error);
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
