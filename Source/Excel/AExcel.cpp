// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: the Excel automation object (see AExcel.h): start and end, the
// argument list, operations 1 to 5 over libxlsxwriter, and the hand-over from another thread.
#include "Excel/AExcel.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"
#include "ui/WindowFunctions.h"

#include <xlsxwriter.h>

#include <unistd.h>

namespace
{
constexpr UINT kWorkbookAlreadyOpen = 1517; // "Please close the opened EXCEL sheet ..."
constexpr UINT kWorkbookNotOpen = 1518;     // "EXCEL sheet not open ..."
constexpr UINT kOverwriteWorkbook = 1524;   // "File %s already exists.\n Would you like to override ..."

// Messages go to the script output pane of the main window, when there is one.
void WriteScriptOutput(const CString& text)
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    if (CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->WriteAdaptorOutput(text);
}
} // namespace

AExcel::~AExcel()
{
    DropWorkbook();
    Quit();
}

BOOL AExcel::Start()
{
    m_bStarted = TRUE;
    return m_bStarted;
}

BOOL AExcel::EnsureStarted()
{
    return m_bStarted ? TRUE : Start();
}

void AExcel::Quit()
{
    m_bStarted = FALSE;
}

void AExcel::ClearArguments()
{
    m_Arguments.RemoveAll();
    m_nArguments = 0;
}

void AExcel::PushArgument(const CString& argument)
{
    m_Arguments.Add(argument);
    m_nArguments = static_cast<int>(m_Arguments.GetSize());
}

CString AExcel::Argument(int i) const
{
    return i < m_Arguments.GetSize() ? m_Arguments[i] : CString();
}

void AExcel::SetResult(BOOL bOk)
{
    const CString result = bOk ? "1" : "0";
    if (m_Arguments.GetSize() == 0)
        m_Arguments.Add(result);
    else
        m_Arguments[0] = result;
    m_nArguments = static_cast<int>(m_Arguments.GetSize());
}

void AExcel::DropWorkbook()
{
    if (m_pWorkbook)
        lxw_workbook_free(m_pWorkbook);
    m_pWorkbook = nullptr;
    m_pWorksheet = nullptr;
    m_strCreatedFile.Empty();
}

void AExcel::Dispatch(WPARAM, LPARAM lParam)
{
    switch (static_cast<int>(lParam))
    {
    case kOpenWorkbook:
        RunOpen();
        break;
    case kClose:
        RunClose();
        break;
    case kCreateWorkbook:
        RunCreate();
        break;
    case kPutCell:
        RunPutCell();
        break;
    case kSave:
        RunSave();
        break;
    default:
        return;
    }
    ClearPending();
}

void AExcel::PostOperation(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    m_bPending.store(true, std::memory_order_release);
    CWnd* pMain = AfxGetMainWnd();
    HWND hMain = pMain ? pMain->GetSafeHwnd() : nullptr;
    // The call is carried to the window's thread and waits there for the handler, as a sent
    // message between threads does.
    if (hMain == nullptr || ::SendMessage(hMain, nMessage, wParam, lParam) == 0)
    {
        if (m_bPending.load(std::memory_order_acquire))
        {
            // No window took it: run it here when nothing else can, else report failure.
            if (hMain == nullptr)
                Dispatch(wParam, lParam);
            else
            {
                SetResult(FALSE);
                ClearPending();
            }
        }
    }
}

void AExcel::WaitForOperation()
{
    // PostOperation returns only after the operation ran (or failed to be handed over), so the
    // flag is clear here; it is read once with acquire ordering for the result that follows.
    (void)m_bPending.load(std::memory_order_acquire);
}

BOOL AExcel::OpenWorkbook(const CString& file)
{
    ClearArguments();
    PushArgument(file);
    Dispatch(0, kOpenWorkbook);
    return Argument(0) == "1";
}

BOOL AExcel::CreateWorkbook(const CString& file)
{
    ClearArguments();
    PushArgument(file);
    PushArgument("TRUE");
    Dispatch(0, kCreateWorkbook);
    return Argument(0) == "1";
}

BOOL AExcel::PutCell(const CString& cell, const CString& value)
{
    ClearArguments();
    PushArgument(cell);
    PushArgument(value);
    Dispatch(0, kPutCell);
    return Argument(0) == "1";
}

BOOL AExcel::Save()
{
    ClearArguments();
    Dispatch(0, kSave);
    return Argument(0) == "1";
}

