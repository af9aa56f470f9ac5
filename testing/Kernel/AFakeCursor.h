// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection layer: the cursor of AFakeConnection. It takes its answer
// from the connection's script when it opens the statement, hands out the scripted columns and
// rows through the receive buffers (cut to their size, as every cursor does), and records each
// call in the connection's record. Columns count from 0.
#pragma once

#include "AFakeResult.h"

#include "Connection/ACursor.h"

#include <vector>

class AFakeConnection;

class AFakeCursor final : public ACursor
{
public:
    AFakeCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    ~AFakeCursor();
    // A cursor factory for AUtilSetCursorFactoryForTest: a fake cursor on an AFakeConnection
    // (whatever kind it poses as), null (the kind's own cursor) on any other connection.
    static ACursor* ForFakeConnections(AConnection* pConnection, CString* pStatement, int bShowErrors);

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    int open(AConnection* pConnection, CString* pStatement) override;
    int close() override;
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    int countFields(AConnection* pConnection) override;
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    int execute(int bDescribeOnly) override;
    int fetch() override;
    // Records "display_error"; with the show-errors flag shows the scripted text (error box).
    void display_error() override;
    int GetStatus() override;
    CString* GetErrorCode() override;
    CString* GetErrorText() override;
    CString GetRowsAffectedText() override;

private:
    void Fail();

    AFakeConnection* m_pConnection = nullptr; // not owned
    CString m_strStatement;
    AFakeResult m_result;
    int m_nStatus = 0;
    int m_bShowErrors = 0;
    bool m_bOpen = false;
    bool m_bExecuted = false;
    size_t m_nNextRow = 0;
    std::vector<CString*> m_binds;
    std::vector<ReceiveBuffer> m_buffers;
    CString m_strErrorCode;
    CString m_strErrorText;
};
