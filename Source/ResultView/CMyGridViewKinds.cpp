// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the kinds table of CMyGridView (see CMyGridView.h, ServerKind): one row per server
// kind with everything the result path does differently by kind, and the kinds' small steps the
// rows name (busy state, server output, clone, cancel, edit runners). The openers and fetchers
// are in the view's file of each kind (CMyGridViewOracle.cpp ...). Nothing else of the result
// view, its browse thread, the grid or export asks for the kind: a new kind is one new row here.
#include "ResultView/CMyGridView.h"

#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/ANORQUtil.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AAnalyticConnection.h"
#include "Kernel/AIngresConnection.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMSSQLCursor.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/APostgreSQLCursor.h"
#include "Kernel/AVelocisConnection.h"

#include "core/CStringArray.h"

#include <memory>

// Holds the table and the functions its rows point to; there are only static members and no object
// is made. Being nested, it may use the view's private members, such as m_pCancelCursor. The
// functions mostly cast the general connection or cursor to the kind's class and do nothing, or
// answer FALSE, when the cast fails, so a row paired with the wrong class stays silent instead of
// crashing.
class CMyGridView::Kinds
{
public:
    // Declared without a size; the definition below fixes it, and FindServerKind has to come after
    // that definition to loop over the rows. The designators in a row must keep the order in which
    // ServerKind declares its members, and a member left out takes its default, so code that uses
    // an optional step has to test it first, as ColumnTypeOf does.
    static const ServerKind s_rows[];