BOOL AExcel::Close()
{
    ClearArguments();
    Dispatch(0, kClose);
    return Argument(0) == "1";
}

void AExcel::RunOpen()
{
    const CString file = Argument(0);
    BOOL bOk = FALSE;
    if (m_bStarted)
    {
        if (m_bWorkbookOpen)
            WriteScriptOutput(AfxLoadText(kWorkbookAlreadyOpen));
        else if (m_pWorkbook && file == m_strCreatedFile)
        {
            m_strWorkbookFile = file;
            m_bWorkbookOpen = TRUE;
            m_bSaved = FALSE;
            bOk = TRUE;
        }
        else
            TRACE("AExcel: '%s' cannot be opened: an existing workbook cannot be changed, only a workbook "
                  "made by create workbook can be written\n",
                  file.GetString());
    }
    SetResult(bOk);
}

void AExcel::RunClose()
{
    BOOL bOk = FALSE;
    if (m_bStarted)
    {
        if (m_bWorkbookOpen)
        {
            if (!m_bSaved)
                DropWorkbook();
            m_pWorksheet = nullptr;
            m_strWorkbookFile.Empty();
            m_bWorkbookOpen = FALSE;
            m_bSaved = FALSE;
            bOk = TRUE;
        }
        else
            WriteScriptOutput(AfxLoadText(kWorkbookNotOpen));
    }
    SetResult(bOk);
}

void AExcel::RunCreate()
{
    const CString file = Argument(0);
    const CString overwrite = Argument(1);
    BOOL bOk = FALSE;
    if (m_bStarted)
    {
        if (m_bWorkbookOpen)
            WriteScriptOutput(AfxLoadText(kWorkbookAlreadyOpen));
        else
        {
            bool go = true;
            if (overwrite == "TRUE" && ::access(file, F_OK) == 0)
            {
                CString question;
                question.Format(AfxLoadText(kOverwriteWorkbook), file.GetString());
                // Yes lets the save replace the file; it stays as it is until then.
                go = ::MessageBox(nullptr, question, "TarvikSQL Question", MB_YESNO | MB_ICONQUESTION) ==
                     IDYES;
            }
            if (go)
            {
                DropWorkbook();
                lxw_workbook_options options = {};
                options.constant_memory = LXW_TRUE;
                m_pWorkbook = workbook_new_opt(file, &options);
                m_pWorksheet = m_pWorkbook ? workbook_add_worksheet(m_pWorkbook, nullptr) : nullptr;
                if (m_pWorksheet)
                {
                    m_strCreatedFile = file;
                    bOk = TRUE;
                }
                else
                {
                    TRACE("AExcel: workbook '%s' could not be made\n", file.GetString());
                    DropWorkbook();
                }
            }
        }
    }
    SetResult(bOk);
}

void AExcel::RunPutCell()
{
    const CString cell = Argument(0);
    const CString value = Argument(1);
    BOOL bOk = FALSE;
    if (m_bStarted)
    {
        if (m_bWorkbookOpen && m_pWorksheet && !m_bSaved)
        {
            const lxw_row_t row = lxw_name_to_row(cell.GetString());
            const lxw_col_t col = lxw_name_to_col(cell.GetString());
            const lxw_error error = worksheet_write_string(m_pWorksheet, row, col, value, nullptr);
            bOk = error == LXW_NO_ERROR;
            if (!bOk)
                TRACE("AExcel: cell %s refused: %s\n", cell.GetString(), lxw_strerror(error));
        }
        else
            WriteScriptOutput(AfxLoadText(kWorkbookNotOpen));
    }
    SetResult(bOk);
}

void AExcel::RunSave()
{
    BOOL bOk = FALSE;
    if (m_bStarted)
    {
        if (m_bWorkbookOpen && m_pWorkbook && !m_bSaved)
        {
            // Closing writes the file and frees the workbook, whatever the result.
            const lxw_error error = workbook_close(m_pWorkbook);
            m_pWorkbook = nullptr;
            m_pWorksheet = nullptr;
            m_strCreatedFile.Empty();
            m_bSaved = TRUE;
            bOk = error == LXW_NO_ERROR;
            if (!bOk)
                TRACE("AExcel: workbook '%s' could not be written: %s\n", m_strWorkbookFile.GetString(),
                      lxw_strerror(error));
        }
        else
            WriteScriptOutput(AfxLoadText(kWorkbookNotOpen));
    }
    SetResult(bOk);
}
