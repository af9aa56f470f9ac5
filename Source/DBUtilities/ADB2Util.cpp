// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ADB2Util over the Db2Gate library (see ADB2Util.h).
#include "DBUtilities/ADB2Util.h"

#include "ADB2Connection.h"
#include "ADB2Cursor.h"

#include "DBUtilities/AGridCursorSupport.h"
#include "Base/QuoteIdentifier.h"
#include "DBUtilities/AUtil.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// String resource numbers: the first goes along to BindAndExecute, the other two to ShowOutput.
constexpr UINT kStatementProcessed = 1440;
constexpr UINT kCommitted = 1947;
constexpr UINT kRolledBack = 1950;

ADB2Connection* Db2(AConnection* pConnection)
{
    // Gives null for a null pointer as well as for a connection of another kind, so callers need a
    // single check.
    return dynamic_cast<ADB2Connection*>(pConnection);
}
} // namespace

CString ADB2Util::QuoteName(const CString& name)
{
    return QuoteUpperCaseName(name);
}

CString ADB2Util::BuildSelectStatement(AConnection* pConnection, const CString& schema, const CString& table)
{
    const CString qualified = QuoteName(schema) + "." + QuoteName(table);
    // The fallback of every early return below; it names the table passed in, even when a column
    // node is active.
    const CString plain = "SELECT * FROM " + qualified;
    std::vector<CString> names;
    CString fromTable = table;
    const AUtil::SelectSource source = AUtil().ReadSelectSource(pConnection);
    if (source.bColumnNode)
    {
        if (!source.bHasParent || source.bUnregisteredItem || source.columns.empty())
            return plain;
        names = source.columns;
        // The columns belong to the node's parent, so the FROM clause has to name that table
        // instead of the one passed in.
        fromTable = source.parentName;
    }
    else
    {
        if (Db2(pConnection) == nullptr)
            return plain;
        CString text(plain);
        ADB2Cursor cursor(pConnection, &text, 0);
        // Executed only so that the server describes the result columns; no row is fetched.
        if (cursor.execute(0) != 0)
            return plain;
        const int count = cursor.countFields(pConnection);
        for (int i = 0; i < count; ++i)
        {
            CString name;
            int type = 0, size = 0;
            cursor.getFieldInfo(i, &name, &type, &size);
            names.push_back(name);
        }
        cursor.close();
        if (names.empty())
            return plain;
    }
    CString text("SELECT ");
    for (size_t i = 0; i < names.size(); ++i)
    {
        // Seven blanks, the length of "SELECT ", put each further name under the first one.
        if (i > 0)
            text += ",\n       ";
        text += QuoteName(names[i]);
    }
    text += "\nFROM   " + QuoteName(schema) + "." + QuoteName(fromTable) + "\n";
    return text;
}

void ADB2Util::Disconnect(AConnection* pConnection)
{
    if (pConnection)
        pConnection->disconnect();
}

void ADB2Util::ResetBusy(AConnection* pConnection)
{
    // Does nothing for null or a connection of another kind.
    if (ADB2Connection* pDb2 = Db2(pConnection))
        pDb2->SetBusy(0);
}

AConnection* ADB2Util::CloneConnection(AConnection* pConnection)
{
    ADB2Connection* pSource = Db2(pConnection);
    if (pSource == nullptr)
        return nullptr;
    // Copies of the login texts, as connect is given their addresses; the source's own strings are
    // not handed out.
    CString host = *pSource->GetHost(), database = *pSource->GetDatabase();
    CString user = *pSource->GetUser(), password = *pSource->GetPassword();
    // Held by the smart pointer until connected, so a failed connect frees the copy; release then
    // passes it to the caller.
    auto pCopy = std::make_unique<ADB2Connection>();
    if (pCopy->connect(&host, &database, &user, &password) != 0)
        return nullptr;
    return pCopy.release();
}

ACursor* ADB2Util::NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return new ADB2Cursor(pConnection, pStatement, bShowErrors);
}

ACursor* ADB2Util::NewCursor()
{
    return new ADB2Cursor();
}

