// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUsermanagerView — the grid of the MySQL accounts, its flips, Save and Delete
// (see AMySqlUsermanagerView.h).
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerView.h"

#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "AMySql/ATreeMySqlElement.h"
#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "Windows/ViewContainer.h"

#include "core/CCmdUI.h"
#include "ui/CDocument.h"
#include "core/StringTable.h"
#include "ui/WindowMessageMacros.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
// Reads mysql.user into a grid, one row per account, where privileges are marked for granting or
// revoking before a statement is sent. The cell images record which changes are pending: the flips
// set them, and SaveChanges turns each marked cell into one GRANT or REVOKE, then reads the grid
// again. Deleting accounts does not wait for a save but goes to the server once confirmed.
// OnInitialUpdate has to come first, since setUp supplies the connection and the columns that
// FillUsers works with. The modified flag exists in the view and in the document, and setModified
// writes both.
constexpr UINT kBitmap = 22904;
constexpr UINT kTabTitle = 796; // "MySQL User :"
constexpr UINT kDefaultServer = 463;
constexpr UINT kFirstCaption = 797; // "User" ... "Alter" (812)
constexpr UINT kRevokeAllQuestion = 818;
constexpr UINT kGrantAllQuestion = 819;
constexpr UINT kToggleAllQuestion = 821;
constexpr UINT kRefreshQuestion = 822;
constexpr UINT kNothingToSave = 823;
constexpr UINT kSaved = 824;
constexpr UINT kDeleteQuestion = 872;
constexpr UINT kDeleted = 871;
constexpr UINT kDeleteSelected = 873;
constexpr UINT kDeleteActive = 874;

// The mysql.user columns of the privilege columns 3-16, as read and as written.
const char* const kPrivilegeColumns[] = {"Select_priv",  "Insert_priv", "Update_priv", "Delete_priv",
                                         "Create_priv",  "Drop_priv",   "Reload_priv", "Shutdown_priv",
                                         "Process_priv", "File_priv",   "Grant_priv",  "References_priv",
                                         "Index_priv",   "Alter_priv"};
// Runs parallel to kPrivilegeColumns: the same index must name the same privilege in both, or a
// save would change another privilege than the one marked. Index 10 is the grant option, grid
// column 13, which ChangeStatement words separately.
const char* const kPrivilegeKeywords[] = {"SELECT",       "INSERT",     "UPDATE",   "DELETE",  "CREATE",
                                          "DROP",         "RELOAD",     "SHUTDOWN", "PROCESS", "FILE",
                                          "GRANT OPTION", "REFERENCES", "INDEX",    "ALTER"};

// Follows the array, now 14 entries, so the field count FillUsers asks for is 2 + 14 = 16.
// kColumnCount must not exceed 3 + 14 = 17, because GetPrivilegeColumn and ChangeStatement use it
// as the bound for indexing these arrays.
constexpr int kPrivilegeCount = static_cast<int>(std::size(kPrivilegeColumns));

AMainFrameServices* mainFrame()
{
    // May be null; callers test the result before using it.
    return TarvikMainFrame();
}

void showOutputText(const CString& text)
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->ShowOutputText(text);
}

void showOutput(const CString& text)
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->ShowOutput(&text);
}
} // namespace

IMPLEMENT_DYNCREATE(AMySqlUsermanagerView, CReportView)

