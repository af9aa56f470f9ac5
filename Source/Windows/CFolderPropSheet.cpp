// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CFolderPropSheet, the connection-folder sheet: the profile captions of each
// server kind, the lists with the kinds' icons, choosing, deleting and selecting profiles.
#include "Windows/CFolderPropSheet.h"

#include "AMenu/AMenu.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Registry/APreferenceStore.h"

#include "core/AfxRes.h"
#include "ui/CImageList.h"
#include "ui/CListCtrl.h"
#include "ui/CResourceManager.h"
#include "ui/CTabCtrl.h"
#include "ui/WinListView.h"

#include <memory>

// Shows saved connection profiles in a tabbed sheet where one number has three uses: the page
// index is also the store's kind number and the index of the kind's icon. OnInitDialog visits the
// pages and turns each profile into a caption, so a list row index is also the profile's index in
// the store. Later actions rely on that match: ChooseSelection hands page and row to the main
// frame, and OnDeleteProfiles removes a row and its profile together. PreTranslateMessage turns
// mouse and key input into these actions before the controls see it.
IMPLEMENT_DYNAMIC(CFolderPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CFolderPropSheet, CPropertySheet)
ON_WM_CONTEXTMENU()
ON_COMMAND(CFolderPropSheet::kIdDelete, OnDeleteProfiles)
ON_COMMAND(CFolderPropSheet::kIdSelectAll, OnSelectAllProfiles)
END_MESSAGE_MAP()

const UINT CFolderPropSheet::kPageTemplates[kPageCount] = {8604,  8603,  249,   8616,  8705, 30000,
                                                           30021, 30044, 30054, 30055, 30059};
// Entry n belongs to page n, as in kPageTemplates and in the switch of BuildCaption. A page that
// is added or moved needs the same change in all three places.
const UINT CFolderPropSheet::kPageIcons[kPageCount] = {248,  247,  246,  832,  951, 980,
                                                       5254, 5335, 5358, 5359, 5411};

namespace
{
// The image list every sheet shares: image n is the icon of page n. Made by the first sheet that
// needs it and deleted when a sheet goes.
std::unique_ptr<CImageList> g_pImages;

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

// Null without an application object or store. OnInitDialog then leaves the lists empty but still
// sets up the sheet.
APreferenceStore* Store()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetPreferenceStore() : nullptr;
}

CString Field(const CString* pField)
{
    return pField ? *pField : CString();
}

// Strips spaces only, at both ends, so a field of blanks becomes empty and Or can then replace it.
CString Trimmed(const CString* pField)
{
    CString text = Field(pField);
    text.Trim(' ');
    return text;
}

// A field of blanks counts as filled unless it went through Trimmed first. The result is a
// temporary that lives to the end of the full expression, so GetString on it is valid inside a
// Format call but must not be kept.
CString Or(const CString& text, LPCTSTR lpszEmpty)
{
    return text.IsEmpty() ? CString(lpszEmpty) : text;
}

// "%s - %s@%s" with ":port" when there is a port: the SAND profiles.
CString SandCaption(const CString& connect, const CString& user, const CString& server, const CString& port)
{
    // With connect and user empty, server host1 and port 5000, the caption is "(default) -
    // DefaultUser@host1:5000"; with an empty port it ends at host1, without a colon.
    CString caption;
    caption.Format("%s - %s@%s", Or(connect, "(default)").GetString(), Or(user, "DefaultUser").GetString(),
                   server.GetString());
    if (!port.IsEmpty())
        caption += ":" + port;
    return caption;
}
} // namespace

CFolderPropSheet::CFolderPropSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CFolderPropSheet::~CFolderPropSheet()
{
    g_pImages.reset();
}

