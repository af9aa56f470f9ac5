// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AExport, the base of the export writers. It walks the rows of a result
// view, owns the target file and packs it into a zip archive on request; ADelimitedCSVExport,
// AHTMLExport, AInsertExport and AExcelExport each produce one format. The export dialog makes a
// writer, sets its options, runs Export and reads the count. User-interface thread only.
//
// Grid mode walks the data rows of the grid (the filter row and rows hidden by the filter are
// not exported). Cursor mode (the grid did not yet hold every row when the writer was made) runs
// the view's statement again on a clone of its connection and walks the fetched rows.
//
// The new content goes to a file in a private folder beside the target and replaces the target
// (or the zip archive) only once it is complete: a failed or cancelled export leaves the old
// file as it was and no partial one.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <cstdio>
#include <vector>

class ACursor;
class AConnection;
class AMessage;
class CMyGridView;
class CSampleView;

class AExport
{
public:
    static constexpr int kMaxValues = 4096;
    static constexpr int kCancelCheckRows = 32;        // rows between two looks for a cancel
    static constexpr size_t kFileBufferSize = 1 << 18; // bytes buffered before a write

    AExport(CMyGridView* pView, CSampleView* pEditorView);
    AExport(const AExport&) = delete;
    AExport& operator=(const AExport&) = delete;
    virtual ~AExport();

    // Opens the target: asks before replacing an existing file (No: FALSE) and creates the file
    // the content goes to (1650 and FALSE when it cannot). TRUE when rows can follow.
    virtual BOOL Open(CString fileName);
    // Finishes the file: closes it, packs it into the archive when asked and puts it in place.
    // A failure is reported and makes the export fail; after a cancel the old file stays.
    virtual void Close();
    // Prepares the next line in the line text; FALSE at the end.
    virtual BOOL ReadRow();
    // Runs the export with the progress window (may be null); TRUE when every row was written
    // and the file is in place.
    virtual BOOL Export(AMessage* pProgress, CString label, CString fileName);
    // Writes the line text and the line end.
    virtual void WriteLine();

    void SetSeparator(const CString& separator) { m_strSeparator = separator; }
    void SetTableName(const CString& name) { m_strTableName = name; }
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    void SetStatement(const CString& statement) { m_strStatement = statement; }
    void EnableZip() { m_bZip = TRUE; }
    void SetAddToZip(BOOL bAdd) { m_bAddToZip = bAdd; }
    void SetZipFile(const CString& file) { m_strZipFile = file; }
    int GetExportedCount() const { return m_nExported; }
    BOOL IsCursorMode() const { return m_bCursorMode; }

    // The text of a cell: the grid's cell (display column) in grid mode, the fetched value in
    // cursor mode (the row is ignored).
    CString GetValue(int nRow, int nColumn);
    // GetValue without a copy where the value is held (cursor mode); otherwise the text is put in
    // scratch, which is returned. Valid until the next row is read.
    const CString& PeekValue(int nRow, int nColumn, CString& scratch);
    // Turns the characters 0x0E, CR and BS into blanks; LF and tab stay.
    static void CleanValue(CString& value);

protected:
    // Empties the line and moves to the next row that is exported; FALSE at the end.
    BOOL NextRow();
    // The line end: the editor buffer's line end, LF without an editor view, nothing when the
    // editor has no buffer.
    CString GetLineEnd() const;
    // Appends text to the file; a failed write is remembered and fails the export.
    void Write(const CString& text);
    // The type of the result column shown in a display column (CMyGridView::ColumnType).
    int GetColumnType(int nColumn) const;
    // The header text of a display column.
    CString GetHeaderText(int nColumn) const;
    // The path the content is written to before it replaces the target.
    const CString& GetWorkFile() const { return m_strWorkFile; }
    // Reports a failure of the export (error box) and remembers it.
    void Fail(const CString& message);
    BOOL HasFailed() const { return m_bFailed; }

    CString m_strLine;
    FILE* m_pFile = nullptr;
    CString m_strTableName;
    BOOL m_bZip = FALSE;
    BOOL m_bAddToZip = FALSE;
    CString m_strZipFile;
    CMyGridView* m_pView = nullptr;
    CSampleView* m_pEditorView = nullptr;
    AConnection* m_pConnection = nullptr; // the view's connection; a clone in cursor mode
    ACursor* m_pCursor = nullptr;         // cursor mode, owned
    CString m_strStatement;
    CString m_strFileName;
    int m_nRow = 0;
    int m_nRowCount = 0;
    int m_nColumnCount = 0;
    int m_nExported = 0;
    BOOL m_bCursorMode = FALSE;
    int m_nValueCount = 0;
    std::vector<CString> m_strValue; // cursor mode: one buffer per result column (1-based)
    std::vector<int> m_nValueType;   // cursor mode: the type of each result column
    CString m_strSeparator = ",";

private:
    // Cursor mode: clones the connection, opens a cursor for the statement, binds every column
    // of the executed cursor. FALSE when the clone or the cursor cannot be had.
    BOOL PrepareCursor();
    void ReleaseCursor();
    // Moves the work file (or the archive made from it) into place; FALSE after a reported failure.
    BOOL PutInPlace();
    void RemoveWorkFiles();

    AConnection* m_pOwnClone = nullptr; // cursor mode: the clone, owned
    CString m_strWorkFolder;            // private folder beside the target
    CString m_strWorkFile;              // the file the content is written to
    CString m_strLineEnd;               // GetLineEnd, taken when the export starts
    BOOL m_bLineEndKnown = FALSE;
    BOOL m_bCancelled = FALSE;
    BOOL m_bFailed = FALSE;
    BOOL m_bClosed = FALSE;
};