    // ---- The run ----
    template <class C> static void SetBusyOf(AConnection* pConnection, int nState)
    {
        // The state is passed on only if the connection really is a C. Kinds whose connections
        // keep no busy state leave pSetBusy out of their row.
        if (auto* pKind = dynamic_cast<C*>(pConnection))
            pKind->SetBusy(nState);
    }
    template <class C> static BOOL IsConnectedOf(AConnection* pConnection)
    {
        // A null connection also casts to null, so no connection counts as not connected.
        auto* pKind = dynamic_cast<C*>(pConnection);
        return pKind && pKind->isConnected() != 0;
    }
    // Takes the place of IsConnectedOf for this kind: the answer comes from HasSession and not
    // from isConnected.
    static BOOL HasPostgreSQLSession(AConnection* pConnection)
    {
        auto* pPostgreSQL = dynamic_cast<APostgreSQLConnection*>(pConnection);
        return pPostgreSQL && pPostgreSQL->HasSession() != FALSE;
    }
    // These wrap the helpers' member functions, since the table needs plain function pointers. The
    // helper object is a temporary; the copied connection it returns is handed on to the caller.
    static AConnection* CloneDB2(AConnection* pSource) { return ADB2Util().CloneConnection(pSource); }
    static AConnection* CloneNORQ(AConnection* pSource) { return ANORQUtil().CloneConnection(pSource); }
    // The session's DBMS_OUTPUT lines.
    static void ReadOracleOutput(AConnection* pConnection, std::vector<CString>& lines)
    {
        auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection);
        if (!pOracle)
            return;
        // Read into a list of its own and then appended, so lines already collected in the vector
        // stay in front.
        CStringArray read;
        pOracle->ReadDbmsOutput(read);
        for (int i = 0; i < read.GetSize(); ++i)
            lines.push_back(read[i]);
    }
    // The server's pending message.
    static void ReadMSSQLOutput(AConnection* pConnection, std::vector<CString>& lines)
    {
        auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection);
        // No message and a connection of another class both end as an empty string, and then no
        // line is added.
        const CString text = pMSSQL ? pMSSQL->GetLastMessageText() : CString();
        if (!text.IsEmpty())
            lines.push_back(text);
    }

    // ---- The stop: the client cancel the worker runs use too (AUtil) ----
    static BOOL CancelThroughClient(CMyGridView& view)
    {
        // Names only the connection, in contrast to CancelHelperCursor, which also names the
        // cursor whose statement is to be broken off.
        return AUtil().CancelRunningStatement(view.m_pConnection);
    }
    // Whether a stop is possible depends here on the connection at hand and not on the kind alone,
    // so the InterBase row has this test besides bStoppable.
    static BOOL HasInterbaseCancel(AConnection* pConnection)
    {
        auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pConnection);
        return pInterbase && pInterbase->CanCancel();
    }
    // The statement runs on the helper's cursor, which the lock keeps alive meanwhile; between
    // statements there is nothing to break.
    static BOOL CancelHelperCursor(CMyGridView& view)
    {
        // The lock is held until the cancel call has returned, not just while the pointer is read.
        // The pointer is set by RunStoppable for the length of one step and is null otherwise.
        std::lock_guard<std::mutex> lock(view.m_cancelLock);
        return AUtil().CancelRunningStatement(view.m_pConnection, view.m_pCancelCursor);
    }
    // What a broken-off call leaves: a broken Oracle session, a pending SQL Server request.
    static void ResetAfterCancel(AConnection* pConnection) { AUtil().ResetAfterCancel(pConnection); }

    // ---- Export ----
    // The export walks the whole result once on a session of its own: the rows come as the
    // server sends them, without a server cursor's round trip per block.
    static void StreamPostgreSQLResult(ACursor* pCursor)
    {
        // Does nothing for a cursor of another class, which then keeps its usual way of reading.
        if (auto* pPostgreSQL = dynamic_cast<APostgreSQLCursor*>(pCursor))
            pPostgreSQL->SetStreaming(TRUE);
    }
    // Unlike the streaming switch above, this one goes both ways: the caller's flag is passed on
    // as it is.
    static void ReadPostgreSQLToEnd(ACursor* pCursor, BOOL bReadToEnd)
    {
        if (auto* pPostgreSQL = dynamic_cast<APostgreSQLCursor*>(pCursor))
            pPostgreSQL->SetReadToEnd(bReadToEnd);
    }

    // ---- Editing ----
    static BOOL RunPostgreSQLEdit(CMyGridView& view, CString& statement, const std::vector<CString>&,
                                  EditRun& run, BOOL)
    {
        // The statement runs directly on the view's connection, without a cursor. The values and
        // the out-bind flag are not used, so the statement must already hold its values as
        // literals.
        auto* pConnection = dynamic_cast<APostgreSQLConnection*>(view.m_pConnection);
        if (!pConnection)
            return FALSE;
        // An edit is refused while another statement runs on the same session. CheckBusy is called
        // for that case, and FALSE goes back with the run's error text untouched.
        if (pConnection->GetBusy() == BUSY_EXECUTING)
        {
            pConnection->CheckBusy();
            return FALSE;
        }
        // An edit that ran but met no row counts as failed. The caller can tell it from a server
        // error by nRows being 0. The RETURNING values, such as the new ctid, arrive in
        // run.returned.
        return pConnection->RunDataStatement(statement, run.nRows, run.returned, run.strError) &&
               run.nRows != 0;
    }
    static BOOL RunMySqlEdit(CMyGridView& view, CString& statement, const std::vector<CString>&, EditRun& run,
                             BOOL)
    {
        auto* pConnection = dynamic_cast<AMySqlConnection*>(view.m_pConnection);
        // Both the client library and the session handle must be there before a cursor is made;
        // otherwise the edit fails without an error text.
        if (!pConnection || !pConnection->GetClient() || !pConnection->GetHandle())
            return FALSE;
        std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(pConnection, &statement, FALSE));
        if (!cursor)
            return FALSE;
        const int rc = cursor->execute(0);
        // The text is copied before the cursor is closed and destroyed.
        if (rc != 0)
            run.strError = *cursor->GetErrorText();
        else
            run.nRows = static_cast<int>(pConnection->GetAffectedRows());
        cursor->close();
        // As with PostgreSQL, a statement that ran without affecting a row is reported as FALSE,
        // here with no error text set by this function.
        return rc == 0 && run.nRows != 0;
    }
    // Success means only that the statement was bound and ran: run.nRows is not filled here,
    // unlike in the MySQL and PostgreSQL runners. The caller must pass the values in the order of
    // their placeholders.
    static BOOL RunOracleEdit(CMyGridView& view, CString& statement, const std::vector<CString>& binds,
                              EditRun& run, BOOL bOutBind)
    {
        std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(view.m_pConnection, &statement, FALSE));
        if (!cursor)
            return FALSE;
        // Binding takes the address of each string, so the values are copied into a vector that is
        // not resized afterwards and that outlives the execute.
        std::vector<CString> values(binds);
        // Filled with blanks so that the server's value has room to be written into; the padding
        // is trimmed off after the execute.
        CString out(' ', 4096);
        BOOL bound = TRUE;
        // After the first failed bind the rest are skipped, since the && no longer evaluates the
        // call.
        for (CString& value : values)
            bound = bound && cursor->bindPlaceHolder(view.m_pConnection, &value) == 0;
        // Bound last, to match the number AskOracleInsertedRowid gives it: with two values they
        // are :1 and :2 and the out placeholder is :3.
        if (bOutBind)
            bound = bound && cursor->bindPlaceHolder(view.m_pConnection, &out) == 0;
        // A failed bind counts as result 1, so the statement is not sent and the cursor's error
        // text is reported in the same way as for a failed execute.
        const int rc = bound ? cursor->execute(0) : 1;
        if (rc != 0)
            run.strError = *cursor->GetErrorText();
        else if (bOutBind)
        {
            out.TrimRight();
            run.returned.push_back(out);
        }
        cursor->close();
        return rc == 0;
    }
    static BOOL RunMSSQLEdit(CMyGridView& view, CString& statement, const std::vector<CString>&, EditRun& run,
                             BOOL bOutBind)
    {
        std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(view.m_pConnection, &statement, FALSE));
        // NextResult is needed below and belongs to this class. The cast also covers a cursor that
        // could not be made, as null casts to null; a cursor of another class is freed by the
        // unique_ptr.
        auto* pMSSQL = dynamic_cast<AMSSQLCursor*>(cursor.get());
        if (!pMSSQL)
            return FALSE;
        const int rc = pMSSQL->execute(0);
        if (rc != 0)
            run.strError = *pMSSQL->GetErrorText();
        else if (bOutBind)
        {
            // The batch's second result set holds the value (SELECT SCOPE_IDENTITY() after an
            // INSERT); NULL when nothing came back.
            CString value(' ', 4096);
            // The string is bound before the move to the second result set, so the fetch there
            // writes into it. Its 4096 blanks are the room for the value.
            pMSSQL->describeSelect(view.m_pConnection, &value);
            // The order matters: move on to the next result, make sure it has a column, then fetch
            // its row. If one of these fails the edit still succeeds, with run.returned left
            // empty.
            if (pMSSQL->NextResult() == 0 && pMSSQL->countFields(view.m_pConnection) > 0 &&
                pMSSQL->fetch() == 0)
            {
                value.TrimRight();
                // The test is on the text NULL, which stands for a missing identity, for example
                // after an insert into a table without an identity column.
                if (value != "NULL")
                    run.returned.push_back(value);
            }
        }
        pMSSQL->close();
        // Depends on the execute alone: the edit is not failed because no identity came back, and
        // run.nRows is not set.
        return rc == 0;
    }
    // The new ROWID comes back in the out placeholder after the values' ones.
    static BOOL AskOracleInsertedRowid(CString& statement, int nBinds)
    {
        CString out;
        // With nBinds 2, the statement "INSERT INTO t VALUES (:1, :2) " becomes "BEGIN INSERT INTO
        // t VALUES (:1, :2) RETURNING rowid INTO :3;END;". No blank is added before RETURNING, so
        // the statement has to end in a blank or a closing parenthesis, and it must not carry a
        // semicolon of its own.
        out.Format(":%i", nBinds + 1);
        statement = "BEGIN " + statement + "RETURNING rowid INTO " + out + ";" + "END;";
        return TRUE;
    }
    // In the same batch, the scope of the insert: a trigger's identities do not count.
    static BOOL AskMSSQLScopeIdentity(CString& statement, int)
    {
        // Nothing is put between the two statements, so the insert has to end in a way that lets
        // SELECT follow directly, such as a blank or a closing parenthesis. RunMSSQLEdit finds the
        // value in the second result set when it is called with bOutBind. The number of binds
        // plays no part here; it is in the signature because the Oracle function needs it.
        statement += "SELECT SCOPE_IDENTITY()";
        return TRUE;
    }
    static unsigned long long GetMySqlInsertId(AConnection* pConnection)
    {
        // MySQL is asked for the new key through the connection after the insert, not through the
        // statement. 0 stands for no key and is also the answer for a connection of another class.
        auto* pMySql = dynamic_cast<AMySqlConnection*>(pConnection);
        return pMySql ? pMySql->GetInsertId() : 0;
    }
};

