// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AExport (see AExport.h): the export loop, the row walk of grid and
// cursor mode, the work file beside the target, zip packing and putting the result in place.
#include "Export/AExport.h"
#include "core/FileNames.h"

#include "Services/ATarvikAppServices.h"
#include "GridCtrl/CGridCtrl.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AMessage.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr UINT kOverwriteQuestion = 1654; // "File %s already exists.\nWould you like to overwrite the file ?"
constexpr UINT kInvalidFileName = 1650;   // "Please enter a valid filename."
constexpr UINT kZipFailed = 1658;         // "Could not create ZIP file."
constexpr UINT kNoClone = 1965;           // "Error during export. Can not clone connection or cursor."
constexpr UINT kCursorModeHint = 1967;    // "The export result fetch is not complete in memory. ..."

CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString(".") : slash == 0 ? CString("/") : path.Left(slash);
}

CString BaseNameOf(const CString& path)
{
    return AfxFileNameOf(path);
}

// Copies a file byte for byte; false on any fault.
bool CopyFile(const CString& from, const CString& to)
{
    FILE* in = std::fopen(from, "rb");
    if (!in)
        return false;
    FILE* out = std::fopen(to, "wb");
    bool ok = out != nullptr;
    char buffer[65536];
    size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof(buffer), in)) > 0)
        ok = std::fwrite(buffer, 1, n, out) == n;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    if (out && std::fclose(out) != 0)
        ok = false;
    return ok;
}

// Writes a file's content to its disk before it replaces another one.
bool SyncFile(const CString& path)
{
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

AExport::AExport(CMyGridView* pView, CSampleView* pEditorView) : m_pView(pView), m_pEditorView(pEditorView)
{
    if (CGridCtrl* pGrid = m_pView ? m_pView->GetGridCtrl() : nullptr)
    {
        m_nRowCount = pGrid->GetRowCount();
        m_nColumnCount = pGrid->GetColumnCount();
    }
    m_bCursorMode = m_pView && m_pView->HasMoreRows();
}

AExport::~AExport()
{
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    RemoveWorkFiles();
    ReleaseCursor();
}

// ---- Values ------------------------------------------------------------------------------------

void AExport::CleanValue(CString& value)
{
    // Most values hold none of the three: they are only read.
    const char* p = value.GetString();
    const int n = value.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const char ch = p[i];
        if (ch == 0x0E || ch == '\r' || ch == '\b')
            value.SetAt(i, ' ');
    }
}

CString AExport::GetValue(int nRow, int nColumn)
{
    CString scratch;
    return PeekValue(nRow, nColumn, scratch);
}

const CString& AExport::PeekValue(int nRow, int nColumn, CString& scratch)
{
    CGridCtrl* pGrid = m_pView ? m_pView->GetGridCtrl() : nullptr;
    if (!m_bCursorMode)
    {
        scratch = pGrid ? pGrid->GetItemText(nRow, nColumn) : CString();
        return scratch;
    }
    // The result columns in the order the grid shows them; row-identity columns come first.
    const int nStorage = pGrid ? pGrid->GetStorageColumn(nColumn) : nColumn;
    const int i = nStorage + (m_pView ? m_pView->GetIdentityColumnCount() : 0);
    if (i < 1 || i > m_nValueCount)
    {
        scratch.Empty();
        return scratch;
    }
    return m_strValue[static_cast<size_t>(i)];
}

int AExport::GetColumnType(int nColumn) const
{
    CGridCtrl* pGrid = m_pView ? m_pView->GetGridCtrl() : nullptr;
    if (!pGrid)
        return CMyGridView::kOther;
    const int i = pGrid->GetStorageColumn(nColumn) + m_pView->GetIdentityColumnCount();
    if (m_bCursorMode)
        return i >= 1 && i <= m_nValueCount ? m_nValueType[static_cast<size_t>(i)] : CMyGridView::kOther;
    return m_pView->GetColumnType(i);
}

CString AExport::GetHeaderText(int nColumn) const
{
    CGridCtrl* pGrid = m_pView ? m_pView->GetGridCtrl() : nullptr;
    return pGrid ? pGrid->GetItemText(0, nColumn) : CString();
}

CString AExport::GetLineEnd() const
{
    if (m_bLineEndKnown)
        return m_strLineEnd;
    if (!m_pEditorView)
        return "\n";
    CCrystalTextBuffer* pBuffer = m_pEditorView->LocateTextBuffer();
    return pBuffer ? CString(pBuffer->GetLineEnding()) : CString();
}

// ---- Export loop -------------------------------------------------------------------------------

void AExport::Fail(const CString& message)
{
    m_bFailed = TRUE;
    AUtil().ShowError(message);
}

