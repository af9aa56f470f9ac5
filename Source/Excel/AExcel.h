// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AExcel, the application's one Excel automation object, constructed and
// destroyed with the application object (CTarvikApp::GetExcel); the application quits it at exit,
// the Excel export writer and the script host functions start and drive it.
//
// There is no Excel on Linux: the object writes .xlsx workbooks itself through libxlsxwriter.
// Starting always succeeds. Create workbook makes a new workbook with one sheet, kept in memory;
// open workbook accepts only that workbook (an existing file cannot be changed, so any other
// answers "0" and the trace says why); put cell writes the value as a string into the cell of its
// A1 name, in any order, a cell written again keeping its last value, as a sheet in Excel does;
// save writes and closes the file; close forgets the workbook. Only the export's workbook
// (CreateWorkbook), whose rows come in order and may be many, streams each finished row to disk
// (the library's constant-memory mode), so a large export holds one row in memory.
//
// Operations 1 to 5 (open, close, create, put cell, save) take their arguments from the argument
// list and leave the result "1" or "0" as its first entry. The export calls them directly on the
// user-interface thread; another thread hands them over with PostOperation, which carries the call
// to the main window's thread (message 1081) and returns once it ran.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"
#include "core/CStringArray.h"

#include <atomic>

struct lxw_workbook;
struct lxw_worksheet;

class AExcel
{
public:
    enum Operation : int
    {
        kOpenWorkbook = 1,
        kClose = 2,
        kCreateWorkbook = 3,
        kPutCell = 4,
        kSave = 5
    };
    static constexpr UINT kOperationMessage = 1081; // WM_USER + 57

    AExcel() = default;
    AExcel(const AExcel&) = delete;
    AExcel& operator=(const AExcel&) = delete;
    // Drops a workbook that was never saved (its file is not written).
    virtual ~AExcel();

    // TRUE once started.
    BOOL IsStarted() const { return m_bStarted; }
    // Starts the workbook writer; always succeeds here.
    BOOL Start();
    // TRUE when started, else Start.
    BOOL EnsureStarted();
    // Ends the started state; an open workbook stays open until close.
    void Quit();

    void ClearArguments();
    void PushArgument(const CString& argument);
    // The argument list; after an operation its first entry is the result, "1" or "0".
    const CStringArray& GetArguments() const { return m_Arguments; }

    // Runs operation 1 to 5 with the arguments in the list; other codes do nothing. Called on the
    // user-interface thread (the main frame's handler of message 1081 calls it).
    void Dispatch(WPARAM wParam, LPARAM lParam);
    // Marks the operation pending and has the main window's thread run it (message nMessage);
    // returns when it ran. Without a main window the operation runs here. Only codes 1 to 5.
    void PostOperation(UINT nMessage, WPARAM wParam, LPARAM lParam);
    // Returns once no operation is pending (at once after PostOperation).
    void WaitForOperation();
    void ClearPending() { m_bPending.store(false, std::memory_order_release); }

    // Direct wrappers of the export, on the user-interface thread. TRUE when the result is "1".
    BOOL OpenWorkbook(const CString& file);
    BOOL CreateWorkbook(const CString& file);
    BOOL PutCell(const CString& cell, const CString& value);
    BOOL Save();
    BOOL Close();

    BOOL IsWorkbookOpen() const { return m_bWorkbookOpen; }

private:
    void RunOpen();
    void RunClose();
    void RunCreate();
    void RunPutCell();
    void RunSave();
    CString Argument(int i) const;
    void SetResult(BOOL bOk);
    // Frees a workbook that was made and not yet written.
    void DropWorkbook();

    BOOL m_bStarted = FALSE;
    CStringArray m_Arguments;
    int m_nArguments = 0;
    lxw_workbook* m_pWorkbook = nullptr;   // made by create, written and freed by save
    lxw_worksheet* m_pWorksheet = nullptr; // its one sheet
    CString m_strCreatedFile;              // the file of the workbook made by create
    std::atomic<bool> m_bPending{false};   // a handed-over operation has not finished
    BOOL m_bWorkbookOpen = FALSE;
    BOOL m_bSaved = FALSE;      // the open workbook was written (save ran)
    BOOL m_bStreamRows = FALSE; // the create running is the export's: rows come in order
    CString m_strWorkbookFile;
};
