// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the Oracle cursor. Prepares, binds, defines, executes and fetches through the
// OCI entry points of its connection; every value the client writes lands in an area of the
// cursor and reaches the caller's buffer through ACursor::StoreValue.
#include "Kernel/AOracleCursor.h"

#include "Kernel/ASelectTables.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleClient.h"
#include "Kernel/AOracleConnection.h"

#include "core/CStringArray.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
const int kDefineSize = 3999;        // a value of up to 3998 bytes and its terminating zero
const int kLongDefineSize = 1048576; // announced for a column that comes in pieces
const ub4 kPieceSize = 4000;         // bytes of one piece of a long value
const int kErrorTextSize = 4096;
const int kMaxWidth = 32767; // the widest value a column of bounded width holds, in bytes
const int kMaxCharBytes = 4; // bytes of one character in the widest character set
const int kErrorRoutineSize = 512;

bool IsSuccess(sword status)
{
    return status == OCI_SUCCESS || status == OCI_SUCCESS_WITH_INFO || status == OCI_NO_DATA;
}

bool IsDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}
} // namespace

AOracleCursor::AOracleCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

AOracleCursor::AOracleCursor() = default;

AOracleCursor::~AOracleCursor()
{
    if (m_bOpen)
        close();
    // Handles of a statement that failed to prepare stay for its error text until now.
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (pClient)
    {
        if (m_pStmt)
            pClient->HandleFree(m_pStmt, OCI_HTYPE_STMT);
        if (m_pError)
            pClient->HandleFree(m_pError, OCI_HTYPE_ERROR);
    }
}

void AOracleCursor::TraceLine(LPCTSTR text)
{
    AConnectionServices::Trace(text);
}

void AOracleCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    // A statement still open from an earlier use is released rather than lost.
    if (m_bOpen)
        close();
    m_bShowErrors = bShowErrors;
    m_nPlaceholder = 1;
    m_nColumn = 1;
    m_bOpen = 0;
    SetLongColumns(0);
    m_bExecuted = 0;
    m_nRunResult = 0;
    const int result = open(pConnection, pStatement);
    if (result != 0 || m_nStatus == 0)
        display_error();
}

int AOracleCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_strStatement = pStatement ? *pStatement : CString();
    m_bAtEnd = false;
    m_pDefine = nullptr;
    m_nDescribedFields = -1;
    m_bDescribed = false;
    if (m_bOpen)
        return -3;
    AOracleConnection* pOracle = dynamic_cast<AOracleConnection*>(pConnection);
    const AOracleClient* pClient = pOracle ? pOracle->GetClient() : nullptr;
    // Handles left by a failed prepare go now.
    if (m_pConnection && m_pConnection->GetClient())
    {
        if (m_pStmt)
            m_pConnection->GetClient()->HandleFree(m_pStmt, OCI_HTYPE_STMT);
        if (m_pError)
            m_pConnection->GetClient()->HandleFree(m_pError, OCI_HTYPE_ERROR);
    }
    m_pStmt = nullptr;
    m_pError = nullptr;
    m_pConnection = pOracle;
    if (!pClient || !pOracle->GetEnvironment())
    {
        m_nStatus = 0;
        return OCI_INVALID_HANDLE;
    }
    pClient->HandleAlloc(pOracle->GetEnvironment(), reinterpret_cast<void**>(&m_pStmt), OCI_HTYPE_STMT, 0,
                         nullptr);
    pClient->HandleAlloc(pOracle->GetEnvironment(), reinterpret_cast<void**>(&m_pError), OCI_HTYPE_ERROR, 0,
                         nullptr);
    const sword status =
        pClient->StmtPrepare(m_pStmt, m_pError, reinterpret_cast<const OraText*>(m_strStatement.GetString()),
                             static_cast<ub4>(m_strStatement.GetLength()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    if (status == OCI_SUCCESS)
    {
        m_bOpen = 1;
        m_nStatus = 1;
    }
    else
        m_nStatus = 0;
    return status;
}

int AOracleCursor::close()
{
    m_bAtEnd = false;
    if (m_pConnection)
        m_pConnection->SetBusy(BUSY_FREE);
    if (!m_bOpen)
        return -4;
    m_bOpen = 0;
    m_columns.clear();
    m_binds.clear();
    m_pDefine = nullptr;
    m_nDescribedFields = -1;
    m_bDescribed = false;
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (pClient)
    {
        // The statement goes first, so a failure can still be read from the error handle.
        if (pClient->HandleFree(m_pStmt, OCI_HTYPE_STMT) != OCI_SUCCESS)
            display_error();
        if (pClient->HandleFree(m_pError, OCI_HTYPE_ERROR) != OCI_SUCCESS)
            TraceLine("AOracleCursor::close -> the error handle could not be freed");
    }
    m_pStmt = nullptr;
    m_pError = nullptr;
    return 1;
}

int AOracleCursor::bindPlaceHolder(AConnection*, CString* pValue)
{
    m_bAtEnd = false;
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!pClient || !pValue || !m_pStmt)
        return 1;
    auto bind = std::make_unique<Bind>();
    bind->pValue = pValue;
    bind->nSize = pValue->GetLength();
    bind->area = std::make_unique<char[]>(static_cast<size_t>(bind->nSize) + 1);
    std::memcpy(bind->area.get(), pValue->GetString(), static_cast<size_t>(bind->nSize) + 1);
    const sword status = pClient->BindByPos(m_pStmt, &bind->pBind, m_pError, static_cast<ub4>(m_nPlaceholder),
                                            bind->area.get(), bind->nSize + 1, SQLT_STR, nullptr, nullptr,
                                            nullptr, 0, nullptr, OCI_DEFAULT);
    if (status != OCI_SUCCESS)
    {
        display_error();
        return 1;
    }
    m_binds.push_back(std::move(bind));
    ++m_nPlaceholder;
    return 0;
}

int AOracleCursor::describeSelect(AConnection*, CString* pBuffer)
{
    m_bAtEnd = false;
    if (!m_pConnection)
        return 1;
    if (m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_ORACLE_BUSY));
        return 1;
    }
    const AOracleClient* pClient = m_pConnection->GetClient();
    if (!pClient || !pBuffer)
        return 1;
    auto column = std::make_unique<Column>();
    column->pBuffer = pBuffer;
    column->nSize = pBuffer->GetLength();
    if (!m_bLongColumns && m_nDescribedFields < 0 && !m_bDescribed)
    {
        // Not described yet: the column is defined right after the execute, from the describe
        // that comes with it, rather than after a describe-only round trip of its own.
        column->bPending = true;
        m_columns.push_back(std::move(column));
        ++m_nColumn;
        return 0;
    }
    int fieldType = 0, fieldSize = 0;
    if (countFields(m_pConnection) >= 1)
    {
        getFieldInfo(m_nColumn, nullptr, &fieldType, m_bLongColumns ? &fieldSize : nullptr);
        column->bBlob = fieldType == SQLT_BLOB;
    }
    if (!m_bLongColumns)
    {
        if (DefineColumn(*column, m_nColumn) != 0)
            return 1;
        m_columns.push_back(std::move(column));
        ++m_nColumn;
        return 0;
    }
    ub2 type = SQLT_STR;
    void* pValue = nullptr;
    if (column->bBlob)
    {
        if (!HasLobLocator())
            return 1;
        type = SQLT_BLOB;
        pValue = &m_pLobLocator;
    }
    // The statement runs now (once per Instantiate); its values then come in pieces. A refused
    // statement fails here with the server's error, for the caller to show, rather than the
    // define's error that would follow it.
    if (RunStatement(0) != 0)
        return 1;
    sword status = OCI_SUCCESS;
    if (column->bBlob || fieldType == SQLT_LNG || fieldType == SQLT_LBI)
    {
        column->bPieces = true;
        status = pClient->DefineByPos(m_pStmt, &column->pDefine, m_pError, static_cast<ub4>(m_nColumn),
                                      pValue, kLongDefineSize, type, &column->nIndicator, &column->nLength,
                                      nullptr, OCI_DYNAMIC_FETCH);
    }
    else
    {
        // A column of bounded width comes whole in one area with room for its widest value in
        // any character set (up to four bytes a character): no pieces to ask for.
        column->bWhole = true;
        column->nAreaSize = std::max(kDefineSize, std::min(fieldSize, kMaxWidth) * kMaxCharBytes + 1);
        column->area.reset(new char[static_cast<size_t>(column->nAreaSize)]);
        column->area[0] = 0;
        status = pClient->DefineByPos(m_pStmt, &column->pDefine, m_pError, static_cast<ub4>(m_nColumn),
                                      column->area.get(), column->nAreaSize, type, &column->nIndicator,
                                      &column->nLength, nullptr, OCI_DEFAULT);
    }
    if (status != OCI_SUCCESS)
    {
        display_error();
        return 1;
    }
    m_pDefine = column->pDefine;
    m_columns.push_back(std::move(column));
    ++m_nColumn;
    return 0;
}

