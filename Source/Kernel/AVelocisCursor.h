// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AVelocisCursor, one statement on an AVelocisConnection. The statement runs at
// execute, which binds every result column as text; fetch copies the values into the buffers the
// caller registered with describeSelect.
#pragma once

#include "Connection/ACursor.h"

#include <memory>
#include <vector>

class AVelocisConnection;

class AVelocisCursor : public ACursor
{
public:
    static constexpr int kMaxBuffers = 2048; // buffers 1 to 2047; later ones are not kept

    AVelocisCursor() = default;
    AVelocisCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Closes an allocated statement; shows the error when that fails.
    ~AVelocisCursor() override;

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Allocates the statement handle (status 1 on success); 1 in both cases, 0 when one was
    // already allocated.
    int open(AConnection* pConnection, CString* pStatement) override;
    // 0 when nothing was allocated; otherwise frees the bindings and drops the handle: 1 done.
    int close() override;
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    int countFields(AConnection* pConnection) override;
    // Name and SQL type as described, the described column size; empty and 0 outside the columns.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    int execute(int bDescribeOnly) override;
    // 0 a row (also a row the client delivers with a warning, or with native code 1002), 100 no
    // more rows, another value an error (shown with the show-errors flag). A NULL value gives an
    // empty buffer.
    int fetch() override;
    // With the show-errors flag: the statement's next error record in the connection's box
    // (AVelocisConnection::ShowErrorRecord); its message stays the error text.
    void display_error() override;
    int GetStatus() override;
    CString* GetErrorCode() override;
    CString* GetErrorText() override;

    // Describes and binds every result column; 0 done, 1 after an error (shown).
    int BindColumns();
    // Reads the client's next error record of the statement: its message becomes the error text;
    // returns the native code.
    long GetNativeError();

private:
    struct Column
    {
        char szName[32] = {};
        std::vector<char> value;
        short nCType = 1;
        short nSqlType = 0;
        unsigned long nColumnSize = 0;
        short nDecimalDigits = 0;
        long nIndicator = 0;
    };

    void* m_hStatement = nullptr;
    int m_bShowErrors = 0;
    AVelocisConnection* m_pConnection = nullptr;
    int m_bAllocated = 0;
    int m_nStatus = 0;
    int m_nNextOutput = 1;
    CString m_strStatement;
    int m_bExecuted = 0;
    CString m_strErrorText;
    CString m_strErrorState; // state of the record GetNativeError read last
    long m_nFetchError = 0;  // native code of the error that ended the rows (HasFetchFailed)
    ReceiveBuffer m_buffers[kMaxBuffers];
    std::vector<Column> m_columns;
    short m_nColumnCount = 0;
};
