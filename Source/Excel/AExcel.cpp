// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: the Excel automation object (see AExcel.h): start and end, the
// argument list, operations 1 to 5 over libxlsxwriter, and the hand-over from another thread.
// libxlsxwriter (and the OpenSSL it brings) is loaded with the first workbook, not at start.
#include "Excel/AExcel.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"

#include "core/Diagnostics.h"
#include "core/Modules.h"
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

// The entry points of libxlsxwriter that the workbook operations use, resolved by name when the
// first workbook is made. Null when the library or an entry point is missing (traced once).
struct XlsxWriter
{
    decltype(&::workbook_new_opt) newWorkbook = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::workbook_close) close = nullptr;
    decltype(&::lxw_workbook_free) freeWorkbook = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::lxw_name_to_row) nameToRow = nullptr;
    decltype(&::lxw_name_to_col) nameToCol = nullptr;
    decltype(&::lxw_strerror) errorText = nullptr;
};

const XlsxWriter* LoadXlsxWriter()
{
    static const XlsxWriter* writer = []() -> const XlsxWriter*
    {
        // Kept loaded for the rest of the run, as a linked library would be.
        HMODULE hModule = ::LoadLibrary(TARVIK_XLSXWRITER_LIBRARY);
        static XlsxWriter entries;
        const bool ok = hModule != nullptr &&
                        AfxGetProcAddress(hModule, "workbook_new_opt", entries.newWorkbook) &&
                        AfxGetProcAddress(hModule, "workbook_add_worksheet", entries.addWorksheet) &&
                        AfxGetProcAddress(hModule, "workbook_close", entries.close) &&
                        AfxGetProcAddress(hModule, "lxw_workbook_free", entries.freeWorkbook) &&
                        AfxGetProcAddress(hModule, "worksheet_write_string", entries.writeString) &&
                        AfxGetProcAddress(hModule, "lxw_name_to_row", entries.nameToRow) &&
                        AfxGetProcAddress(hModule, "lxw_name_to_col", entries.nameToCol) &&
                        AfxGetProcAddress(hModule, "lxw_strerror", entries.errorText);
        if (!ok)
        {
            TRACE("AExcel: %s cannot be used: %s\n", TARVIK_XLSXWRITER_LIBRARY,
                  AfxGetLastModuleError().GetString());
            return nullptr;
        }
        return &entries;
    }();
    return writer;
}

// Messages go to the script output pane of the main window, when there is one.
void WriteScriptOutput(const CString& text)
{
    auto* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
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
    // A workbook exists only when the library was loaded.
    if (m_pWorkbook)
        LoadXlsxWriter()->freeWorkbook(m_pWorkbook);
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
    m_bStreamRows = TRUE;
    Dispatch(0, kCreateWorkbook);
    m_bStreamRows = FALSE;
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
        {
            TRACE("AExcel: '%s' cannot be opened: an existing workbook cannot be changed, only a workbook "
                  "made by create workbook can be written\n",
                  file.GetString());
            WriteScriptOutput("There is no Excel here: an existing workbook cannot be opened; scripts can "
                              "create new workbooks only.");
        }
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
                // A script puts its cells in any order, so its workbook holds them until the
                // save; the export's rows come in order and are streamed.
                lxw_workbook_options options = {};
                options.constant_memory = m_bStreamRows ? LXW_TRUE : LXW_FALSE;
                const XlsxWriter* pWriter = LoadXlsxWriter();
                m_pWorkbook = pWriter ? pWriter->newWorkbook(file, &options) : nullptr;
                m_pWorksheet = m_pWorkbook ? pWriter->addWorksheet(m_pWorkbook, nullptr) : nullptr;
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
            const XlsxWriter* pWriter = LoadXlsxWriter();
            const lxw_row_t row = pWriter->nameToRow(cell.GetString());
            const lxw_col_t col = pWriter->nameToCol(cell.GetString());
            const lxw_error error = pWriter->writeString(m_pWorksheet, row, col, value, nullptr);
            bOk = error == LXW_NO_ERROR;
            if (!bOk)
                TRACE("AExcel: cell %s refused: %s\n", cell.GetString(), pWriter->errorText(error));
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
            const XlsxWriter* pWriter = LoadXlsxWriter();
            const lxw_error error = pWriter->close(m_pWorkbook);
            m_pWorkbook = nullptr;
            m_pWorksheet = nullptr;
            m_strCreatedFile.Empty();
            m_bSaved = TRUE;
            bOk = error == LXW_NO_ERROR;
            if (!bOk)
                TRACE("AExcel: workbook '%s' could not be written: %s\n", m_strWorkbookFile.GetString(),
                      pWriter->errorText(error));
        }
        else
            WriteScriptOutput(AfxLoadText(kWorkbookNotOpen));
    }
    SetResult(bOk);
}