// Each kind has its own form and its own texts for empty fields. A null field counts as empty, and
// a page outside 0 to 10 gives an empty caption.
CString CFolderPropSheet::BuildCaption(APreferenceStore& store, int nPage, int nRow)
{
    CString caption;
    switch (nPage)
    {
    case 0:
    {
        // Only the connect string is lowered: " ORCL " with user scott and connect-as Normal gives
        // "orcl - scott/Normal".
        CString connect = Or(Trimmed(store.GetOracleConnectString(nRow)), "(default)");
        connect.MakeLower();
        caption.Format("%s - %s/%s", connect.GetString(), Field(store.GetOracleUser(nRow)).GetString(),
                       Field(store.GetOracleConnectAs(nRow)).GetString());
        break;
    }
    case 1:
    {
        CString database = Field(store.GetMySqlConnectString(nRow));
        // An empty name gets no parentheses, so no "()" is left behind. An empty host, port 3306,
        // database Shop and user root give "(localhost):3306(shop) - root".
        if (!database.IsEmpty())
        {
            database = "(" + database + ")";
            database.MakeLower();
        }
        caption.Format("%s:%s%s - %s", Or(Trimmed(store.GetMySqlHost(nRow)), "(localhost)").GetString(),
                       Field(store.GetMySqlPort(nRow)).GetString(), database.GetString(),
                       Or(Field(store.GetMySqlUser(nRow)), "(DefaultUser)").GetString());
        break;
    }
    case 2:
        caption.Format("%s:%s - %s",
                       Or(Trimmed(store.GetInterbaseServername(nRow)), "(localhost)").GetString(),
                       Field(store.GetInterbaseDatabase(nRow)).GetString(),
                       Or(Field(store.GetInterbaseUser(nRow)), "(DefaultUser)").GetString());
        break;
    case 3:
    {
        const CString server = Field(store.GetVelocisServer(nRow));
        const CString user = Field(store.GetVelocisUser(nRow));
        caption.Format("%s - %s", server.GetString(), user.GetString());
        caption.Trim(' ');
        // With both fields empty the trimmed caption is just "-", so it is replaced. With only
        // user bob it stays "- bob".
        if (server.IsEmpty() && user.IsEmpty())
            caption = "(default)";
        break;
    }
    case 4:
    {
        const CString host = Field(store.GetPostgreSQLHost(nRow));
        const CString user = Field(store.GetPostgreSQLUser(nRow));
        caption.Format("%s:%s(%s) - %s", host.GetString(), Field(store.GetPostgreSQLPort(nRow)).GetString(),
                       Field(store.GetPostgreSQLDatabase(nRow)).GetString(), user.GetString());
        caption.Trim(' ');
        // Port and database do not count here: a profile that has only those still shows
        // "(default)".
        if (host.IsEmpty() && user.IsEmpty())
            caption = "(default)";
        break;
    }
    case 5:
        caption.Format("%s:%s - %s", Field(store.GetMSSQLServer(nRow)).GetString(),
                       Or(Field(store.GetMSSQLUser(nRow)), "(default)").GetString(),
                       Field(store.GetMSSQLAuthentification(nRow)).GetString());
        caption.Trim(' ');
        break;
    case 6:
    {
        CString database = Field(store.GetDB2Database(nRow));
        if (!database.IsEmpty())
            database = "(" + database + ")";
        caption.Format("%s:%s - %s", Or(Trimmed(store.GetDB2Server(nRow)), "(localhost)").GetString(),
                       database.GetString(), Or(Field(store.GetDB2User(nRow)), "(DefaultUser)").GetString());
        break;
    }
    case 7:
        caption.Format("%s - %s", Field(store.GetIngresDatabase(nRow)).GetString(),
                       Or(Field(store.GetIngresUser(nRow)), "DefaultUser").GetString());
        break;
    case 8:
        caption = SandCaption(Field(store.GetAnalyticConnectString(nRow)), Field(store.GetAnalyticUser(nRow)),
                              Field(store.GetAnalyticServer(nRow)), Field(store.GetAnalyticPort(nRow)));
        break;
    case 9:
        caption = SandCaption(Field(store.GetArchiverConnectString(nRow)), Field(store.GetArchiverUser(nRow)),
                              Field(store.GetArchiverServer(nRow)), Field(store.GetArchiverPort(nRow)));
        break;
    case 10:
    {
        caption.Format("%s@%s", Or(Field(store.GetNORQUser(nRow)), "DefaultUser").GetString(),
                       Field(store.GetNORQServer(nRow)).GetString());
        const CString port = Field(store.GetNORQPort(nRow));
        if (!port.IsEmpty())
            caption += ":" + port;
        break;
    }
    default:
        break;
    }
    return caption;
}

CListCtrl* CFolderPropSheet::GetActiveList() const
{
    CPropertyPage* pPage = GetActivePage();
    // A page that has not been created has no window, and so no list to look up.
    if (pPage == nullptr || pPage->GetSafeHwnd() == nullptr)
        return nullptr;
    return static_cast<CListCtrl*>(pPage->GetDlgItem(kListId));
}