// clang-format off
const CMyGridView::ServerKind CMyGridView::Kinds::s_rows[] = {
    {
        .nKind = DBKIND_ORACLE,
        .pGetColumnCount = &CMyGridView::GetOracleColumnCount,
        .pOpenResult = &CMyGridView::OpenOracleResult,
        .pFetchRow = &CMyGridView::FetchOracleRow,
        .bFetchErrorToOutput = TRUE,
        .pSetBusy = &SetBusyOf<AOracleConnection>,
        .pReadRunOutput = &ReadOracleOutput,
        .pIsConnected = &IsConnectedOf<AOracleConnection>,
        .bStoppable = TRUE,
        .pSendCancel = &CancelThroughClient,
        .pTidyAfterCancel = &ResetAfterCancel,
        .bCountOnServer = TRUE,
        .pUpdateField = &CMyGridView::UpdateOracleField,
        .pDeleteRecord = &CMyGridView::DeleteOracleRecord,
        .pRunEditStatement = &RunOracleEdit,
        .pszIdentityKey = "ROWID",
        .eIdentityValue = kIdentityBound,
        .bBindValues = TRUE,
        .bDateToDate = TRUE,
        .bReadBack = TRUE,
        .pAskInsertedIdentity = &AskOracleInsertedRowid,
        .bQuoteThroughConnection = TRUE,
        .bExportDatesToDate = TRUE,
    },
    {
        .nKind = DBKIND_MYSQL,
        .pGetColumnCount = &CMyGridView::GetMySqlColumnCount,
        .pOpenResult = &CMyGridView::OpenMySqlResult,
        .pFetchRow = &CMyGridView::FetchMySqlRow,
        // Freeing a streamed result reads its rest: the session stays open and in step.
        .bCloseUnopened = TRUE,
        .pIsConnected = &IsConnectedOf<AMySqlConnection>,
        .bStoppable = TRUE,
        .nStopQuestion = 969,
        .nStopLine = 970,
        .pSendCancel = &CancelThroughClient,
        .bCountOnServer = TRUE,
        .pUpdateField = &CMyGridView::UpdateMySqlField,
        .pDeleteRecord = &CMyGridView::DeleteMySqlRecord,
        .pRunEditStatement = &RunMySqlEdit,
        .bDateToDate = TRUE,
        .pGetInsertId = &GetMySqlInsertId,
        .bNullShownAsText = TRUE,
        .pStreamResult = &AMySqlUtil::StreamResult, // described before it runs, read as it comes
        .pExportColumnType = &CMyGridView::MySqlColumnType,
        .cNameQuote = '`',
        .bBackslashEscapes = TRUE,
    },
    {
        .nKind = DBKIND_VELOCIS,
        .pGetColumnCount = &CMyGridView::GetVelocisColumnCount,
        .pOpenResult = &CMyGridView::OpenVelocisResult,
        .pFetchRow = &CMyGridView::FetchVelocisRow,
        .bFetchErrorToOutput = TRUE,
        .pIsConnected = &IsConnectedOf<AVelocisConnection>,
    },
    {
        .nKind = DBKIND_INTERBASE,
        .pGetColumnCount = &CMyGridView::GetInterbaseColumnCount,
        .pOpenResult = &CMyGridView::OpenInterbaseResult,
        .pFetchRow = &CMyGridView::FetchInterbaseRow,
        .bFetchErrorToOutput = TRUE,
        .pSetBusy = &SetBusyOf<AInterbaseConnection>,
        .bHeldDuringRun = TRUE,
        .pIsConnected = &IsConnectedOf<AInterbaseConnection>,
        .bStoppable = TRUE,
        .pSendCancel = &CancelThroughClient,
        .pHasCancel = &HasInterbaseCancel,
        .bCountOnServer = TRUE,
        .bCountNamesColumns = TRUE,
        .bExportOnOneLine = TRUE,
        .pExportColumnType = &CMyGridView::InterbaseColumnType,
    },
    {
        .nKind = DBKIND_POSTGRESQL,
        .pGetColumnCount = &CMyGridView::GetSelectColumnCount,
        .pOpenResult = &CMyGridView::OpenPostgreSQLResult,
        .pFetchRow = &CMyGridView::FetchPostgreSQLRow,
        .pSetBusy = &SetBusyOf<APostgreSQLConnection>,
        .bHeldDuringRun = TRUE,
        .pIsConnected = &HasPostgreSQLSession,
        .bStoppable = TRUE,
        .pSendCancel = &CancelThroughClient,
        .bCountOnServer = TRUE,
        .pUpdateField = &CMyGridView::UpdatePostgreSQLField,
        .pDeleteRecord = &CMyGridView::DeletePostgreSQLRecord,
        .pRunEditStatement = &RunPostgreSQLEdit,
        .pszIdentityKey = "ctid",
        .pszReturnedIdentity = "ctid", // a ctid changes with every update
        .pStreamResult = &StreamPostgreSQLResult,
        .pReadToEnd = &ReadPostgreSQLToEnd,
        .pExportColumnType = &CMyGridView::PostgreSQLColumnType,
    },
    {
        .nKind = DBKIND_MSSQL,
        .pGetColumnCount = &CMyGridView::GetMSSQLColumnCount,
        .pOpenResult = &CMyGridView::OpenMSSQLResult,
        .pFetchRow = &CMyGridView::FetchMSSQLRow,
        .pSetBusy = &SetBusyOf<AMSSQLConnection>,
        .pReadRunOutput = &ReadMSSQLOutput,
        .pIsConnected = &IsConnectedOf<AMSSQLConnection>,
        .bStoppable = TRUE,
        .nStopQuestion = 1068,
        .nStopLine = 1069,
        .pSendCancel = &CancelThroughClient,
        .pTidyAfterCancel = &ResetAfterCancel,
        .bCountOnServer = TRUE,
        .bCountNamesColumns = TRUE,
        .pUpdateField = &CMyGridView::UpdateMSSQLField,
        .pDeleteRecord = &CMyGridView::DeleteMSSQLRecord,
        .pRunEditStatement = &RunMSSQLEdit,
        .pszIdentityKey = "IDENTITYCOL",
        .eIdentityValue = kIdentityNumber,
        .bDateToDate = TRUE,
        .bReadBack = TRUE,
        .pAskInsertedIdentity = &AskMSSQLScopeIdentity,
    },
    {
        .nKind = DBKIND_DB2,
        .pGetColumnCount = &CMyGridView::GetSelectColumnCount,
        .pOpenResult = &CMyGridView::OpenDB2Result,
        .pFetchRow = &CMyGridView::FetchDB2Row,
        // The helper makes the copy and gives none that does not connect.
        .pCloneConnection = &CloneDB2,
        .bStoppable = TRUE,
        .nStopQuestion = 1438,
        .nStopLine = 1439,
        .pSendCancel = &CancelHelperCursor,
        .bCountOnServer = TRUE,
        .bCountNamesColumns = TRUE,
    },
    {
        .nKind = DBKIND_INGRES,
        .pGetColumnCount = &CMyGridView::GetSelectColumnCount,
        .pOpenResult = &CMyGridView::OpenIngresResult,
        .pFetchRow = &CMyGridView::FetchIngresRow,
        .pSetBusy = &SetBusyOf<AIngresConnection>,
        .pIsConnected = &IsConnectedOf<AIngresConnection>,
        .bStoppable = TRUE,
        .nStopQuestion = 1800,
        .nStopLine = 1801,
        .bDisconnectOnStop = TRUE,
    },
    {
        .nKind = DBKIND_ANALYTIC,
        .pGetColumnCount = &CMyGridView::GetSelectColumnCount,
        .pOpenResult = &CMyGridView::OpenAnalyticResult,
        .pFetchRow = &CMyGridView::FetchAnalyticRow,
        .bFetchErrorToOutput = TRUE,
        .pIsConnected = &IsConnectedOf<AAnalyticConnection>,
    },
    {
        .nKind = DBKIND_ARCHIVER,
        .pGetColumnCount = &CMyGridView::GetSelectColumnCount,
        .pOpenResult = &CMyGridView::OpenArchiverResult,
        .pFetchRow = &CMyGridView::FetchArchiverRow,
        .bFetchErrorToOutput = TRUE,
        .pIsConnected = &IsConnectedOf<AAnalyticConnection>,
    },
    {
        .nKind = DBKIND_NORQ,
        .pGetColumnCount = &CMyGridView::GetSelectColumnCount,
        .pOpenResult = &CMyGridView::OpenNORQResult,
        .pFetchRow = &CMyGridView::FetchNORQRow,
        .pCloneConnection = &CloneNORQ,
        .bStoppable = TRUE,
        .nStopQuestion = 1891,
        .nStopLine = 1892,
        .pSendCancel = &CancelHelperCursor,
    },
};
// clang-format on

const CMyGridView::ServerKind* CMyGridView::FindServerKind(int nKind)
{
    // The table is short, so it is searched from the top and the first row of the kind wins. The
    // pointer goes to static data and stays valid; the caller does not free it.
    for (const ServerKind& row : Kinds::s_rows)
        if (row.nKind == nKind)
            return &row;
    // A kind without a row is a normal answer, so callers have to test for null.
    return nullptr;
}

int CMyGridView::ColumnTypeOf(int nKind, int nType)
{
    // An unknown kind and a kind without an export classifier both give kOther, so for Oracle or
    // SQL Server the type number makes no difference. For InterBase, type 497 has its lowest bit
    // cleared to 496 and comes out as kNumber.
    const ServerKind* pKind = FindServerKind(nKind);
    return pKind && pKind->pExportColumnType ? pKind->pExportColumnType(nType) : kOther;
}