BOOL AExport::Export(AMessage* pProgress, CString label, CString fileName)
{
    m_nExported = 0;
    m_bLineEndKnown = FALSE;
    m_strLineEnd = GetLineEnd(); // the editor's line end does not change during the export
    m_bLineEndKnown = TRUE;
    m_bCancelled = FALSE;
    m_bFailed = FALSE;
    m_bClosed = FALSE;
    // The connection and, in cursor mode, the cursor are had before any file is touched.
    if (!m_pConnection || (m_bCursorMode && !PrepareCursor()))
    {
        ReleaseCursor();
        AUtil().ShowErrorById(kNoClone);
        return FALSE;
    }
    if (!Open(fileName))
    {
        m_bCancelled = TRUE; // nothing to put in place
        Close();
        return FALSE;
    }
    CGridCtrl* pGrid = m_pView ? m_pView->GetGridCtrl() : nullptr;
    if (pGrid)
        pGrid->SetRedraw(FALSE, FALSE);
    int nRead = 0;
    while (!m_bFailed && ReadRow())
    {
        // Asking pumps the message queue, which costs more than a row: every 32 rows, and once
        // more after the last so that no cancel is missed.
        if (nRead++ % kCancelCheckRows == 0 && TarvikApp() && TarvikApp()->IsCancelRequested())
        {
            m_strLine.Empty();
            m_bCancelled = TRUE;
            break;
        }
        WriteLine();
        ++m_nExported;
        if (pProgress && pProgress->GetSafeHwnd())
        {
            CString text;
            text.Format("%s : %i", label.GetString(), m_nExported);
            pProgress->SetMessage(text);
        }
    }
    if (!m_bCancelled && !m_bFailed && TarvikApp() && TarvikApp()->IsCancelRequested())
        m_bCancelled = TRUE;
    Close();
    if (pGrid)
    {
        pGrid->SetRedraw(TRUE, FALSE);
        if (pGrid->GetSafeHwnd())
            pGrid->Invalidate();
    }
    return !m_bCancelled && !m_bFailed;
}

BOOL AExport::Open(CString fileName)
{
    m_strFileName = fileName;
    if (::access(fileName, F_OK) == 0)
    {
        CString question;
        question.Format(AfxLoadText(kOverwriteQuestion), fileName.GetString());
        if (AUtil().AskQuestion(question) != IDYES)
            return FALSE;
    }
    // A private folder beside the target holds the new content under the target's own name (the
    // name a zip entry gets) until it is complete.
    CString pattern;
    pattern.Format("%s/.tarvik-export-XXXXXX", FolderOf(fileName).GetString());
    std::vector<char> folder(pattern.GetString(), pattern.GetString() + pattern.GetLength() + 1);
    const CString base = BaseNameOf(fileName);
    if (base.IsEmpty() || ::mkdtemp(folder.data()) == nullptr)
    {
        AUtil().ShowInformationById(kInvalidFileName);
        return FALSE;
    }
    m_strWorkFolder = folder.data();
    m_strWorkFile = m_strWorkFolder + "/" + base;
    m_pFile = std::fopen(m_strWorkFile, "wb");
    if (m_pFile == nullptr)
    {
        RemoveWorkFiles();
        AUtil().ShowInformationById(kInvalidFileName);
        return FALSE;
    }
    std::setvbuf(m_pFile, nullptr, _IOFBF, kFileBufferSize);
    if (m_bCursorMode)
        AUtil().ShowInformation(AfxLoadText(kCursorModeHint), kCursorModeHint, TRUE);
    return TRUE;
}

void AExport::Write(const CString& text)
{
    if (!m_pFile || m_bFailed || text.IsEmpty())
        return;
    if (std::fwrite(text.GetString(), 1, static_cast<size_t>(text.GetLength()), m_pFile) !=
        static_cast<size_t>(text.GetLength()))
    {
        CString message;
        message.Format("The export file %s could not be written: %s", m_strFileName.GetString(),
                       std::strerror(errno));
        Fail(message);
    }
}

void AExport::WriteLine()
{
    Write(m_strLine);
    Write(GetLineEnd());
}

void AExport::Close()
{
    if (m_bClosed)
        return;
    m_bClosed = TRUE;
    if (m_pFile)
    {
        const bool flushed = std::fflush(m_pFile) == 0 && ::fsync(fileno(m_pFile)) == 0;
        const bool closed = std::fclose(m_pFile) == 0;
        m_pFile = nullptr;
        if (!m_bFailed && !m_bCancelled && !(flushed && closed))
        {
            CString message;
            message.Format("The export file %s could not be written: %s", m_strFileName.GetString(),
                           std::strerror(errno));
            Fail(message);
        }
    }
    if (!m_bFailed && !m_bCancelled && !m_strWorkFile.IsEmpty())
        PutInPlace();
    RemoveWorkFiles();
    ReleaseCursor();
}

BOOL AExport::PutInPlace()
{
    if (!m_bZip)
    {
        if (::rename(m_strWorkFile, m_strFileName) != 0)
        {
            CString message;
            message.Format("The export file %s could not be written: %s", m_strFileName.GetString(),
                           std::strerror(errno));
            Fail(message);
            return FALSE;
        }
        return TRUE;
    }
    // The archive is made (or copied and added to) beside the work file and replaces the old
    // archive once it is complete.
    const CString workZip = m_strWorkFolder + "/" + BaseNameOf(m_strZipFile) + ".part";
    bool ok = true;
    const bool add = m_bAddToZip && ::access(m_strZipFile, F_OK) == 0;
    if (add)
        ok = CopyFile(m_strZipFile, workZip);
    ok = ok && AUtil().AddFileToZip(workZip, m_strWorkFile, add ? TRUE : FALSE);
    ok = ok && SyncFile(workZip) && ::rename(workZip, m_strZipFile) == 0;
    if (ok)
        return TRUE;
    // The export file stays, as a plain file, when it cannot be packed.
    ::rename(m_strWorkFile, m_strFileName);
    Fail(AfxLoadText(kZipFailed));
    return FALSE;
}