BOOL CFolderPropSheet::OnInitDialog()
{
    const BOOL bResult = CPropertySheet::OnInitDialog();
    if (CTabCtrl* pTab = GetTabControl(); pTab && pTab->GetSafeHwnd() && !m_TabCtrl.GetSafeHwnd())
        m_TabCtrl.SubclassWindow(pTab->GetSafeHwnd());

    if (!g_pImages)
    {
        g_pImages = std::make_unique<CImageList>();
        g_pImages->Create(32, 32, ILC_COLOR8 | ILC_MASK, kPageCount, 10);
        for (UINT nIcon : kPageIcons)
            g_pImages->Add(AfxLoadIcon(nIcon));
    }
    APreferenceStore* pStore = Store();
    for (int nPage = 0; nPage < GetPageCount() && nPage < kPageCount; ++nPage)
    {
        // Activating a page creates its window, and GetActiveList looks only at the active page;
        // without this step the list of a page not yet visited could not be found.
        SetActivePage(nPage);
        CListCtrl* pList = GetActiveList();
        if (pList == nullptr)
            continue;
        pList->SetImageList(g_pImages.get(), LVSIL_NORMAL);
        if (pStore == nullptr)
            continue;
        // GetLastIndex is an inclusive bound: 2 gives rows 0, 1 and 2, and -1 gives none.
        for (int nRow = 0; nRow <= pStore->GetLastIndex(nPage); ++nRow)
            pList->InsertItem(nRow, BuildCaption(*pStore, nPage, nRow), nPage);
    }
    // The loop leaves the last visited page active, so the start page has to be activated after
    // it.
    SetActivePage(m_nStartPage);
    return bResult;
}

void CFolderPropSheet::ChooseSelection()
{
    AMainFrameServices* pMain = MainFrame();
    CListCtrl* pList = GetActiveList();
    if (pMain == nullptr || pList == nullptr)
        return;
    // The search starts before row 0 and gives the first selected row, or -1 for none; further
    // selected rows are ignored.
    pMain->SetSelectedConnectionProfile(pList->GetNextItem(-1, LVNI_SELECTED));
    pMain->SetSelectedConnectionFolder(GetActiveIndex());
}

// Returning TRUE keeps the message from the list. The double click must be tested before the mouse
// range, because WM_LBUTTONDBLCLK lies inside it. In the range test wParam is compared as a whole,
// so a click or drag with Ctrl or Shift held does not match.
BOOL CFolderPropSheet::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDBLCLK)
    {
        CListCtrl* pList = GetActiveList();
        if (pList && pList->GetNextItem(-1, LVNI_SELECTED) >= 0)
        {
            // The choice is passed on before OK is pressed, while the list can still be read.
            ChooseSelection();
            PressButton(PSBTN_OK);
            return TRUE;
        }
    }
    // A mouse message while the left button is down follows the selection.
    else if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST && pMsg->wParam == MK_LBUTTON)
        ChooseSelection();
    else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE)
    {
        SendMessage(WM_COMMAND, kIdDelete);
        return TRUE;
    }
    else if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 0x41 || pMsg->wParam == 0x61) &&
             (::GetKeyState(VK_CONTROL) & 0x8000))
    {
        SendMessage(WM_COMMAND, kIdSelectAll);
        return TRUE;
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}

void CFolderPropSheet::OnContextMenu(CWnd*, CPoint point)
{
    CListCtrl* pList = GetActiveList();
    const BOOL bSelection = pList && pList->GetNextItem(-1, LVNI_SELECTED) >= 0;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kIdDelete, 434, FALSE, FALSE, !bSelection);
    menu.AppendCommand(kIdSelectAll, 435);
    // The sheet owns the menu, so the chosen id comes back to it as WM_COMMAND and reaches the
    // same handlers as the keys.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

void CFolderPropSheet::OnDeleteProfiles()
{
    CListCtrl* pList = GetActiveList();
    APreferenceStore* pStore = Store();
    if (pList == nullptr || pStore == nullptr)
        return;
    if (AUtilBase().AskQuestionById(1335) != IDYES)
        return;
    const int nKind = GetActiveIndex();
    // From the last row: the rows still to visit keep the indexes of their profiles.
    for (int nRow = pList->GetItemCount() - 1; nRow >= 0; --nRow)
    {
        if (!(pList->GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        // With rows 1 and 3 selected out of 5, row 3 goes first and then row 1; in the other
        // direction, removing 1 would turn 3 into 2. Both removals take the same index, which
        // keeps list and store in step.
        pList->DeleteItem(nRow);
        pStore->RemoveConnectionAt(nKind, nRow);
    }
}

// The mask limits the change to the selected bit, so the other states of a row stay as they are.
void CFolderPropSheet::OnSelectAllProfiles()
{
    if (CListCtrl* pList = GetActiveList())
        for (int nRow = 0; nRow < pList->GetItemCount(); ++nRow)
            pList->SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
}