int ADB2Util::CountSelectColumns(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                 const CString* pText)
{
    // The factory serves the case of a null pCursor; its cursors are made with the show-errors
    // flag 1, unlike the grid's cursor below, which is opened with 0.
    return AGridCursorSupport::CountSelectColumns(
        pResultView, pConnection, pCursor, pText,
        [](AConnection* pOn, CString* pStatement)
        { return std::unique_ptr<ACursor>(new ADB2Cursor(pOn, pStatement, 1)); });
}

ACursor* ADB2Util::OpenGridCursor(CView* pResultView, AConnection* pConnection, CString* pStatement,
                                  CString* pEntered, int* pColumnCount, int* pAddedCount)
{
    // A plain pointer, because BindAndExecute takes the cursor over: it hands it back on success
    // and frees it on failure, so it must not be deleted here.
    auto* pCursor = new ADB2Cursor();
    // Binds and opens the cursor on the statement; this has to come before the counting, which
    // uses the same cursor.
    pCursor->Instantiate(pConnection, pStatement, 0);
    // Counts the columns of the text as entered, not of pStatement. BindAndExecute adds
    // *pAddedCount to the number: 3 entered and 1 added column make 4 bound ones.
    const int nColumns = CountSelectColumns(pResultView, pConnection, pCursor, pEntered);
    if (pColumnCount)
        *pColumnCount = nColumns;
    return AGridCursorSupport::BindAndExecute(pResultView, pConnection, pCursor, pStatement, nColumns,
                                              pAddedCount, kStatementProcessed,
                                              [pCursor]() { pCursor->cancelQuery(); });
}

CString ADB2Util::GetStatementError(AConnection* pConnection, const CString& statement)
{
    if (Db2(pConnection) == nullptr)
        return CString();
    CString text(statement);
    ADB2Cursor cursor(pConnection, &text, 0);
    CString error;
    // Status 0 means the cursor did not open, and Prepare is then not called. The error text is
    // copied before close, in either case from the cursor itself.
    if (cursor.GetStatus() == 0 || cursor.Prepare() != 0)
        error = *cursor.GetErrorText();
    cursor.close();
    return error;
}

CString ADB2Util::FormatColumnType(const CString& name, const CString& type, const CString& length,
                                   const CString& scale, const CString& nullable)
{
    static const char* const kWithLength[] = {"CHAR",       "VARCHAR",           "CHARACTER",
                                              "GRAPHIC",    "CHARACTER VARYING", "CHAR VARYING",
                                              "VARGRAPHIC", "DATALINK"};
    static const char* const kWithScale[] = {"DECIMAL", "DEC", "NUMERIC", "NUM"};
    // Examples: NAME, VARCHAR, 20 and "N" give "NAME VARCHAR(20) NOT NULL"; PRICE, DECIMAL, 9, 2
    // and "Y" give "PRICE DECIMAL(9,2)". Type names are compared with case.
    CString text = name + " " + type;
    bool bDone = false;
    for (const char* pType : kWithLength)
        if (!bDone && type == pType)
        {
            text += "(" + length + ")";
            bDone = true;
        }
    for (const char* pType : kWithScale)
        if (!bDone && type == pType)
        {
            text += "(" + length + "," + scale + ")";
            bDone = true;
        }
    // FLOAT and DOUBLE stand alone: the catalogue's length is the storage size (8 bytes), and
    // FLOAT(8) would declare a single-precision column.
    if (nullable == "N")
        text += " NOT NULL";
    return text;
}

void ADB2Util::CommitTransaction(AConnection* pConnection)
{
    // Commit reports success with a value other than 0, the reverse of execute and connect, where
    // 0 is success. A null connection or a failed commit shows no message here.
    if (pConnection && pConnection->Commit() != 0)
        AGridCursorSupport::ShowOutput(kCommitted);
}

void ADB2Util::RollbackTransaction(AConnection* pConnection)
{
    // As with Commit, a value other than 0 means it worked.
    if (pConnection && pConnection->Rollback() != 0)
        AGridCursorSupport::ShowOutput(kRolledBack);
}