bool AOracleCursor::HasLobLocator()
{
    const AOracleClient* pClient = m_pConnection->GetClient();
    if (m_pLobLocator ||
        pClient->DescriptorAlloc(m_pConnection->GetEnvironment(), reinterpret_cast<void**>(&m_pLobLocator),
                                 OCI_DTYPE_LOB, 0, nullptr) == OCI_SUCCESS)
        return true;
    display_error();
    return false;
}

int AOracleCursor::DefineColumn(Column& column, int nPosition)
{
    const AOracleClient* pClient = m_pConnection->GetClient();
    void* pValue = nullptr;
    sb4 size = kDefineSize;
    ub2 type = SQLT_STR;
    if (column.bBlob)
    {
        if (!HasLobLocator())
            return 1;
        type = SQLT_BLOB;
        pValue = &m_pLobLocator;
        size = static_cast<sb4>(sizeof(m_pLobLocator));
    }
    else
    {
        column.area = std::make_unique<char[]>(kDefineSize);
        column.nAreaSize = kDefineSize;
        pValue = column.area.get();
    }
    if (pClient->DefineByPos(m_pStmt, &column.pDefine, m_pError, static_cast<ub4>(nPosition), pValue, size,
                             type, &column.nIndicator, &column.nLength, nullptr, OCI_DEFAULT) != OCI_SUCCESS)
    {
        display_error();
        return 1;
    }
    m_pDefine = column.pDefine;
    return 0;
}

int AOracleCursor::DefinePending(bool bQuery)
{
    // A query that ran without iterations has a select list: its columns are read directly.
    int nFields = bQuery ? 1 : -1;
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        Column& column = *m_columns[i];
        if (!column.bPending)
            continue;
        column.bPending = false;
        if (nFields < 0)
            nFields = countFields(m_pConnection);
        const int nPosition = static_cast<int>(i) + 1;
        int fieldType = 0;
        if (nFields >= 1)
            getFieldInfo(nPosition, nullptr, &fieldType, nullptr);
        column.bBlob = fieldType == SQLT_BLOB;
        if (DefineColumn(column, nPosition) != 0)
            return 1;
    }
    return 0;
}

int AOracleCursor::countFields(AConnection*)
{
    m_bAtEnd = false;
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!pClient || !m_pStmt)
        return 0;
    // One describe serves the statement until it is prepared again: each one is a round trip.
    if (m_nDescribedFields >= 0)
        return m_nDescribedFields;
    // An execute that ran described the statement too.
    const sword status = m_bDescribed
                             ? OCI_SUCCESS
                             : pClient->StmtExecute(m_pConnection->GetServiceContext(), m_pStmt, m_pError, 1,
                                                    0, nullptr, nullptr, OCI_DESCRIBE_ONLY);
    if (!IsSuccess(status))
    {
        ErrorRoutine();
        return 0;
    }
    ub4 count = 0;
    if (pClient->AttrGet(m_pStmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_PARAM_COUNT, m_pError) !=
        OCI_SUCCESS)
    {
        ErrorRoutine();
        return 0;
    }
    m_nDescribedFields = static_cast<int>(count);
    return m_nDescribedFields;
}

void AOracleCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    m_bAtEnd = false;
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!pClient || !m_pStmt)
        return;
    // The statement's describe, unless countFields or an execute made it already.
    sword status = OCI_SUCCESS;
    if (m_nDescribedFields < 0 && !m_bDescribed)
    {
        status = pClient->StmtExecute(m_pConnection->GetServiceContext(), m_pStmt, m_pError, 0, 0, nullptr,
                                      nullptr, OCI_DESCRIBE_ONLY);
        ub4 count = 0;
        if (status == OCI_SUCCESS)
            status =
                pClient->AttrGet(m_pStmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_PARAM_COUNT, m_pError);
        if (status == OCI_SUCCESS)
            m_nDescribedFields = static_cast<int>(count);
    }
    void* pParam = nullptr;
    if (status == OCI_SUCCESS)
        status = pClient->ParamGet(m_pStmt, OCI_HTYPE_STMT, m_pError, &pParam, static_cast<ub4>(nColumn));
    if (status != OCI_SUCCESS)
    {
        ErrorRoutine();
        return;
    }
    // Only what the caller asks for: each attribute is a call into the client.
    if (pType)
    {
        ub2 type = 0;
        pClient->AttrGet(pParam, OCI_DTYPE_PARAM, &type, nullptr, OCI_ATTR_DATA_TYPE, m_pError);
        *pType = type;
    }
    if (pName)
    {
        OraText* name = nullptr;
        ub4 length = 0;
        pClient->AttrGet(pParam, OCI_DTYPE_PARAM, &name, &length, OCI_ATTR_NAME, m_pError);
        pName->str().assign(name ? reinterpret_cast<const char*>(name) : "", name ? length : 0);
    }
    if (pSize)
    {
        ub2 size = 0;
        pClient->AttrGet(pParam, OCI_DTYPE_PARAM, &size, nullptr, OCI_ATTR_DATA_SIZE, m_pError);
        *pSize = size;
    }
}

int AOracleCursor::execute(int bDescribeOnly)
{
    m_bAtEnd = false;
    if (!m_pConnection)
        return 1;
    const int busy = m_pConnection->GetBusy();
    if (busy == BUSY_EXECUTING)
    {
        AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_ORACLE_BUSY));
        return 1;
    }
    if (busy == BUSY_HELD)
        m_pConnection->SetBusy(BUSY_EXECUTING);
    return RunStatement(bDescribeOnly);
}

int AOracleCursor::ExecuteOnce(unsigned nIterations, int bDescribeOnly)
{
    const AOracleClient* pClient = m_pConnection->GetClient();
    // The areas take the caller's texts as they are now, cut to the room bound for them.
    for (const auto& bind : m_binds)
    {
        const size_t n = std::min<size_t>(static_cast<size_t>(bind->nSize), bind->pValue->str().size());
        std::memcpy(bind->area.get(), bind->pValue->GetString(), n);
        bind->area[n] = 0;
    }
    const sword status =
        pClient->StmtExecute(m_pConnection->GetServiceContext(), m_pStmt, m_pError, nIterations, 0, nullptr,
                             nullptr, bDescribeOnly ? OCI_DESCRIBE_ONLY : OCI_DEFAULT);
    for (const auto& bind : m_binds)
        StoreValue(bind->pValue, bind->nSize, bind->area.get(),
                   strnlen(bind->area.get(), static_cast<size_t>(bind->nSize) + 1));
    return status;
}

