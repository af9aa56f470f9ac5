// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView (see CMyGridView.h): the run of a statement, the private connection,
// the statement classifier, the result opener, the header row, the block fetch and scrolling.
// What a step does by server kind comes from the kinds table (CMyGridViewKinds.cpp).
#include "ResultView/CMyGridView.h"

#include "ABrowseGridCtrl.h"
#include "GridCtrl/AGridItem.h"
#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "CBrowseChildFrame.h"
#include "GridCtrl/CGridCtrl.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AMessage.h"
#include "Frames/AConnectionSwitcher.h"
#include "Dialogs/Controls/ASplitterWnd.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "ResultView/CUIThreadBrowse.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"

#include "core/KernelObjects.h"
#include "core/StringTable.h"
#include "core/Threads.h"
#include "ui/CDocument.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace
{
// Carries a step of the browse thread to the view's thread (lParam: the std::function).
constexpr UINT kRunStepMessage = WM_APP + 0x2F7;
// Joins and frees a browse thread whose run has ended.
constexpr UINT kReapMessage = WM_APP + 0x2F8;

// Runs a statement on the view's own connection and fills a grid with its rows block by block.
// Execute resets the grid, frees the last cursor and starts a browse thread; that thread's work on
// windows is carried to the view's thread by RunOnViewThread. ReadRows copies fetched values into
// a RowBlock and PutRows writes the block into the grid, for the first block as for later
// scrolling. The cursor and its value buffers are shared by both phases, so scrolling reads
// nothing until EndRun has cleared the thread pointer.
constexpr UINT kExportCommand = 8810;    // "Export data to ..."
constexpr UINT kCloseWhileRunning = 880; // "You can not close the browser during a running SQL ..."
constexpr UINT kCloseWhileScrolling = 1681;
constexpr UINT kFetchCanceled = 1076;
constexpr UINT kResultTooWide = 61260;
constexpr UINT kJumpToEndIcon = 5278;
constexpr UINT kJumpToEndCaption = 1550;  // "Jump to end"
constexpr UINT kJumpToEndText = 1551;     // "Read until last record"
constexpr UINT kJumpToEndQuestion = 1552; // "Cancel jump to end operation ?"

unsigned long long NowMs()
{
    using namespace std::chrono;
    // A steady clock does not jump when the system time is changed, so differences are reliable;
    // the value is no time of day.
    return static_cast<unsigned long long>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The first word of a statement, upper-cased, and whether the statement begins with it.
bool BeginsWith(const CString& sql, const char* pszWord)
{
    // Blanks in front are skipped, then as many characters as pszWord has are compared without
    // regard to case. Texts of five characters or fewer are refused at once, so a bare BEGIN does
    // not match.
    CString head(sql);
    head.TrimLeft();
    if (head.GetLength() <= 5)
        return false;
    head = head.Left(static_cast<int>(strlen(pszWord)));
    head.MakeUpper();
    return head == pszWord;
}
} // namespace

IMPLEMENT_DYNCREATE(CMyGridView, AView)

BEGIN_MESSAGE_MAP(CMyGridView, AView)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_COMMAND(kExportCommand, OnExport)
ON_COMMAND(CMyGridView::kAutoFilterCommand, OnAutoFilter)
ON_COMMAND(CMyGridView::kResetAutoFilterCommand, OnResetAutoFilter)
ON_COMMAND(8736, OnGenerateWhere)
ON_COMMAND(8751, OnSqlHistory)
ON_COMMAND(32917, OnCommit)
ON_COMMAND(32918, OnRollback)
ON_COMMAND(32911, OnStartSql)
ON_COMMAND(8772, OnStartScript)
ON_UPDATE_COMMAND_UI(32917, OnUpdateForwardToEditor)
ON_UPDATE_COMMAND_UI(32918, OnUpdateForwardToEditor)
ON_UPDATE_COMMAND_UI(32911, OnUpdateForwardToEditor)
ON_UPDATE_COMMAND_UI(8772, OnUpdateForwardToEditor)
// The edit-record dialog
ON_COMMAND(8769, OnNewRecord)
ON_COMMAND(8739, OnEditRecord)
ON_MESSAGE(kRunStepMessage, OnRunStep)
ON_MESSAGE(kReapMessage, OnReapThread)
// Context menu, column and record commands, timer (CMyGridViewCommands.cpp).
ON_WM_CONTEXTMENU()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
ON_COMMAND(1167, OnLockColumn)
ON_COMMAND(1168, OnUnlockColumn)
ON_COMMAND(1169, OnUnlockAllColumns)
ON_COMMAND(1170, OnRestoreColumnOrder)
ON_COMMAND(8904, OnFitColumnsBest)
ON_COMMAND(8905, OnFitColumnsHeader)
ON_COMMAND(8906, OnFitColumnsValues)
ON_COMMAND(8907, OnFitColumnsConstant)
ON_COMMAND(8734, OnJumpFirstRecord)
ON_COMMAND(8735, OnJumpLastRecord)
ON_COMMAND(8737, OnDeleteAllText)
ON_UPDATE_COMMAND_UI(8737, OnUpdateDeleteAllText)
ON_COMMAND(8754, OnUpdateable)
ON_UPDATE_COMMAND_UI(8754, OnUpdateUpdateable)
ON_UPDATE_COMMAND_UI(kExportCommand, OnUpdateExport)
ON_COMMAND(32857, OnSave)
ON_UPDATE_COMMAND_UI(32857, OnUpdateSave)
ON_COMMAND(32970, OnSaveAs)
ON_UPDATE_COMMAND_UI(32970, OnUpdateSave)
ON_COMMAND(57637, OnPaste)
// Stopping a run and counting records (CMyGridViewStop.cpp)
ON_COMMAND(32908, OnCancelSql)
ON_COMMAND(1185, OnCountRecords)
END_MESSAGE_MAP()

CMyGridView::CMyGridView()
    : m_strColumnName(kMaxColumns), m_strColumnValue(kMaxColumns), m_nColumnType(kMaxColumns, kOther)
{
    // The grid object exists from here on, but its window is made later by ResetGrid or
    // SetUpEditGrid. That is why other methods test GetSafeHwnd before they use it.
    m_pGrid = new ABrowseGridCtrl();
    m_pGrid->SetOwnerView(this);
    GetViewTag().SetKind(3); // the result grid view of a browse window
}

void CMyGridView::SendEndKeyToGrid()
{
    if (m_pGrid->GetSafeHwnd())
        m_pGrid->SendMessage(WM_KEYDOWN, VK_END, 0);
    // Reads the remaining rows if some are still pending after the key was handled, but not while
    // a browse thread is using the cursor.
    if (m_bMoreRows && !m_pBrowseThread)
        OnGridScroll(0, 0, TRUE);
}

CGridCtrl* CMyGridView::GetGridCtrl() const
{
    return m_pGrid;
}

// The editor's own accessor of its result view gives the view's services; this one, for the
// result view's side, the view itself.
CMyGridView* CSampleView::GetResultView() const
{
    // Null when there are no result services or they belong to an object that is not a
    // CMyGridView.
    return dynamic_cast<CMyGridView*>(GetResultServices());
}

BOOL CMyGridView::IsGridEditing() const
{
    return m_pGrid && m_pGrid->IsEditing();
}

void CMyGridView::RestoreChangedCells()
{
    if (m_pGrid)
        m_pGrid->RestoreChangedCells();
}

// The order matters: the debug run and the browse thread end first, then the cursor is freed, and
// the connection closes last because cursor and thread work on it.
CMyGridView::~CMyGridView()
{
    CUIThreadOracleDebugger::EndRunOf(this);
    CUIThreadOracleDebugger::ForgetWindow(this);
    EndRun();
    ReapThread();
    ReleaseCursors(TRUE);
    delete m_pGrid;
    m_pGrid = nullptr;
    CloseOwnConnection();
}

// Nothing to paint here: the grid is a child window that OnSize stretches over the whole client
// area.
void CMyGridView::OnDraw(CDC* /*pDC*/) {}

void CMyGridView::OnInitialUpdate()
{
    AView::OnInitialUpdate();
    CSampleView* pEditor = GetEditorView();
    // The kind comes from the application first and from the editor second. OpenOwnConnection
    // replaces it with the kind of the connection it copies.
    if (m_nServerKind == 0)
        m_nServerKind = TarvikApp() ? TarvikApp()->GetNewViewServerKind() : 0;
    if (m_nServerKind == 0 && pEditor)
        m_nServerKind = pEditor->GetServerKind();
    // The window runs on a connection of its own, opened like the active node's (or the editor's).
    if (!m_pConnection)
    {
        ATreeHost* pHost = TarvikTreeHost();
        ATreeElement* pActive = pHost ? pHost->GetActiveElement() : nullptr;
        AConnection* pSource = pActive ? pActive->GetConnection() : nullptr;
        if (!pSource && pEditor)
            pSource = pEditor->GetConnection();
        if (pSource)
            OpenOwnConnection(pSource, pSource->GetKind());
    }
    // Also called when no connection could be opened above; EnsureConnection then tries to get
    // one.
    Execute(TRUE, nullptr);
    if (pEditor && pEditor->GetSafeHwnd() && dynamic_cast<CBrowseChildFrame*>(GetParentFrame()))
        pEditor->SetFocus();
}

BOOL CMyGridView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The grid is asked first, so a command it handles does not reach this view's own message map.
    if (m_pGrid && m_pGrid->GetSafeHwnd() && m_pGrid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return AView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

namespace
{
// One pointer shared by the views of the program. Until SetExportDialog has been called it is null
// and the export command does nothing.
CMyGridView::ExportDialog s_pfnExportDialog = nullptr;
} // namespace

void CMyGridView::SetExportDialog(ExportDialog pfnDialog)
{
    s_pfnExportDialog = pfnDialog;
}

void CMyGridView::OnExport()
{
    // The dialog needs the editor of the window: the result view also serves windows without one.
    CSampleView* pEditor = GetEditorView();
    if (!pEditor || !s_pfnExportDialog)
        return;
    s_pfnExportDialog(*this, *pEditor);
}

void CMyGridView::SetUpEditGrid(int nColumns, int nRows)
{
    CGridCtrl* pGrid = GetGridCtrl();
    // The window is made once; a later call only sets the grid up again.
    if (pGrid->GetSafeHwnd() == nullptr)
    {
        CRect rect;
        GetClientRect(&rect);
        pGrid->Create(rect, this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    }
    pGrid->SetEditable(TRUE);
    pGrid->SetListMode(TRUE);
    pGrid->SetTextBkColour(RGB(255, 255, 255));
    pGrid->SetTextColour(RGB(0, 0, 0));
    pGrid->SetColumnCount(nColumns);
    pGrid->SetRowCount(nRows);
    // nRows and nColumns include these fixed parts: row 0 is the header, so the data starts at row
    // 1.
    pGrid->SetFixedRowCount(1);
    pGrid->SetFixedColumnCount(2);
    pGrid->EnableDragAndDrop(FALSE);
}

void CMyGridView::DropSelected(const std::function<void(int nRow)>& dropRow)
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (!pGrid->GetSafeHwnd())
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // The rows are collected first and dropped from the bottom up, so that removing one does not
    // move those still to come: with rows 2 and 5 selected, 5 goes first and 2 keeps its number.
    std::vector<int> rows;
    for (int nRow = 1; nRow < pGrid->GetRowCount(); ++nRow)
        if (pGrid->IsCellSelected(nRow, kNameColumn))
            rows.push_back(nRow);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        dropRow(*it);
    // Numbers are rewritten after the last drop, because the removed rows leave gaps in them.
    pGrid->RenumberRows(kNumberColumn);
    if (!rows.empty())
        pGrid->Invalidate();
    util.SetCursor(IDC_ARROW);
}

void CMyGridView::SetEditMarkImages(CImageList& images, UINT nColourFlags, int nGrow)
{
    // A list that already has a handle is left alone; adding the icons again would only make it
    // grow.
    if (images.GetSafeHandle() != nullptr)
        return;
    images.Create(10, 10, nColourFlags, 2, nGrow);
    // The order of the two calls fixes the image indexes: 0 for the first icon and 1 for the
    // second, which SetEditHeader puts into the first header cell.
    images.Add(AfxLoadIcon(312));
    images.Add(AfxLoadIcon(417));
    GetGridCtrl()->SetImageList(&images);
}

void CMyGridView::SetEditHeader(int nColumns, const int* pWidths,
                                const std::function<UINT(int nColumn)>& titleId,
                                const std::function<UINT(int nColumn)>& format)
{
    // pWidths must hold at least nColumns entries. A title id of 0 leaves the header text empty,
    // and the image index counts only for column 0, where the mask includes it.
    CGridCtrl* pGrid = GetGridCtrl();
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        AGridItem item;
        item.row = 0;
        item.col = nColumn;
        item.mask = GVIF_TEXT | GVIF_FORMAT | (nColumn == 0 ? GVIF_IMAGE : 0);
        item.nFormat = format(nColumn);
        item.iImage = 1;
        if (const UINT nTitle = titleId(nColumn))
            item.szText = AfxLoadText(nTitle);
        pGrid->SetItem(&item);
        pGrid->SetColumnWidth(nColumn, pWidths[nColumn]);
    }
}

void CMyGridView::SetEditCell(int nRow, int nColumn, const CString& text, int nEditorKind, BOOL bCentred,
                              COLORREF crBk, const CStringArray* pValues, int nImage)
{
    AGridItem item;
    item.row = nRow;
    item.col = nColumn;
    item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_FGCLR | GVIF_BKCLR;
    item.szText = text;
    item.nEditorKind = nEditorKind;
    item.nFormat =
        bCentred ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : (DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    item.crFgClr = RGB(0, 0, 0);
    item.crBkClr = crBk;
    if (pValues)
        item.valueList.Copy(*pValues);
    // A negative nImage leaves the image bit out of the mask, so the cell is written without
    // touching its image.
    if (nImage >= 0)
    {
        item.mask |= GVIF_IMAGE;
        item.iImage = nImage;
    }
    GetGridCtrl()->SetItem(&item);
}

void CMyGridView::OnSize(UINT nType, int cx, int cy)
{
    AView::OnSize(nType, cx, cy);
    // A size message can arrive before the grid has a window, so both the object and its handle
    // are tested.
    if (m_pGrid && m_pGrid->GetSafeHwnd())
    {
        m_pGrid->MoveWindow(0, 0, cx, cy);
        m_pGrid->Invalidate();
    }
}

void CMyGridView::OnDestroy()
{
    // A debug run works on this view's connection: it ends before the view goes.
    CUIThreadOracleDebugger::EndRunOf(this);
    // Has to come before the base call, while the window can still take the steps that the browse
    // thread sends to it.
    StopRunAndWait();
    AView::OnDestroy();
}

void CMyGridView::StopRunAndWait()
{
    // The wait serves the steps the run carries here meanwhile, up to its end of the run.
    if (m_pBrowseThread)
        WaitForRunEnd(TRUE);
    // Joins the thread and frees it, so that no browse thread outlives the window it sends steps
    // to.
    ReapThread();
}

// lParam is the address of a function object on the sender's stack, valid because the sender is
// blocked meanwhile. The depth counter is raised around the call, so it also counts steps that
// arrive while another one is still running.
LRESULT CMyGridView::OnRunStep(WPARAM, LPARAM lParam)
{
    // The thread that sent the step waits until it returns.
    ++m_nStepDepth;
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    --m_nStepDepth;
    return 0;
}

void CMyGridView::RunOnViewThread(const std::function<void()>& step)
{
    // Returns only after the step has run, so callers may capture locals by reference. Called on
    // the view's own thread the message is delivered directly, and without a window the step runs
    // in the calling thread.
    HWND hWnd = GetSafeHwnd();
    if (hWnd == nullptr)
    {
        step();
        return;
    }
    ::SendMessage(hWnd, kRunStepMessage, 0, reinterpret_cast<LPARAM>(&step));
}

BOOL CMyGridView::ReportRunFailed(const CString& error)
{
    // The result is always FALSE, so a failing step can report its error and return in a single
    // statement.
    RunOnViewThread(
        [this, &error]
        {
            WriteOutput(error);
            SetStatusText(error, TRUE);
        });
    return FALSE;
}

BOOL CMyGridView::ReportRunFailedPending(const CString& output, const CString& error)
{
    // Sets the pending mark for compile errors before the output is written. Output window and
    // status bar can get different texts here.
    RunOnViewThread(
        [this, &output, &error]
        {
            if (AMainFrameServices* pMain = TarvikMainFrame())
                pMain->SetCompileErrorsPending(TRUE);
            WriteOutput(output);
            SetStatusText(error, TRUE);
        });
    return FALSE;
}

void CMyGridView::ReportRunDone(UINT nProcessedText)
{
    RunOnViewThread(
        [this, nProcessedText]
        {
            WriteOutput(AfxLoadText(nProcessedText));
            SetStatusText();
        });
}

BOOL CMyGridView::ReportStatusFailed(const CString& error)
{
    RunOnViewThread([this, &error] { SetStatusText(error, TRUE); });
    return FALSE;
}

void CMyGridView::ReportRunDonePending(UINT nProcessedText)
{
    RunOnViewThread(
        [this, nProcessedText]
        {
            if (AMainFrameServices* pMain = TarvikMainFrame())
                pMain->SetCompileErrorsPending(TRUE);
            WriteOutput(AfxLoadText(nProcessedText));
            SetStatusText();
        });
}

void CMyGridView::RefuseWideResult(int nColumns)
{
    CString text;
    // The limit shown is one less than kMaxColumns because slot 0 of the column arrays belongs to
    // the row numbers.
    text.Format(AfxLoadText(kResultTooWide), nColumns, kMaxColumns - 1);
    RunOnViewThread(
        [this, &text]
        {
            WriteOutput(text);
            SetStatusText(text, TRUE);
        });
}

// ---- Connection ---------------------------------------------------------------------------------

void CMyGridView::OpenOwnConnection(AConnection* pSource, int nKind)
{
    // The old connection goes first, even if no new one follows. A caller must have released the
    // cursors that still use it.
    CloseOwnConnection();
    if (!pSource)
        return;
    // View, fetch code and grid each keep the kind. It is set before the copy is made, so it stays
    // set if the copy fails; m_pConnection is null in that case.
    m_nServerKind = nKind;
    m_nFetchKind = nKind;
    m_pGrid->SetServerKind(nKind);
    AConnection* pClone = CloneConnection(pSource, nKind);
    if (!pClone)
        return;
    m_pOwnConnection = pClone;
    m_pConnection = pClone;
}

void CMyGridView::CloseOwnConnection()
{
    if (m_pOwnConnection)
    {
        m_pOwnConnection->disconnect();
        delete m_pOwnConnection;
    }
    // Both pointers are cleared, because m_pConnection points at the same object and would
    // otherwise dangle.
    m_pOwnConnection = nullptr;
    m_pConnection = nullptr;
}

// ---- Run ----------------------------------------------------------------------------------------

void CMyGridView::Execute(BOOL bCreateGrid, CWnd* pFocusAfter)
{
    if (!EnsureConnection())
        return;
    m_strSql = TarvikApp() ? TarvikApp()->GetPendingSql(TRUE) : CString();
    ResetGrid(bCreateGrid);
    if (m_pBrowseThread)
        return;
    // The values move into a member because the cursor gets their addresses and uses them for the
    // length of the run. The clear gives the moved-from vector a defined, empty state.
    m_runParameters = std::move(m_pendingParameters);
    m_pendingParameters.clear();
    m_strRunError.Empty();
    m_strFetchError.Empty();
    m_strResultFetchError.Empty();
    // The previous thread is joined before its cursor is deleted below; the other way round it
    // could still be using that cursor.
    ReapThread();
    // A result still open from the last run is freed before the connection is used again.
    ReleaseCursors(TRUE);
    if (!ShowResultPane() || m_strSql.IsEmpty())
        return;
    StartBrowseThread(bCreateGrid, pFocusAfter);
}

BOOL CMyGridView::EnsureConnection()
{
    if (m_pConnection)
        return TRUE;
    // Reached on the first run of a window that found no connection when it opened, or after its
    // connection was closed. The connection obtained is only the pattern for the view's own.
    AConnection* pSource = AUtil().GetConnectionOrAsk();
    if (!pSource)
        return FALSE;
    OpenOwnConnection(pSource, pSource->GetKind());
    return m_pConnection != nullptr;
}

void CMyGridView::ResetGrid(BOOL bCreateGrid)
{
    m_pGrid->SetResultMode(TRUE);
    m_bMoreRows = FALSE;
    // AddRowIdentity sets this count only when it succeeds, so a value left from the last
    // statement would shift the columns of the next.
    m_nIdentityColumns = 0;
    m_pGrid->SetEditing(FALSE);
    if (bCreateGrid && m_pGrid->GetSafeHwnd() == nullptr)
    {
        CRect rect;
        GetClientRect(&rect);
        m_pGrid->Create(rect, this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    }
    // Row 0 is the header, so data starts at 1. ReadFirstBlock also relies on this value to
    // recognise an empty result.
    m_nNextRow = 1;
    m_pGrid->SetEditable(TRUE);
    m_pGrid->SetListMode(FALSE);
    m_pGrid->EnableDragAndDrop(TRUE);
    m_pGrid->SetTextBkColour(RGB(0xFF, 0xFF, 0xFF));
    m_pGrid->SetTextColour(RGB(0, 0, 0));
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetLockedColumnCount(1);
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->ResetColumnOrder();
    m_pGrid->AutoSize();
}

BOOL CMyGridView::ShowResultPane()
{
    // The view shows or hides its own pane: the lower row of a browse window's splitter.
    auto* pSplitter = dynamic_cast<ASplitterWnd*>(GetParent());
    // If this view is not the lower pane, the splitter belongs to some other arrangement and its
    // panes are left alone.
    if (pSplitter && pSplitter->GetPane(1, 0) != this)
        pSplitter = nullptr;
    // A window opened with generated text shows it without running it.
    const BOOL bSkip = TarvikApp() && TarvikApp()->TakeSkipNextRun();
    // With bSkip set the second question is not asked at all. Either answer empties the grid,
    // hides the pane and returns FALSE, which keeps Execute from starting a thread.
    if (bSkip || (TarvikApp() && !TarvikApp()->TakeRunNextResult()))
    {
        m_pGrid->SetColumnCount(1);
        m_pGrid->SetRowCount(1);
        m_pGrid->SetFixedRowCount(1);
        m_pGrid->SetFixedColumnCount(1);
        if (pSplitter)
            pSplitter->HidePane(1, 0);
        m_bNoResultPane = TRUE;
        return FALSE;
    }
    // The count serves only as yes or no here. A statement without a result pane still returns
    // TRUE and is run.
    m_bNoResultPane = GetResultColumnCount(m_pConnection, m_strSql) > 0 ? FALSE : TRUE;
    if (pSplitter && m_bNoResultPane)
        pSplitter->HidePane(1, 0);
    else if (pSplitter)
        pSplitter->ShowPane(1, 0, 4.0, 2.0);
    return TRUE;
}

void CMyGridView::StartBrowseThread(BOOL bCreateGrid, CWnd* pFocusAfter)
{
    m_nTimerId = SetTimer(kRunTimerId, 1, nullptr);
    // Cleared before the thread exists; a stop request left from the last run would end the new
    // reading after its first row.
    m_bStop.store(false);
    m_pBrowseThread = new CUIThreadBrowse();
    // An MFC thread object deletes itself at its end by default. The view needs it longer, to wait
    // on its handle, and deletes it in ReapThread.
    m_pBrowseThread->m_bAutoDelete = FALSE;
    m_pBrowseThread->SetGridView(this);
    m_pBrowseThread->SetEditorView(GetEditorView());
    CFrameWnd* pFrame = GetParentFrame();
    m_pBrowseThread->SetParentFrame(pFrame);
    // Everything the thread needs is handed over before CreateThread, since it may start reading
    // at once.
    m_pBrowseThread->SetParameters(m_pConnection, bCreateGrid, m_strSql, m_nServerKind, pFocusAfter,
                                   m_nColumnCount);
    m_pFrame = dynamic_cast<AChildFrm*>(pFrame);
    // The frame refuses to close with this message until EndRun or the failure path below sets it
    // back to 0.
    if (m_pFrame)
        m_pFrame->SetCloseLockMessage(kCloseWhileRunning);
    // The session must not be switched away while the statement runs on it.
    AConnectionSwitcher* pSwitcher = m_pFrame ? m_pFrame->GetConnectionCombo() : nullptr;
    if (pSwitcher && pSwitcher->GetSafeHwnd())
        pSwitcher->Disable();
    if (m_pBrowseThread->CreateThread())
        return;
    // The view stays usable: the next run may start a thread again.
    if (m_pFrame)
        m_pFrame->SetCloseLockMessage(0);
    if (pSwitcher && pSwitcher->GetSafeHwnd())
        pSwitcher->Enable();
    // A thread that never started has nothing to join. Clearing the pointer matters because
    // Execute and OnGridScroll take a set pointer for a run in progress.
    delete m_pBrowseThread;
    m_pBrowseThread = nullptr;
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ShowMessage("Could not start thread ... internal TarvikSQL error");
}

void CMyGridView::EndRun()
{
    if (m_pBrowseThread)
    {
        const ServerKind* pKind = FetchKind();
        if (pKind && pKind->pSetBusy)
            pKind->pSetBusy(m_pConnection, BUSY_FREE);
        CUIThreadBrowse* pThread = m_pBrowseThread;
        // Cleared before the thread is dealt with, so that from here on the view counts as idle.
        m_pBrowseThread = nullptr;
        pThread->Stop();
        // There is one slot for an ended thread, so an earlier one still waiting there is joined
        // and freed before the slot is used again.
        ReapThread();
        m_pEndedThread = pThread;
        if (pThread->IsFinished() && GetSafeHwnd())
            // The run's last step calls this from a carried call: the thread returns as soon as
            // the call does, and is joined and freed then.
            PostMessage(kReapMessage, 0, 0);
        else
        {
            // ReadRows looks at this flag after every row, so a thread still reading leaves its
            // loop and the wait that follows can end.
            m_bStop.store(true);
            ReapThread();
        }
    }
    // The run's timer ticks once the run is over (a tick during the run put it to sleep).
    if (m_nTimerId != 0 && GetSafeHwnd())
        m_nTimerId = SetTimer(kRunTimerId, 1, nullptr);
    // Runs whether or not there was a thread: the frame may close again and the connection box is
    // usable again.
    if (m_pFrame)
    {
        m_pFrame->SetCloseLockMessage(0);
        AConnectionSwitcher* pSwitcher = m_pFrame->GetConnectionCombo();
        if (pSwitcher && pSwitcher->GetSafeHwnd())
            pSwitcher->Enable();
    }
}

void CMyGridView::ReapThread()
{
    if (!m_pEndedThread)
        return;
    // The object may be deleted only after its thread has ended, hence the wait without a time
    // limit.
    if (m_pEndedThread->m_hThread)
        ::WaitForSingleObject(m_pEndedThread->m_hThread, INFINITE);
    delete m_pEndedThread;
    m_pEndedThread = nullptr;
    // Work put off during the run is done now that the thread no longer uses the connection. The
    // flag is cleared before the call, so a nested ReapThread does not do it twice.
    if (m_bTidyAfterRun)
    {
        m_bTidyAfterRun = FALSE;
        TidyAfterCancel();
    }
    if (m_bDisconnectAfterRun)
        DisconnectAfterStop();
    if (const UINT nLine = m_nStopLineAfterRun)
    {
        m_nStopLineAfterRun = 0;
        WriteStopLine(nLine);
    }
}

LRESULT CMyGridView::OnReapThread(WPARAM, LPARAM)
{
    ReapThread();
    return 0;
}

void CMyGridView::ReleaseCursors(BOOL bKeepGrid)
{
    if (!bKeepGrid && m_pGrid)
        m_pGrid->DeleteAllItems();
    if (m_pCursor)
    {
        const ServerKind* pKind = FetchKind();
        // A cursor whose status is zero is closed only for kinds that ask for it; it is deleted in
        // either case.
        if (m_pCursor->GetStatus() || (pKind && pKind->bCloseUnopened))
            m_pCursor->close();
        delete m_pCursor;
        m_pCursor = nullptr;
    }
    // Grid rows refer to this list by index. If the grid keeps its rows, GetRowIdentity finds the
    // index out of range and returns an empty text.
    m_RowIdentity.clear();
}

// ---- Classifier and opener ----------------------------------------------------------------------

int CMyGridView::GetResultColumnCount(AConnection* pConnection, const CString& sql)
{
    // With the editor's NORQ engine on every statement gets a result pane; its rows come through
    // the NORQ cursor.
    CSampleView* pEditor = GetEditorView();
    if (pEditor && pEditor->IsNorqEngineOn())
        return 1;
    // The way of counting depends on the window's kind. A kind without an entry counts as having
    // no result, which hides the pane.
    const ServerKind* pKind = WindowKind();
    return pKind ? (this->*pKind->pGetColumnCount)(pConnection, sql) : 0;
}

// Answers 1 for any statement that begins with SELECT; the value means that there is a result and
// is not its real column count.
int CMyGridView::GetSelectColumnCount(AConnection*, const CString& sql)
{
    // The statement runs once, in the browse thread; its columns come from that cursor.
    return StatementBeginsWith(LineBreaksToBlanks(sql), "SELECT") ? 1 : 0;
}

bool CMyGridView::StatementBeginsWith(const CString& sql, const char* pszWord)
{
    return BeginsWith(sql, pszWord);
}

CSampleView* CMyGridView::GetEditorView() const
{
    // Looks only at the document's first view, so the result is null when that view is not an SQL
    // editor.
    CDocument* pDoc = GetDocument();
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    return pos ? dynamic_cast<CSampleView*>(pDoc->GetNextView(pos)) : nullptr;
}

CString CMyGridView::LineBreaksToBlanks(const CString& sql)
{
    CString text(sql);
    // The pair is replaced first so that it gives one blank; handled singly, its two characters
    // would give two.
    text.Replace("\r\n", " ");
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    return text;
}

BOOL CMyGridView::OpenResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    // Both times start out equal; FetchRows moves the end on after every block it has put into the
    // grid.
    m_nStartTime = m_nEndTime = NowMs();
    m_strLastSql = sql;
    CString statement(sql);
    // Every kind of line break reaches the server as a single \n, while m_strLastSql keeps the
    // text as it was given.
    statement.Replace("\r\n", "\n");
    statement.Replace('\r', '\n');
    const ServerKind* pKind = FetchKind();
    return pKind ? (this->*pKind->pOpenResult)(pConnection, statement, pColumnCount) : FALSE;
}

void CMyGridView::SetResultCursor(ACursor* pCursor)
{
    // The view takes ownership and frees the cursor it held, so pCursor must be a different object
    // from the current one.
    delete m_pCursor;
    m_pCursor = pCursor;
    m_nColumnType[0] = kText; // the row numbers
}

BOOL CMyGridView::ExecuteResult(ACursor* pCursor, CString& error)
{
    // Zero means success here. On failure the text is copied before the cursor closes; the cursor
    // object itself stays with the view.
    if (pCursor->execute(0) == 0)
        return TRUE;
    error = *pCursor->GetErrorText();
    pCursor->close();
    return FALSE;
}

ACursor* CMyGridView::MakeResultCursor(AConnection* pConnection, CString& statement, int bShowErrors,
                                       IdentityWay eWay)
{
    if (eWay == kIdentityThroughProbe && StatementBeginsWith(statement, "SELECT"))
    {
        // The identity is tried on a cursor of its own; the result cursor gets the final text.
        std::unique_ptr<ACursor> probe(AUtil().CreateCursor(pConnection));
        if (probe)
            AddRowIdentity(probe.get(), pConnection, statement);
    }
    // Two orders are possible. Through the cursor, it is created empty, may rewrite the statement
    // and is then instantiated with it; otherwise it is created directly from the text, which the
    // probe may have rewritten.
    const bool bThroughCursor = eWay == kIdentityThroughCursor;
    ACursor* pCursor = bThroughCursor ? AUtil().CreateCursor(pConnection)
                                      : AUtil().CreateCursor(pConnection, &statement, bShowErrors);
    if (!pCursor)
        return nullptr;
    // From here the view owns the cursor, so ReleaseCursors frees it if a later step of the run
    // fails.
    SetResultCursor(pCursor);
    if (bThroughCursor)
    {
        AddRowIdentity(pCursor, pConnection, statement);
        pCursor->Instantiate(pConnection, &statement, bShowErrors);
    }
    else if (eWay == kIdentityThroughProbe)
        pCursor->SetRowIdentityFlag(m_nIdentityColumns > 0 ? 1 : 0);
    // The run's values go to the placeholders (they stay alive in the view until the next run).
    for (CString& value : m_runParameters)
        pCursor->bindPlaceHolder(pConnection, &value);
    return pCursor;
}

BOOL CMyGridView::CountResultColumns(ACursor* pCursor, AConnection* pConnection, int& nColumns)
{
    // A negative count is treated as no columns. The count must stay below kMaxColumns because
    // columns use slots 1 and up.
    nColumns = std::max(pCursor->countFields(pConnection), 0);
    if (nColumns < kMaxColumns)
        return TRUE;
    pCursor->close();
    RefuseWideResult(nColumns);
    return FALSE;
}

void CMyGridView::AddRowIdentity(ACursor* pCursor, AConnection* pConnection, CString& statement)
{
    CSampleView* pEditor = GetEditorView();
    pCursor->SetRowIdentityFlag(0);
    if (pEditor && pEditor->IsUpdateableOn())
    {
        CString rewritten;
        // Works on a copy, so the caller's statement changes only if the rewriting is accepted
        // below.
        CString given(statement);
        int nTables = 0;
        const int bIdentity = pCursor->AddRowIdentity(pConnection, &rewritten, &given, &nTables);
        pCursor->SetRowIdentityFlag(bIdentity);
        // With no table, or more tables than there are identity columns for, the flag goes back to
        // 0, the original statement runs and the grid is not editable.
        if (bIdentity && nTables > 0 && nTables <= kMaxIdentityColumns)
        {
            statement = rewritten;
            m_nIdentityColumns = nTables;
        }
        else
            pCursor->SetRowIdentityFlag(0);
    }
    const BOOL bUpdateable = pCursor->GetRowIdentityFlag() ? TRUE : FALSE;
    RunOnViewThread(
        [this, pEditor, bUpdateable]
        {
            m_pGrid->SetEditable(bUpdateable);
            if (pEditor)
            {
                // The run goes on in the browse thread: the label shows the answer once it is known.
                pEditor->SetUpdateable(bUpdateable);
                pEditor->ShowUpdateableState();
            }
        });
}

void CMyGridView::DescribeColumns(ACursor* pCursor, int nColumns, int (*pTypeOf)(int))
{
    // Cursor fields count from 0 and the view's slots from 1, so field 0 goes to slot 1. Without
    // pTypeOf a column counts as kOther and is shown on the left.
    for (int i = 1; i <= nColumns; ++i)
    {
        CString name;
        int type = 0;
        int length = 0;
        pCursor->getFieldInfo(i - 1, &name, &type, &length);
        m_nColumnType[i] = pTypeOf ? pTypeOf(type) : kOther;
        m_strColumnName[i] = name;
        BindColumn(pCursor, i);
    }
}

void CMyGridView::BindColumn(ACursor* pCursor, int i)
{
    // The buffer is one character longer than a cell may show. A value that fills the extra place
    // is thereby known to be too long, and ReadRows marks it as cut. The cursor gets the buffer's
    // address, so the vector must not be resized while it is bound.
    m_strColumnValue[i] = CString(' ', kValueLength + 1);
    pCursor->describeSelect(m_pConnection, &m_strColumnValue[i]);
}

// ---- Header and rows ----------------------------------------------------------------------------

UINT CMyGridView::CellFormat(int nType) const
{
    // Without DT_NOPREFIX an ampersand in the data would be drawn as an underline of the next
    // character.
    const UINT base = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    switch (nType)
    {
    case kNumber:
        return base | DT_RIGHT;
    case kDate:
        return base | DT_CENTER;
    default:
        return base | DT_LEFT;
    }
}

void CMyGridView::SetColumnHeaders(CGridCtrl* pGrid)
{
    AGridItem corner;
    corner.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_NUMERIC;
    corner.row = 0;
    corner.col = 0;
    corner.szText = CString(' ', 14);
    corner.nFormat = DT_RIGHT | DT_WORDBREAK;
    pGrid->SetItem(&corner);
    // Identity columns take the first slots and get no grid column: with two of them, slot 3 is
    // the header of grid column 1.
    for (int i = m_nIdentityColumns + 1; i <= m_nIdentityColumns + m_nColumnCount; ++i)
    {
        AGridItem item;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        if (m_nColumnType[i] == kNumber)
            item.mask |= GVIF_NUMERIC;
        item.row = 0;
        item.col = i - m_nIdentityColumns;
        item.szText = m_strColumnName[i];
        item.nFormat = CellFormat(m_nColumnType[i]);
        pGrid->SetItem(&item);
    }
}

BOOL CMyGridView::FetchRow()
{
    // Puts the next row into the bound buffers. FALSE can mean the end or an error; after an error
    // m_strFetchError holds the text, which ReadRows passes on in its block.
    const ServerKind* pKind = FetchKind();
    if (!pKind || !m_pCursor)
        return FALSE;
    if ((this->*pKind->pFetchRow)())
        return TRUE;
    // An error, not the end of the rows: the result ends with the server's text.
    if (m_pCursor->HasFetchFailed())
        m_strFetchError = m_pCursor->GetErrorMessage();
    return FALSE;
}

BOOL CMyGridView::ReadFirstBlock(RowBlock& block)
{
    // Reading is always one row ahead: m_bMoreRows says that a fetched row is waiting in the
    // buffers, so the first one has to be fetched before ReadRows can store it.
    m_bMoreRows = FetchRow();
    // Must be worked out before the next line, which overwrites m_bMoreRows: a result of a single
    // row would otherwise look empty.
    m_bEmptyResult = m_nNextRow == 1 && !m_bMoreRows;
    m_bMoreRows = ReadRows(block, kBlockRows, [this](int n) { return AskCancelFromBrowseThread(n); });
    return m_bMoreRows;
}

BOOL CMyGridView::AskCancelFromBrowseThread(int)
{
    // The question is carried to the view's thread and the answer comes back through the captured
    // local. The row number is not used, so this asks after every row.
    BOOL cancel = FALSE;
    RunOnViewThread([&cancel] { cancel = TarvikApp() && TarvikApp()->IsCancelRequested(); });
    return cancel;
}

// Row 0 of a block passes the test, so a cancel request is noticed right after the first row and
// then every kCancelCheckRows rows.
BOOL CMyGridView::AskCancelOnViewThread(int nRow)
{
    // Asking pumps the message queue: once per row it cost more than the row itself.
    return nRow % kCancelCheckRows == 0 && TarvikApp() && TarvikApp()->IsCancelRequested();
}

BOOL CMyGridView::ReadRows(RowBlock& block, int nMax, const std::function<BOOL(int)>& askCancel)
{
    const int nValues = m_nColumnCount + m_nIdentityColumns;
    BOOL more = m_bMoreRows;
    // m_nNextRow moves only when PutRows runs, so rows already in the block are added to get the
    // next number.
    const int nFirstNumber = m_nNextRow + static_cast<int>(block.RowCount());
    // A fetch that failed before this block (the first row's) ends it with its error.
    block.strFetchError = m_strFetchError;
    m_strFetchError.Empty();
    // Rows lie one after the other in a flat list, number first, then identity values, then
    // columns. Two identity values and three columns give a stride of 6, so row 2 begins at entry
    // 12.
    block.nStride = nValues + 1;
    block.values.reserve(block.values.size() +
                         static_cast<size_t>(nMax) * static_cast<size_t>(block.nStride));
    block.cut.reserve(block.values.capacity());
    for (int n = 0; n < nMax && more; ++n)
    {
        CString number;
        // At least two digits: 7 is written as 07, 123 stays as it is.
        number.Format("%02i", nFirstNumber + n);
        block.values.push_back(std::move(number));
        block.cut.push_back(0);
        for (int p = 1; p <= nValues; ++p)
        {
            const CString& value = m_strColumnValue[p];
            const bool bCut = value.GetLength() > kValueLength;
            block.values.push_back(bCut ? value.Left(kValueLength) : value);
            block.cut.push_back(bCut ? 1 : 0);
        }
        // Asked after the row has been stored, so that row is kept. A cancel sets more to FALSE
        // and thus ends the result; scrolling does not continue it.
        if (m_bStop.load() || askCancel(n))
        {
            block.bCancelled = TRUE;
            more = FALSE;
            break;
        }
        // Fetches the row for the next turn. If the loop stops at nMax, this row stays in the
        // buffers and becomes the first of the next block.
        more = FetchRow();
    }
    if (!m_strFetchError.IsEmpty())
    {
        block.strFetchError = m_strFetchError;
        m_strFetchError.Empty();
    }
    return more;
}

void CMyGridView::ReportBlockEnd(const RowBlock& block)
{
    // An error ends the result but does not discard it: the rows read before it are in the block
    // and FetchRows still puts them into the grid.
    if (!block.strFetchError.IsEmpty())
    {
        m_strResultFetchError = block.strFetchError;
        SetStatusText(block.strFetchError, TRUE);
        const ServerKind* pKind = FetchKind();
        if (pKind && pKind->bFetchErrorToOutput)
            WriteOutput(block.strFetchError);
    }
    if (block.bCancelled)
        if (AMainFrameServices* pMain = TarvikMainFrame())
            pMain->ShowOutputText(AfxLoadText(kFetchCanceled));
}

void CMyGridView::PutRows(RowBlock& block)
{
    const int nValues = m_nColumnCount + m_nIdentityColumns;
    const size_t nRows = block.RowCount();
    // A block read with a different number of columns would be cut into wrong rows, so it is left
    // out.
    if (nRows == 0 || block.nStride != nValues + 1)
        return;
    // Per grid column: the block position of its value and its cell format (the column order can
    // differ from the result's).
    std::vector<int> source;
    std::vector<int> type;
    for (int p = 0; p <= nValues; ++p)
    {
        if (p >= 1 && p <= m_nIdentityColumns)
            continue;
        const int s = p == 0 ? 0 : m_pGrid->GetStorageColumn(p - m_nIdentityColumns) + m_nIdentityColumns;
        // A position outside the row falls back to the column's own place, so the reads from the
        // block below stay within it.
        source.push_back(s >= 0 && s <= nValues ? s : p);
        type.push_back(m_nColumnType[p]);
    }
    // Below the last row the grid holds (a shown filter row shifts the data rows down).
    const int nFirstRow = std::max(m_nNextRow, m_pGrid->GetRowCount());
    // The rows are added before the loop, because GetCell has to find their cells.
    m_pGrid->SetRowCount(nFirstRow + static_cast<int>(nRows));
    for (size_t r = 0; r < nRows; ++r)
    {
        CString* pRow = &block.values[r * static_cast<size_t>(block.nStride)];
        const char* pCut = &block.cut[r * static_cast<size_t>(block.nStride)];
        const int nRow = nFirstRow + static_cast<int>(r);
        if (m_nIdentityColumns > 0)
        {
            std::vector<CString> identity(pRow + 1, pRow + 1 + m_nIdentityColumns);
            m_RowIdentity.push_back(std::move(identity));
            // Stores the position counted from 1, so 0, the value of a row without identity,
            // cannot be mistaken for the first entry.
            m_pGrid->SetItemData(nRow, 0, static_cast<LPARAM>(m_RowIdentity.size()));
        }
        for (size_t c = 0; c < source.size(); ++c)
        {
            // Straight into the new row's cell: the same as SetItem with text and format and
            // SetItemFgColour black, without an item record per cell.
            AGridCell* pCell = m_pGrid->GetCell(nRow, static_cast<int>(c));
            if (pCell == nullptr)
                continue;
            const CString& value = pRow[source[c]];
            // Some servers leave out the zero before the decimal sign: .5 is shown as 0.5 and ,5
            // as 0,5. A value with a sign in front is not changed.
            if (type[c] == kNumber && !value.IsEmpty() && (value[0] == ',' || value[0] == '.'))
                pCell->szText = "0" + value;
            else
                pCell->szText = value;
            pCell->nFormat = CellFormat(type[c]);
            pCell->SetFgColour(RGB(0, 0, 0));
            // A cut value must not be written back by an edit.
            if (pCut[source[c]])
                m_pGrid->SetItemState(nRow, static_cast<int>(c), pCell->state | GVIS_READONLY);
        }
        // Counts data rows only, so the numbers in the first column stay continuous even when a
        // filter row pushes the grid rows down.
        ++m_nNextRow;
    }
    block.values.clear();
    block.cut.clear();
}

BOOL CMyGridView::FetchRows(BOOL bFetchFirst, CWnd* pFrame, int nMax)
{
    auto* pLockFrame = dynamic_cast<AChildFrm*>(pFrame);
    if (pLockFrame)
        pLockFrame->SetCloseLockMessage(kCloseWhileScrolling);
    // Redrawing is off while the rows are added and is switched on again once the block is
    // complete.
    m_pGrid->SetRedraw(FALSE, FALSE);
    BOOL more = m_bMoreRows;
    // Needed when no row is waiting in the buffers yet. For later blocks the previous ReadRows has
    // already fetched one.
    if (bFetchFirst)
    {
        more = FetchRow();
        m_bMoreRows = more;
        m_pGrid->SetMoreRowsPending(more);
    }
    m_bEmptyResult = m_nNextRow == 1 && !more;
    RowBlock block;
    more = ReadRows(block, nMax, [this](int n) { return AskCancelOnViewThread(n); });
    ReportBlockEnd(block);
    PutRows(block);
    m_bMoreRows = more;
    m_pGrid->SetMoreRowsPending(more);
    m_pGrid->SetRedraw(TRUE, TRUE);
    m_nEndTime = NowMs();
    // The lock set above is lifted again, so the window can be closed between two blocks.
    if (pLockFrame)
        pLockFrame->SetCloseLockMessage(0);
    return more;
}

void CMyGridView::FetchRowsToEnd(CWnd* pFrame)
{
    const ServerKind* pKind = FetchKind();
    // Stays null for kinds without a read-to-end switch, which turns both calls around the loop
    // off.
    ACursor* pCursor = pKind && pKind->pReadToEnd ? m_pCursor : nullptr;
    if (pCursor)
        pKind->pReadToEnd(pCursor, TRUE);
    while (FetchRows(FALSE, pFrame, kEndBlockRows))
        ;
    // Asking for a cancel handles messages, so the cursor may have been replaced or freed
    // meanwhile; the switch is reset only on the one it was set on.
    if (pCursor && pCursor == m_pCursor)
        pKind->pReadToEnd(pCursor, FALSE);
}

CString CMyGridView::GetRowIdentity(int nRow, int nIdentity) const
{
    if (!m_pGrid || nRow < 1 || nRow >= m_pGrid->GetRowCount())
        return CString();
    // The stored index counts from 1. Zero, or an index beyond a list cleared since, gives an
    // empty text.
    const LPARAM index = m_pGrid->GetItemData(nRow, 0);
    if (index < 1 || static_cast<size_t>(index) > m_RowIdentity.size())
        return CString();
    const std::vector<CString>& identity = m_RowIdentity[static_cast<size_t>(index) - 1];
    return nIdentity >= 0 && static_cast<size_t>(nIdentity) < identity.size()
               ? identity[static_cast<size_t>(nIdentity)]
               : CString();
}

void CMyGridView::OnGridScroll(int nTopRow, int nRowCount, BOOL bToEnd)
{
    // Without a waiting row there is nothing to read, and during a run the cursor belongs to the
    // browse thread.
    if (!m_bMoreRows || m_pBrowseThread)
        return;
    CWnd* pFrame = GetParentFrame();
    // Apart from the jump to the end, a block is read once the top row comes within 50 rows of the
    // last one: with 500 rows that is from row 451 on.
    if (bToEnd)
    {
        // The progress message's Cancel (or Escape) ends the reading between rows.
        AMessage progress(this);
        if (progress.Create(kJumpToEndIcon))
        {
            progress.SetCaption(AfxLoadText(kJumpToEndCaption));
            progress.SetCancelQuestion(AfxLoadText(kJumpToEndQuestion));
            progress.SetMessage(AfxLoadText(kJumpToEndText));
        }
        // The rows are read even if the progress window could not be created; it is then only
        // missing.
        FetchRowsToEnd(pFrame);
        if (progress.GetSafeHwnd())
            progress.DestroyWindow();
    }
    else if (nRowCount - 50 < nTopRow)
        m_bMoreRows = FetchRows(FALSE, pFrame);
    else
        return;
    m_pGrid->SetRowHeight(0, m_pGrid->GetRowHeight(0) * 3 / 2);
    m_pGrid->AutoSize();
}

// ---- Status -------------------------------------------------------------------------------------

void CMyGridView::WriteOutput(LPCTSTR pszText)
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->WriteOutputText(pszText);
}

void CMyGridView::SetStatusText(LPCTSTR pszText, BOOL bError)
{
    // An error sets the flag and a later normal text does not clear it here, so the run stays
    // marked as failed.
    if (bError)
        m_bStatusError = TRUE;
    const CString text = pszText ? CString(pszText) : AfxLoadText(57345);
    if (bError)
        m_strRunError = text;
    CWnd* pFrame = m_pFrame ? static_cast<CWnd*>(m_pFrame) : GetParentFrame();
    if (auto* pBrowse = dynamic_cast<CBrowseChildFrame*>(pFrame))
    {
        AStatusBar& bar = pBrowse->GetStatusBar();
        // In a browse window the text goes to its own bar or nowhere; the main frame's status bar
        // serves the other windows.
        if (!pBrowse->HasStatusBar() || bar.GetSafeHwnd() == nullptr)
            return;
        const COLORREF colour = bError ? RGB(255, 0, 0) : RGB(0, 0, 0);
        bar.SetFgColor(0, colour, colour);
        bar.SetText(0, text, text);
        return;
    }
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetStatusText(text);
}

CString CMyGridView::FormatElapsedTime(long long nMilliseconds)
{
    long long secs = nMilliseconds / 1000;
    // Negative times are shown as 0 msec. Otherwise 850 gives 850 msec, 12345 gives 12.345 secs,
    // 90000 gives 1.50 mins and 5400000 gives 1.50 hours.
    if (secs < 0)
        secs = 0;
    long long rest = nMilliseconds - secs * 1000;
    if (rest < 0)
        rest = 0;
    CString text;
    if (secs == 0)
        text.Format("%i msec", static_cast<int>(rest));
    else if (secs < 60)
        text.Format("%i.%03i secs", static_cast<int>(secs), static_cast<int>(rest));
    else if (secs < 3600)
        text.Format("%02.2f mins", static_cast<double>(secs) / 60.0);
    else
        text.Format("%02.2f hours", static_cast<double>(secs) / 3600.0);
    return text;
}

void CMyGridView::ShowElapsedTime(CWnd* pFrame)
{
    if (!pFrame)
        return;
    // A run that ended within the second of its start counts up to now.
    if (m_nEndTime / 1000 == m_nStartTime / 1000)
        m_nEndTime = NowMs();
    // Both times are made signed before they are subtracted; an end before the start then gives a
    // negative number, shown as 0, and not a huge unsigned one.
    const CString text =
        FormatElapsedTime(static_cast<long long>(m_nEndTime) - static_cast<long long>(m_nStartTime));
    auto* pBrowse = dynamic_cast<CBrowseChildFrame*>(pFrame);
    if (!pBrowse || !pBrowse->HasStatusBar() || pBrowse->GetStatusBar().GetSafeHwnd() == nullptr)
        return;
    pBrowse->GetStatusBar().SetText(1, text, text);
}
