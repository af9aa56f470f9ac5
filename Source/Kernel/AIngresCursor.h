// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AIngresCursor, one statement on an AIngresConnection. The statement is sent
// when the cursor is made (in the connection's transaction, which it starts when none is open);
// execute reads the result description, fetch reads one row and turns each value into text by its
// descriptor type, close ends the statement and commits a transaction that this cursor began,
// unless the statement changed data (INSERT, UPDATE, DELETE), which waits for Commit or Rollback.
#pragma once

#include "Connection/ACursor.h"

#include <string>
#include <vector>

class AIngresConnection;
struct AIngresClient;
struct IIAPI_GENPARM;
struct IIAPI_GETCOLPARM;

class AIngresCursor : public ACursor
{
public:
    // Buffers 1 to 2047 can be registered; a further one is refused.
    static constexpr int kMaxOutputs = 2047;

    // Sends the statement (Instantiate); a failure is shown with the show-errors flag.
    AIngresCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Bound to no statement yet: Instantiate binds and sends it.
    AIngresCursor() = default;
    // Closes a statement that is still open (without showing errors).
    ~AIngresCursor() override;

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Sends the statement: 1 sent (also when the server refused it: GetErrorText tells), 0 when
    // the cursor was open already.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Ends the statement: 1 closed, 0 when nothing was open or the client failed (error shown).
    int close() override;
    // Placeholders are not supported: 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // 0 registered; 1 while the connection executes (busy message) or beyond buffer 2047.
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The number of result columns, from the description; the statement is not run again and
    // the cursor stays unexecuted.
    int countFields(AConnection* pConnection) override;
    // Name, OpenAPI data type and length of column nColumn (from 0); other indexes leave the
    // outputs unchanged. Describes without running or executing.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // 0 described; 1 while the connection executes (busy message), or after a failed statement
    // or description.
    int execute(int bDescribeOnly) override;
    // 0 when a row was written into the buffers; 1 at the end (the buffers untouched) or after an
    // error; -1 when the row came with an error.
    int fetch() override;
    void display_error() override;
    int GetStatus() override;
    // Always empty.
    CString* GetErrorCode() override;
    // Empty without error; else the next error record as "Ingres error %i - %s".
    CString* GetErrorText() override;

    // The text of one value as fetch writes it (nullable values arrive as null: empty text).
    // Integers, floats and decimals are turned into text here; fixed-length characters lose
    // their trailing blanks; varying and long types are read after their 2-byte lengths.
    static std::string ValueText(int nType, int nLength, int nPrecision, int nScale,
                                 const unsigned char* pValue, int nValueLength);

private:
    // A new error handle (null: none), its record not read nor shown yet.
    void SetError(void* hError);
    // Reads the record of the error handle once (the client gives each record out once).
    void ReadErrorRecord();
    struct Column
    {
        int nType = 0;
        int bNullable = 0;
        int nLength = 0;
        int nPrecision = 0;
        int nScale = 0;
        CString name;
    };

    void RunQuery();
    // Reads the description once; true when it is there (also with no columns).
    bool LoadDescriptor();
    // Waits for the call; on failure keeps its error handle and shows it. True when it worked.
    bool Finish(const IIAPI_GENPARM& block);
    void FinishQuery();
    // The steps of fetch: one getColumns call and its wait (0 read, with bRowError set for an
    // error record; 1 no more data; -1 failed, error shown), the further segments of the long
    // value in column nColumn (false when a call did not read), and the row's values as text
    // into the first nBuffers buffers.
    struct RowRead;
    int GetColumns(const AIngresClient& client, IIAPI_GETCOLPARM& parm, RowRead& row);
    bool ReadLongValue(const AIngresClient& client, IIAPI_GETCOLPARM& parm, RowRead& row, int nColumn,
                       int nBuffers);
    void StoreRow(const RowRead& row, int nBuffers);
    bool IsLongType(int nType) const;
    std::string ConvertByClient(const Column& column, const std::vector<unsigned char>& value, int nLength);
    // Whether the statement changes data, so that its transaction waits for Commit or Rollback.
    bool ChangesData() const;

    int m_bShowErrors = 0;
    AIngresConnection* m_pConnection = nullptr; // not owned
    int m_bExecuted = 0;
    int m_bOpen = 0;
    int m_nStatus = 0;
    int m_nNextOutput = 1;
    CString m_strStatement;
    std::vector<ReceiveBuffer> m_outputs; // entry n-1 is buffer n
    void* m_hStatement = nullptr;
    void* m_hError = nullptr;    // error handle of the statement's last failed call
    bool m_bErrorRead = false;   // its record has been read into m_strErrorRecord
    bool m_bErrorShown = false;  // ... and shown in a box
    CString m_strErrorRecord;    // "Ingres error <code> - <message>", empty without a record
    int m_bQueryFailed = 0;      // the statement or its description failed
    int m_bBeganTransaction = 0; // the statement started the connection's transaction
    int m_bDescribed = 0;        // the description has been read
    int m_nColumnCount = 0;      // result columns, set by execute
    std::vector<Column> m_columns;
    CString m_strErrorCode;
    CString m_strErrorText;
};