int AOracleCursor::RunStatement(int bDescribeOnly)
{
    // With LONG columns in pieces the statement ran when its first column was defined: its
    // result then is the execute's, so a statement the server refused is not taken as run.
    if (m_bLongColumns && m_bExecuted)
        return m_nRunResult;
    m_bExecuted = 1;
    m_nRunResult = RunOnce(bDescribeOnly);
    return m_nRunResult;
}

int AOracleCursor::RunOnce(int bDescribeOnly)
{
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!pClient || !m_pStmt)
        return 1;
    sword status = ExecuteOnce(0, bDescribeOnly);
    if (IsSuccess(status))
        return Described(!bDescribeOnly);
    int code = get_error_code();
    if (code == ORA_ZERO_ITERATION_COUNT)
    {
        // Not a query: it runs once.
        status = ExecuteOnce(1, bDescribeOnly);
        if (IsSuccess(status))
            return Described(false);
        code = get_error_code();
    }
    // A NULL placed into an output placeholder still means the statement ran.
    return code == ORA_NULL_VALUE_RETURNED ? 0 : 1;
}

int AOracleCursor::Described(bool bQuery)
{
    m_bDescribed = true;
    return DefinePending(bQuery);
}

int AOracleCursor::fetch()
{
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    m_bAtEnd = false;
    m_bFetchFailed = FALSE;
    if (!pClient || !m_pStmt)
        return OCI_ERROR;
    int status = pClient->StmtFetch(m_pStmt, m_pError, 1, OCI_FETCH_NEXT, OCI_DEFAULT);
    if (status == OCI_NEED_DATA && m_bLongColumns)
        status = ReadPieces(status);
    const bool bRow = status == OCI_SUCCESS || status == OCI_SUCCESS_WITH_INFO;
    if (bRow)
        StoreColumns();
    if (status == 2)
        return 0;
    // The end of the rows is ORA-01403: no need to ask the error handle.
    if (status == OCI_NO_DATA)
    {
        m_bAtEnd = true;
        if (AConnectionServices::IsTraceActive())
            TraceLine("AOracleCursor::fetchOCI8 -> Fetch routine returns 100 for fetch");
        return status;
    }
    if (status != OCI_SUCCESS)
    {
        // The error handle is read only when the fetch did not simply succeed: it is one client
        // call and a copy of its text for every row otherwise.
        const int code = get_error_code();
        CString trace;
        trace.Format("AOracleCursor::fetchOCI8 -> Fetch routine returns %i for fetch", status);
        TraceLine(trace);
        // A row that came with a warning is a row.
        if (code == 0 || bRow)
            status = OCI_SUCCESS;
        // ORA-01002 after the last row is its end (get_error_code reports it as 1403).
        else if (code == ORA_NO_DATA_FOUND)
            m_bAtEnd = true;
        else
            m_bFetchFailed = TRUE;
    }
    return status;
}

int AOracleCursor::ReadPieces(int status)
{
    const AOracleClient& c = *m_pConnection->GetClient();
    // The area and the texts serve row after row; only what each piece wrote is read.
    std::vector<char>& area = m_pieceArea;
    area.resize(kPieceSize + 1);
    std::vector<std::string>& texts = m_pieceTexts;
    texts.resize(m_columns.size());
    for (std::string& text : texts)
        text.clear();
    Column* pCurrent = nullptr;
    size_t current = 0;
    ub4 length = 0;
    while (status == OCI_NEED_DATA)
    {
        void* pHandle = nullptr;
        ub4 type = 0, iteration = 0, index = 0;
        ub1 direction = 0, piece = 0;
        if (c.StmtGetPieceInfo(m_pStmt, m_pError, &pHandle, &type, &direction, &iteration, &index, &piece) !=
            OCI_SUCCESS)
        {
            display_error();
            return OCI_ERROR;
        }
        length = kPieceSize;
        if (c.StmtSetPieceInfo(pHandle, OCI_HTYPE_DEFINE, m_pError, area.data(), &length, piece, nullptr,
                               nullptr) != OCI_SUCCESS)
        {
            display_error();
            return OCI_ERROR;
        }
        // The piece belongs to the column the client names; a first piece starts its text anew.
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (m_columns[i]->pDefine == pHandle)
            {
                pCurrent = m_columns[i].get();
                current = i;
            }
        status = c.StmtFetch(m_pStmt, m_pError, 1, OCI_FETCH_NEXT, OCI_DEFAULT);
        if (pCurrent)
        {
            // The piece's own length counts, not what an earlier piece left in the area.
            const size_t n = std::min<size_t>(length, kPieceSize);
            if (piece == OCI_FIRST_PIECE || piece == OCI_ONE_PIECE)
                texts[current].assign(area.data(), n);
            else
                texts[current].append(area.data(), n);
        }
    }
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->bPieces && !m_columns[i]->bBlob)
            m_columns[i]->pBuffer->str() = texts[i]; // a long value may outgrow the buffer: the text grows
    return status == OCI_NEED_DATA ? OCI_ERROR : status;
}