BEGIN_MESSAGE_MAP(AMySqlUsermanagerView, CReportView)
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_COMMAND(AMySqlUsermanagerView::kRefresh, OnRefresh)
ON_COMMAND(AMySqlUsermanagerView::kRevokeAll, OnRevokeAll)
ON_COMMAND(AMySqlUsermanagerView::kGrantAll, OnGrantAll)
ON_COMMAND(AMySqlUsermanagerView::kToggleAll, OnToggleAll)
ON_COMMAND(AMySqlUsermanagerView::kDeleteEntries, OnDeleteEntries)
ON_COMMAND(AMySqlUsermanagerView::kSaveObject, OnSaveObject)
ON_UPDATE_COMMAND_UI(AMySqlUsermanagerView::kSaveObject, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

// ---- Without a window --------------------------------------------------------------------------

int AMySqlUsermanagerView::FlipImage(int nImage, UINT nCommand)
{
    // The range test needs the four state images numbered in one run from kGranted to kToRevoke.
    // Any other image comes back unchanged, which the callers take as nothing to do.
    if (nImage < kGranted || nImage > kToRevoke)
        return nImage;
    // A pending mark counts as the state it leads to. Double clicks on a kNotGranted cell give
    // kToGrant, then kToRevoke, then kToGrant again; the plain images come back only when the grid
    // is read again.
    const BOOL bGrantedNow = nImage == kGranted || nImage == kToGrant;
    switch (nCommand)
    {
    case kRevokeAll:
        return bGrantedNow ? kToRevoke : nImage;
    case kGrantAll:
        // Does not look at the present state, so a cell already granted is marked too and yields a
        // GRANT on saving.
        return kToGrant;
    default: // a double click, Toggle all
        return bGrantedNow ? kToRevoke : kToGrant;
    }
}

CString AMySqlUsermanagerView::GetPrivilegeColumn(int nColumn)
{
    if (nColumn < kFirstPrivilegeColumn || nColumn >= kColumnCount)
        return CString();
    // Column 3 is index 0, so 3 gives "select_priv" and 13 gives "grant_priv".
    CString name = kPrivilegeColumns[nColumn - kFirstPrivilegeColumn];
    name.MakeLower();
    return name;
}

CString AMySqlUsermanagerView::BuildUsersSelect()
{
    // Host comes before User here, the reverse of the grid's order. FillUsers picks the fields by
    // position, so a change to this order has to be made there as well.
    CString sql = "SELECT Host, \t\tUser";
    for (const char* pszColumn : kPrivilegeColumns)
        sql += CString(", \t\t") + pszColumn;
    return sql + " FROM   mysql.user";
}

CString AMySqlUsermanagerView::ChangeStatement(int nColumn, int nImage, const CString& user,
                                               const CString& host)
{
    // An empty result means there is nothing to send; SaveChanges passes every cell through here
    // and relies on it to skip the unmarked ones.
    if (nColumn < kFirstPrivilegeColumn || nColumn >= kColumnCount ||
        (nImage != kToGrant && nImage != kToRevoke))
        return CString();
    const CString account = AMySqlConnection::QuoteValue(user) + "@" + AMySqlConnection::QuoteValue(host);
    // The grant option is given with a WITH clause rather than as a privilege in the list, so it
    // is attached to USAGE, which adds no privilege of its own: GRANT USAGE ON *.* TO 'bob'@'%'
    // WITH GRANT OPTION.
    if (nColumn == kGrantColumn)
        return nImage == kToGrant ? "GRANT USAGE ON *.* TO " + account + " WITH GRANT OPTION"
                                  : "REVOKE GRANT OPTION ON *.* FROM " + account;
    const CString keyword = kPrivilegeKeywords[nColumn - kFirstPrivilegeColumn];
    return nImage == kToGrant ? "GRANT " + keyword + " ON *.* TO " + account
                              : "REVOKE " + keyword + " ON *.* FROM " + account;
}

// ---- Set-up ------------------------------------------------------------------------------------

void AMySqlUsermanagerView::OnInitialUpdate()
{
    CReportView::OnInitialUpdate();
    // Lets the set-up run once only, even if the framework calls this again, and not before the
    // control has been created.
    if (m_bSetUp || !m_bCreated)
        return;
    m_bSetUp = TRUE;
    setUp();
    FillUsers();
}

void AMySqlUsermanagerView::setUp()
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->SetRefreshEnabled(TRUE);
    ATarvikAppServices* pApp = TarvikApp();
    ATreeElement* pNode = pApp ? pApp->GetFormElement() : nullptr;
    // The form's own element has priority; the active node of the work bar is only the fallback.
    if (!pNode && pApp && pApp->GetWorkBarDlg())
        pNode = pApp->GetWorkBarDlg()->GetActiveElement();
    CString server;
    if (pNode)
    {
        m_pConnection = pNode->GetConnection();
        server = pNode->GetConnectionInfo3();
    }
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(AfxLoadText(kTabTitle) + " " +
                             (server.IsEmpty() ? AfxLoadText(kDefaultServer) : server));

    std::vector<CString> captions(kColumnCount);
    std::vector<int> widths(kColumnCount);
    for (int i = 0; i < kColumnCount; ++i)
    {
        // Caption strings must keep consecutive numbers: column 1 loads 797, column 3 loads 799
        // and column 16 loads 812. Column 0 holds only the icon and keeps an empty caption.
        if (i > 0)
            captions[static_cast<size_t>(i)] = AfxLoadText(kFirstCaption + static_cast<UINT>(i) - 1);
        widths[static_cast<size_t>(i)] = i == 0 ? 30 : i < kFirstPrivilegeColumn ? 100 : 80;
    }
    SetUpReport(m_images, kBitmap, captions, widths);
}

