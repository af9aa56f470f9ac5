// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AInterbaseCursor, one statement on an AInterbaseConnection, prepared in the
// connection's transaction through dynamic SQL (dialect 3) with descriptor areas for parameters
// and result columns; values are turned into text type by type. DDL is committed after it runs.
#pragma once

#include "Connection/ACursor.h"

#include <string>
#include <vector>

class AInterbaseConnection;

class AInterbaseCursor : public ACursor
{
public:
    // Prepares the statement (Instantiate); errors go through the connection's ShowStatus.
    AInterbaseCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Bound to no statement yet: Instantiate binds and prepares it.
    AInterbaseCursor() = default;
    // Closes a prepared statement.
    virtual ~AInterbaseCursor();

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Instantiate prepares; returns 1.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Frees the statement and every buffer; 1.
    int close() override;
    // Keeps a copy of the value for the next parameter; 0. A text parameter longer than 32767
    // bytes is refused by execute (the client cannot carry it).
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The number of result columns; the smallest int when nothing is prepared.
    int countFields(AConnection* pConnection) override;
    // Name and type code (nullable bit cleared) of a column from 0.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Runs the statement: 0 done; 1 after an error (the cursor is closed then).
    int execute(int bDescribeOnly) override;
    // 0 when a row was written into the buffers; 1 at the end (GetErrorCode "100") or on an error.
    int fetch() override;
    // fetch with the values written into row (one text per registered buffer, cut as the
    // buffer would be), the buffers left as they were.
    int fetchInto(std::vector<CString>& row) override;
    void display_error() override;
    int GetStatus() override;
    // "100" at the end of the rows, else the connection's last status; storage of the class kept
    // per thread, valid until the next call of the same thread.
    CString* GetErrorCode() override;
    CString* GetErrorText() override;

    // Whether a DDL statement is committed after it ran (1 from Instantiate).
    void SetCommitDDL(BYTE bCommit) { m_bCommitDDL = bCommit; }

    // The text of a SQL_VARYING value at pData: its two-byte length, then the bytes. The length is
    // the row's and is held to 0 .. nMaxLength (the column's sqllen, the room the buffer has).
    static CString VaryingText(const char* pData, int nMaxLength);

private:
    // Makes a descriptor block with room for n variables (InterBase's layout, version 1) in
    // place of the one the pointer holds; false when no memory was available.
    static bool Descriptor(void*& pBlock, int nVariables);
    void ReleaseBuffers(std::vector<void*>& buffers);
    bool GrowAndDescribe(bool bInput);
    int ErrorPath();
    bool BindInputs();
    bool AllocateOutputs();
    CString ColumnText(int nColumn);
    // fetch and fetchInto: the next row into the buffers, or into *pRow when given.
    int FetchRow(std::vector<CString>* pRow);
    int StatementType();

    int m_nStatus = 0;
    BYTE m_bEndOfData = 1;
    BYTE m_bBuffers = 0;
    BYTE m_bCommitDDL = 1;
    BYTE m_bCursorNamed = 0;
    BYTE m_bMarkedExecuting = 0;                   // execute moved the connection from held to executing
    AInterbaseConnection* m_pConnection = nullptr; // not owned
    unsigned int m_hStatement = 0;
    std::vector<ReceiveBuffer> m_buffers;
    std::vector<CString> m_parameters; // in the order they were bound
    CString m_strStatement;
    long m_status[20] = {};
    // Client buffers, from the InterBase block tracker (BlockAlloc): the input and output
    // descriptors (XSQLDA) and the value buffers of their variables.
    void* m_pInBlock = nullptr;
    void* m_pOutBlock = nullptr;
    std::vector<void*> m_inData;
    std::vector<void*> m_outData;
    std::vector<short> m_inNull;
    std::vector<short> m_outNull;
    short m_nStatementType = 0;
    CString m_strOwnError; // an error the cursor found itself (not in the status vector), for ErrorPath
};
