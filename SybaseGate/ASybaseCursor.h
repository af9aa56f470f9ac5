// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: ASybaseCursor, one statement run on an ASybaseConnection through DB-Library's
// command buffer. Exported whole by the SybaseGate library; callers make it a local object.
#pragma once

#include "ADriverExport.h"
#include "AResultBufferTable.h"

#include "Connection/ACursor.h"

#include "core/CString.h"
#include "core/CStringArray.h"

#include <vector>

class ASybaseConnection;

class TARVIK_DRIVER_EXPORT ASybaseCursor : public ACursor
{
public:
    // Status 1 and nothing sent.
    ASybaseCursor();
    // Instantiate with the three values.
    ASybaseCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Does not close: the next open on the process discards what is still pending.
    ~ASybaseCursor();

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Discards what an earlier statement left on the process and puts the statement (the one
    // given here, else the one kept) into the command buffer; 1 done, 0 when already open or the
    // connection has no session. Leaves the status 0 either way.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Discards the rows not read; 1 closed, 0 when not open.
    int close() override;
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    int countFields(AConnection* pConnection) override;
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Runs the batch once and binds the registered buffers to the first result; 0 done.
    int execute(int bDescribeOnly) override;
    // 0 for a regular or compute row (only a regular row changes the buffers), 1 at the end
    // or after a failure.
    int fetch() override;
    void display_error() override;
    int GetStatus() override;
    CString* GetErrorCode() override;
    CString* GetErrorText() override;

    int GetCount() const { return m_nCount; }
    int cancelQuery();
    int get_error_code();
    CStringArray* GetObjectArray() { return &m_objects; }

private:
    // The connection's entry points can be called: a Sybase connection with a session.
    bool Ready() const;

    int m_bShowErrors = 0;
    ASybaseConnection* m_pConnection = nullptr;
    int m_bOpen = 0;
    int m_nStatus = 1;
    int m_bExecuted = 0;
    CString m_strStatement;
    int m_nColumns = 0;
    int m_nCount = 0;
    CStringArray m_objects;
    AResultBufferTable m_buffers;
    // What DB-Library writes a row into, one per registered buffer, each as long as the caller's
    // buffer allows (and room for a character cut at the end): fetch copies them over.
    std::vector<std::vector<char>> m_bound;
};