void AOracleCursor::StoreColumns()
{
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        Column& column = *m_columns[i];
        if (column.bPieces)
            continue;
        if (column.bBlob || column.nLength == 0 || column.nIndicator == -1)
        {
            // NULL values and empty strings read as empty text, never as the last row's value.
            column.pBuffer->Empty();
            continue;
        }
        const size_t length = strnlen(column.area.get(), static_cast<size_t>(column.nAreaSize));
        if (column.bWhole)
        {
            // As a value read in pieces: whole, the buffer grows.
            if (column.nIndicator > 0)
                TraceLine("AOracleCursor::fetchOCI8 -> Value of a long column truncated");
            column.pBuffer->str().assign(column.area.get(), length);
            continue;
        }
        if (column.nIndicator > 0 || length > static_cast<size_t>(column.nSize))
        {
            CString trace;
            trace.Format("AOracleCursor::fetchOCI8 -> Value of column %i truncated", static_cast<int>(i) + 1);
            TraceLine(trace);
        }
        StoreValue(column.pBuffer, column.nSize, column.area.get(), length);
    }
}

int AOracleCursor::ServerErrorCode(CString* pText)
{
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!pClient || !m_pError)
    {
        if (pText)
            pText->Empty();
        return 0;
    }
    char buffer[kErrorTextSize] = {};
    sb4 code = 0;
    pClient->ErrorGet(m_pError, 1, nullptr, &code, reinterpret_cast<OraText*>(buffer), kErrorTextSize - 1,
                      OCI_HTYPE_ERROR);
    buffer[kErrorTextSize - 1] = 0;
    if (pText)
        *pText = buffer;
    return code;
}

int AOracleCursor::get_error_code()
{
    const int code = ServerErrorCode(nullptr);
    if (code == ORA_FETCH_OUT_OF_SEQUENCE)
        return ORA_NO_DATA_FOUND;
    if (code == ORA_VALUE_TRUNCATED)
        return 0;
    return code;
}

void AOracleCursor::ErrorRoutine()
{
    CString text;
    const int code = ServerErrorCode(&text);
    if (text.GetLength() > kErrorRoutineSize - 1)
        text = text.Left(kErrorRoutineSize - 1);
    if (code == 0)
        return;
    if (m_bShowErrors)
        AConnectionServices::ShowError(text);
    else if (AConnectionServices::IsTraceActive())
    {
        TraceLine("AOracleCursor::display_error -> OUTPUT OFF");
        TraceLine(text);
    }
}

void AOracleCursor::display_error()
{
    TraceLine("AOracleCursor::display_error -> DISPLAY_ERROR has been called");
    ErrorRoutine();
}

CString* AOracleCursor::GetErrorCode()
{
    // The client's error record after the end of the rows holds ORA-01403: no call for it.
    m_strErrorCode.Format("%i", m_bAtEnd ? ORA_NO_DATA_FOUND : get_error_code());
    return &m_strErrorCode;
}