// ---- The grid ----------------------------------------------------------------------------------

BOOL AMySqlUsermanagerView::FillUsers()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CReportCtrl& report = GetReportCtrl();
    // Painting stays off while rows are added and is turned on again after the read whether it
    // succeeded or not, so the grid is repainted once.
    report.SetRedraw(FALSE);
    int nRow = 0;
    CString error;
    const BOOL bRead = ATreeElement::ReadInDatabase(
                           CString(), m_pConnection, BuildUsersSelect(), 2 + kPrivilegeCount,
                           AStatementRunner::TakeEscapeKey,
                           [&](const std::vector<CString>& row)
                           {
                               REPORTITEM item;
                               item.mask = RIF_IMAGE | RIF_DATA;
                               // Each account goes in at index 0, and the calls below fill that
                               // same index, so the row just inserted must stay on top until its
                               // cells are set. lParam keeps the order of reading.
                               item.iItem = 0;
                               item.iSubItem = 0;
                               item.iImage = kUserImage;
                               item.lParam = nRow;
                               if (report.InsertItem(&item) < 0)
                                   return false;
                               item.iItem = 0;
                               item.mask = RIF_TEXT | RIF_DATA;
                               for (int i : {1, 2})
                               {
                                   item.iSubItem = i;
                                   // Swaps the two fields: column 1 shows User from row[1], column
                                   // 2 shows Host from row[0]. SaveChanges and OnDeleteEntries
                                   // rebuild the account from these two cells.
                                   item.pszText = const_cast<LPTSTR>(row[i == 1 ? 1 : 0].GetString());
                                   report.SetItem(&item);
                               }
                               item.mask = RIF_IMAGE | RIF_DATA;
                               item.pszText = nullptr;
                               for (int i = kFirstPrivilegeColumn; i < kColumnCount; ++i)
                               {
                                   item.iSubItem = i;
                                   // The icon column has no field, so column i reads field i - 1:
                                   // column 3 takes row[2], Select_priv. Only an exact "Y" counts
                                   // as granted.
                                   item.iImage =
                                       row[static_cast<size_t>(i - 1)] == "Y" ? kGranted : kNotGranted;
                                   report.SetItem(&item);
                               }
                               ++nRow;
                               return true;
                           },
                           error) == ATreeElement::kReadDone;
    report.SetRedraw(TRUE);
    report.Invalidate();
    util.SetCursor(IDC_ARROW);
    // A read can fail without an error text; the grid then keeps the rows read so far and no
    // message appears.
    if (!bRead && !error.IsEmpty())
        util.ShowError(error);
    return bRead;
}

void AMySqlUsermanagerView::setCellImage(int iItem, int iColumn, int nImage)
{
    REPORTITEM item;
    item.mask = RIF_IMAGE;
    item.iItem = iItem;
    item.iSubItem = iColumn;
    item.iImage = nImage;
    GetReportCtrl().SetItem(&item);
}

void AMySqlUsermanagerView::setModified(BOOL bModified)
{
    // The document's flag decides whether closing asks, the view's flag whether OnRefresh asks and
    // SaveChanges sends, so both are written together.
    m_bModified = bModified;
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag(bModified);
}

