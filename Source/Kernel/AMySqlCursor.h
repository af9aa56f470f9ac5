// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AMySqlCursor, one statement on an AMySqlConnection. The statement is sent as
// the cursor opens (in its constructor); execute collects the whole result into the client and
// fetch hands out its rows as text. Used wherever MySQL statements run.
#pragma once

#include "Connection/ACursor.h"

#include "core/CStringArray.h"

#include <vector>

struct st_mysql_res;
class AMySqlConnection;

class AMySqlCursor final : public ACursor
{
public:
    // Sends the statement; a refused one is shown (with the flag) and leaves status 0.
    AMySqlCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // For a cursor instantiated later: status 1, nothing sent.
    AMySqlCursor();
    // Closes a statement that is still sent; shows nothing.
    ~AMySqlCursor();

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Sends the statement (it runs on the server now); 1 accepted, 0 refused.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Frees the result; 0 when nothing was sent, else 1.
    int close() override;
    // Values travel inside the statement text; counts the placeholder and returns 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The column count of the connection's most recent statement.
    int countFields(AConnection* pConnection) override;
    // Name, client type code and defined length of a column (from 0); collects the result first.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Collects the result: 0 for a result set or a statement without rows, 1 after a failure.
    int execute(int bDescribeOnly) override;
    // 0 when a row was written into the buffers (NULL as "(null)"); 1 at the end or on an error.
    int fetch() override;
    // The value of column nColumn (from 0) of the row the last fetch read, whole however long it
    // is (a receive buffer keeps only its own size): "(null)" for NULL, as fetch stores it; empty
    // without a row or past the last column.
    CString GetValue(int nColumn) const;
    // With the show-errors flag, the client's error text titled "Tarvik Error"; no trace.
    void display_error() override;
    int GetStatus() override;
    // "%i" of the client's error number and the client's error text, in storage of the class kept
    // per thread: valid until the next call of the same thread.
    CString* GetErrorCode() override;
    CString* GetErrorText() override;
    // Adds the primary-key columns of every table of the FROM list in front of the select list.
    // Keys come from the catalogue and the new statement is only prepared, never run: 1 when it
    // is valid and its column names are unique.
    int AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pKeyCount) override;
    // TRUE makes execute take the result row by row as the server streams it (mysql_use_result)
    // instead of collecting it whole first; set before execute or getFieldInfo. Freeing a
    // streamed result reads what is left of it, so the session stays in step.
    void SetUseResult(BOOL bUseResult) { m_bUseResult = bUseResult; }

    // "%i row affected" / "%i rows affected"; empty when the client does not know the count.
    CString GetRowsAffectedText() override;

    // The column names of a statement, read from its prepared form without running it; FALSE
    // when the server refuses to prepare it.
    static BOOL DescribeWithoutRunning(AMySqlConnection* pConnection, const CString& statement,
                                       CStringArray& names);

private:
    void FreeResult();
    CString KeyList(const CString& table, const CString& qualifier, int& nKeys);

    AMySqlConnection* m_pConnection = nullptr; // not owned; cleared by close
    char** m_row = nullptr;                    // the row last read
    st_mysql_res* m_pResult = nullptr;
    std::vector<ReceiveBuffer> m_buffers; // in the order describeSelect registered them
    int m_bResultPending = 1;             // the result is not collected yet
    int m_bShowErrors = 0;
    int m_bSent = 0;
    int m_nStatus = 1;
    int m_nPlaceholder = 1;
    BOOL m_bUseResult = FALSE;
};