void AExport::RemoveWorkFiles()
{
    if (m_strWorkFolder.IsEmpty())
        return;
    if (DIR* dir = ::opendir(m_strWorkFolder))
    {
        while (dirent* entry = ::readdir(dir))
        {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlink(m_strWorkFolder + "/" + entry->d_name);
        }
        ::closedir(dir);
    }
    ::rmdir(m_strWorkFolder);
    m_strWorkFolder.Empty();
    m_strWorkFile.Empty();
}

// ---- Rows --------------------------------------------------------------------------------------

BOOL AExport::ReadRow()
{
    return NextRow();
}

BOOL AExport::NextRow()
{
    m_strLine.Empty();
    ++m_nRow;
    if (m_bCursorMode)
    {
        // Every row of the result: the grid's filters do not apply here (the hint said so).
        if (!m_pCursor || m_pCursor->fetch() != 0)
        {
            // An error that ended the rows fails the export: no file as if it were whole.
            if (m_pCursor && m_pCursor->HasFetchFailed())
            {
                m_pCursor->display_error();
                Fail(m_pCursor->GetErrorMessage());
            }
            ++m_nRow;
            return FALSE;
        }
        return TRUE;
    }
    CGridCtrl* pGrid = m_pView ? m_pView->GetGridCtrl() : nullptr;
    if (!pGrid)
        return FALSE;
    for (;;)
    {
        if (m_nRow >= m_nRowCount && m_pView->HasMoreRows())
        {
            m_pView->FetchRows(FALSE, nullptr);
            m_nRowCount = pGrid->GetRowCount();
        }
        if (m_nRow >= m_nRowCount)
            return FALSE;
        // The filter row and the rows the filter hides are not data of the export.
        const bool filterRow = pGrid->GetAutoFilter() && m_nRow == 1;
        if (!filterRow && pGrid->GetRowHeight(m_nRow) != 0)
            return TRUE;
        ++m_nRow;
    }
}

// ---- Cursor mode -------------------------------------------------------------------------------

BOOL AExport::PrepareCursor()
{
    ReleaseCursor();
    if (!m_pConnection)
        return FALSE;
    AConnection* pClone = m_pConnection->clone(m_pConnection);
    if (!pClone)
        return FALSE;
    m_pOwnClone = pClone;
    const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(pClone->GetKind());
    CString statement(m_strStatement);
    statement.Replace("\r\n", "\n");
    statement.Replace('\r', '\n');
    if (pKind && pKind->bExportOnOneLine)
        statement.Replace('\n', ' ');
    m_pCursor = AUtil().CreateCursor(pClone, &statement, FALSE);
    if (!m_pCursor || !m_pCursor->GetStatus())
        return FALSE;
    // A kind that streams its result (MySQL, PostgreSQL) is described before it runs and read as
    // it comes; the other kinds tell their columns once the statement ran. Either way every
    // column of the result is bound.
    const bool describeFirst = pKind && pKind->pStreamResult;
    if (describeFirst)
        pKind->pStreamResult(m_pCursor);
    else if (m_pCursor->execute(0) != 0)
        return FALSE;
    const int nColumns = m_pCursor->countFields(pClone);
    if (nColumns < 1 || nColumns >= kMaxValues)
        return FALSE;
    m_nValueCount = nColumns;
    m_strValue.assign(static_cast<size_t>(nColumns) + 1, CString());
    m_nValueType.assign(static_cast<size_t>(nColumns) + 1, CMyGridView::kOther);
    for (int i = 1; i <= nColumns; ++i)
    {
        CString name;
        int type = 0;
        int length = 0;
        m_pCursor->getFieldInfo(i - 1, &name, &type, &length);
        m_nValueType[static_cast<size_t>(i)] = CMyGridView::ColumnTypeOf(pClone->GetKind(), type);
        m_strValue[static_cast<size_t>(i)] = CString(' ', CMyGridView::kValueLength);
        m_pCursor->describeSelect(pClone, &m_strValue[static_cast<size_t>(i)]);
    }
    if (describeFirst && m_pCursor->execute(0) != 0)
        return FALSE;
    // Redirect quoting and the server kind to the clone while the cursor runs.
    m_pConnection = pClone;
    return TRUE;
}

void AExport::ReleaseCursor()
{
    if (m_pCursor)
    {
        m_pCursor->close();
        delete m_pCursor;
        m_pCursor = nullptr;
    }
    if (m_pOwnClone)
    {
        if (m_pConnection == m_pOwnClone)
            m_pConnection = nullptr;
        m_pOwnClone->disconnect();
        delete m_pOwnClone;
        m_pOwnClone = nullptr;
    }
}