int AMySqlUsermanagerView::CountChanges()
{
    CReportCtrl& report = GetReportCtrl();
    // Uses the same column limit as the loop in SaveChanges, so that the count fits as the end of
    // the progress range.
    const int nShown = std::min(report.GetShownColumnCount(), kColumnCount);
    int nCount = 0;
    for (int iItem = 0; iItem < report.GetItemCount(); ++iItem)
        for (int iColumn = 0; iColumn < nShown; ++iColumn)
        {
            const int nImage = GetCellImage(iItem, iColumn);
            if (nImage == kToGrant || nImage == kToRevoke)
                ++nCount;
        }
    return nCount;
}

void AMySqlUsermanagerView::FlipCell(int iItem, int iColumn)
{
    // Refuses a click outside the rows as well as the icon, user and host columns.
    if (iItem < 0 || iColumn < kFirstPrivilegeColumn)
        return;
    const int nImage = GetCellImage(iItem, iColumn);
    // No menu command is behind a double click; 0 takes FlipImage's default branch, the toggle.
    const int nFlipped = FlipImage(nImage, 0);
    if (nFlipped == nImage)
        return;
    setCellImage(iItem, iColumn, nFlipped);
    setModified(TRUE);
    GetReportCtrl().RedrawItems(iItem);
}

BOOL AMySqlUsermanagerView::SaveChanges()
{
    const int nChanges = CountChanges();
    // Both tests are needed: the flag alone does not prove that a cell is marked, and a progress
    // range of 0 would make no sense.
    if (!m_bModified || nChanges == 0)
    {
        showOutputText(AfxLoadText(kNothingToSave));
        setModified(FALSE);
        return TRUE;
    }
    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr;
    // Progress already running belongs to someone else, so it is neither restarted nor ended here.
    const BOOL bProgress = pStatus && !pStatus->IsProgressActive();
    if (bProgress)
        pStatus->BeginProgress(0, nChanges);
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CReportCtrl& report = GetReportCtrl();
    const int nShown = std::min(report.GetShownColumnCount(), kColumnCount);
    BOOL bAllDone = TRUE;
    int nDone = 0;
    for (int iItem = 0; iItem < report.GetItemCount(); ++iItem)
        for (int iColumn = 0; iColumn < nShown; ++iColumn)
        {
            // One statement per marked cell: an account with two marks gets two statements, each
            // succeeding or failing by itself.
            const CString statement = ChangeStatement(iColumn, GetCellImage(iItem, iColumn),
                                                      GetCellText(iItem, 1), GetCellText(iItem, 2));
            if (statement.IsEmpty())
                continue;
            if (bProgress)
                pStatus->SetProgressPos(++nDone);
            CString error;
            if (!ATreeMySqlElement::ExecuteHeld(m_pConnection, statement, error))
            {
                // A refusal is reported and remembered, but the loop goes on with the remaining
                // cells. One refusal is enough to hold back the "saved" text and make the result
                // FALSE.
                bAllDone = FALSE;
                if (!error.IsEmpty())
                    showOutput(error);
            }
        }
    if (bAllDone)
        showOutputText(AfxLoadText(kSaved));
    if (bProgress)
        pStatus->EndProgress();
    // What the server holds now, refused changes included.
    setModified(FALSE);
    reload();
    util.SetCursor(IDC_ARROW);
    return bAllDone;
}

void AMySqlUsermanagerView::reload()
{
    // FillUsers only adds rows, so without emptying the grid first every account would appear
    // twice.
    GetReportCtrl().DeleteAllItems();
    FillUsers();
    Invalidate();
}

// ---- Commands ----------------------------------------------------------------------------------

void AMySqlUsermanagerView::OnRefresh()
{
    // Asks only when marks would be lost; an unmodified grid is read again at once.
    if (m_bModified && AUtil().AskQuestionById(kRefreshQuestion) != IDYES)
        return;
    setModified(FALSE);
    reload();
}