CString* AOracleCursor::GetErrorText()
{
    ServerErrorCode(&m_strErrorText);
    const AOracleClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (pClient && m_pStmt)
    {
        ub2 offset = 0;
        if (pClient->AttrGet(m_pStmt, OCI_HTYPE_STMT, &offset, nullptr, OCI_ATTR_PARSE_ERROR_OFFSET,
                             m_pError) == OCI_SUCCESS)
            m_nErrorPosition = offset;
    }
    return &m_strErrorText;
}

int AOracleCursor::AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount)
{
    if (!pOut || !pIn)
        return 0;
    *pOut = *pIn;
    CString statement = *pIn;
    CString upper = statement;
    upper.MakeUpper();
    upper.Trim();
    if (upper.Left(6) != "SELECT")
        return 0;
    CStringArray tables, aliases;
    if (!ASelectTables::Read(tables, aliases, statement))
        return 0;
    if (pTableCount)
        *pTableCount = static_cast<int>(tables.GetSize());

    // Right after "SELECT " of the statement as it came, leading blanks included.
    int leading = 0;
    while (leading < statement.GetLength() && (statement[leading] == ' ' || statement[leading] == '\t' ||
                                               statement[leading] == '\r' || statement[leading] == '\n'))
        ++leading;
    const int insertAt = std::min(leading + upper.Find("SELECT") + 7, statement.GetLength());
    CString stars;
    for (int i = 0; i < tables.GetSize(); ++i)
    {
        const CString& table = tables[i];
        const CString qualifier = aliases[i].IsEmpty() ? table : aliases[i];
        CString columnName = table + ".ROWID";
        columnName.Replace('.', '?');
        statement.Insert(insertAt, qualifier + ".ROWID " + " AS \"" + columnName + "\", ");
        if (!stars.IsEmpty())
            stars += ",";
        stars += qualifier + ".*";
    }
    CString rewrittenUpper = statement;
    rewrittenUpper.MakeUpper();
    const int from = rewrittenUpper.Find("FROM");
    for (int i = 1; from > 0 && i < from; ++i)
        if (statement[i] == '*' && statement[i - 1] == ' ')
        {
            statement = statement.Left(i) + stars + statement.Mid(i + 1);
            break;
        }

    AOracleCursor test(pConnection, &statement, FALSE);
    const int failed = test.execute(0);
    test.close();
    if (failed)
    {
        if (pTableCount)
            *pTableCount = 0;
        return 0;
    }
    *pOut = statement;
    return 1;
}

void AOracleCursor::cancelQuery()
{
    AOracleConnection* pConnection = m_pConnection;
    const AOracleClient* pClient = pConnection ? pConnection->GetClient() : nullptr;
    if (!pClient)
        return;
    pClient->Break(pConnection->GetServiceContext(), m_pError);
    pClient->Reset(pConnection->GetServiceContext(), m_pError);
}

int AOracleCursor::KillSession(AConnection* pConnection, CString* pSid)
{
    // Only a session number goes into the statement; anything else is refused unsent.
    CString sid = pSid ? *pSid : CString();
    sid.Trim();
    if (!IsDigits(sid))
        return 0;
    CString select("SELECT serial# FROM   sys.v_$session WHERE  sid = :1");
    CString serial(' ', 4096);
    {
        AOracleCursor cursor(pConnection, &select, FALSE);
        cursor.bindPlaceHolder(pConnection, &sid);
        cursor.describeSelect(pConnection, &serial);
        if (cursor.execute(0) != 0)
        {
            cursor.display_error();
            cursor.close();
            return 0;
        }
        if (cursor.fetch() != 0)
            serial.Empty();
        cursor.close();
    }
    serial.Trim();
    if (!IsDigits(serial))
        return 0;
    CString kill;
    kill.Format("ALTER SYSTEM KILL SESSION '%s,%s'", sid.GetString(), serial.GetString());
    AOracleCursor cursor(pConnection, &kill, FALSE);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}