void AMySqlUsermanagerView::wholeRows(UINT nCommand, UINT nQuestion)
{
    if (AUtil().AskQuestionById(nQuestion) != IDYES)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CReportCtrl& report = GetReportCtrl();
    const int nShown = std::min(report.GetShownColumnCount(), kColumnCount);
    // Changes images only and sends nothing; the marks wait for a save. With no row selected the
    // loop body never runs.
    for (int iItem = report.GetFirstSelectedItem(); iItem >= 0; iItem = report.GetNextSelectedItem(iItem))
    {
        for (int iColumn = 0; iColumn < nShown; ++iColumn)
        {
            const int nImage = GetCellImage(iItem, iColumn);
            const int nFlipped = FlipImage(nImage, nCommand);
            // Skipping unchanged cells keeps the modified flag off when a command has no effect,
            // such as Revoke all on a row without privileges.
            if (nFlipped == nImage)
                continue;
            setCellImage(iItem, iColumn, nFlipped);
            setModified(TRUE);
        }
        report.RedrawItems(iItem);
    }
    util.SetCursor(IDC_ARROW);
}

void AMySqlUsermanagerView::OnRevokeAll()
{
    wholeRows(kRevokeAll, kRevokeAllQuestion);
}

void AMySqlUsermanagerView::OnGrantAll()
{
    wholeRows(kGrantAll, kGrantAllQuestion);
}

void AMySqlUsermanagerView::OnToggleAll()
{
    wholeRows(kToggleAll, kToggleAllQuestion);
}

void AMySqlUsermanagerView::OnDeleteEntries()
{
    if (AUtil().AskQuestionById(kDeleteQuestion) != IDYES)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CReportCtrl& report = GetReportCtrl();
    for (int iItem = report.GetFirstSelectedItem(); iItem >= 0; iItem = report.GetNextSelectedItem(iItem))
    {
        // Names the account by user and host together, so the same user's rows for other hosts are
        // not touched.
        const CString statement = "DROP USER " + AMySqlConnection::QuoteValue(GetCellText(iItem, 1)) + "@" +
                                  AMySqlConnection::QuoteValue(GetCellText(iItem, 2));
        CString error;
        if (!ATreeMySqlElement::ExecuteHeld(m_pConnection, statement, error))
        {
            if (!error.IsEmpty())
                showOutput(error);
            util.SetCursor(IDC_ARROW);
            return;
        }
    }
    showOutputText(AfxLoadText(kDeleted));
    setModified(FALSE);
    reload();
    util.SetCursor(IDC_ARROW);
}

void AMySqlUsermanagerView::OnSaveObject()
{
    SaveChanges();
}

void AMySqlUsermanagerView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// ---- Messages ----------------------------------------------------------------------------------

void AMySqlUsermanagerView::OnContextMenu(CWnd*, CPoint point)
{
    CReportCtrl& report = GetReportCtrl();
    const int iFirst = report.GetFirstSelectedItem();
    // A second selected row is enough to choose the plural wording; the command itself is the same
    // and works on the whole selection.
    const BOOL bSeveral = iFirst >= 0 && report.GetNextSelectedItem(iFirst) >= 0;
    AMenu menu;
    menu.AppendCommand(kRevokeAll);
    menu.AppendCommand(kGrantAll);
    menu.AppendCommand(kToggleAll);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(kDeleteEntries, bSeveral ? kDeleteSelected : kDeleteActive);
    // This view is the menu's owner, so the chosen command reaches its message map.
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

BOOL AMySqlUsermanagerView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Every notification begins with an NMHDR, but the larger NMREPORTVIEW may be read only once
    // the code shows a double click.
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->code == RCN_ITEMDBLCLICK)
    {
        const auto* pView = reinterpret_cast<const NMREPORTVIEW*>(lParam);
        FlipCell(pView->iItem, pView->iSubItem);
    }
    return CReportView::OnNotify(wParam, lParam, pResult);
}

BOOL AMySqlUsermanagerView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Runs before the command is dispatched, whichever command it is.
    if (AMainFrameServices* pMain = mainFrame())
        pMain->SetRefreshEnabled(TRUE);
    return CReportView::OnCommand(wParam, lParam);
}

void AMySqlUsermanagerView::OnSetFocus(CWnd* pOldWnd)
{
    CReportView::OnSetFocus(pOldWnd);
    // Getting the focus back enables Refresh again, in case it was switched off while another
    // window was active.
    if (AMainFrameServices* pMain = mainFrame())
        pMain->SetRefreshEnabled(TRUE);
}
