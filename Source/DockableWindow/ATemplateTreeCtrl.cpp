// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the template tree's loading, paths, context menu, commands and script runs (see
// ATemplateTreeCtrl.h; the key bindings are in ATemplateKeys.cpp).
#include "DockableWindow/ATemplateTreeCtrl.h"

#include "Adaptor/CBasicEditWnd.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AAdaptorScriptInfoDlg.h"
#include "Registry/APreferenceStore.h"
#include "DBUtilities/AWorkerThreads.h"
#include "DockableWindow/CUIThreadReadTemplates.h"
#include "TrayBalloon/TBalloon.h"

#include "basic/BasicApi.h"

#include "ui/CDC.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNAMIC(ATemplateTreeCtrl, ATreeCtrl)

BEGIN_MESSAGE_MAP(ATemplateTreeCtrl, ATreeCtrl)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_WM_CHILDACTIVATE()
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClkTree)
ON_COMMAND(ATemplateTreeCtrl::kRefreshCommand, OnRefresh)
ON_COMMAND_RANGE(ATemplateTreeCtrl::kOracleCommand, ATemplateTreeCtrl::kMSSQLCommand, OnSwitchKind)
ON_COMMAND_RANGE(ATemplateTreeCtrl::kDB2Command, ATemplateTreeCtrl::kDB2Command, OnSwitchKind)
ON_COMMAND(ATemplateTreeCtrl::kExecuteCommand, OnExecute)
ON_COMMAND(ATemplateTreeCtrl::kEditCommand, OnEdit)
ON_COMMAND(ATemplateTreeCtrl::kDefineKeyCommand, OnDefineKey)
ON_COMMAND(ATemplateTreeCtrl::kDeleteKeyCommand, OnDeleteKey)
ON_COMMAND(ATemplateTreeCtrl::kWhatsThisCommand, OnWhatsThis)
ON_MESSAGE(ATemplateTreeCtrl::kReaderClear, OnReaderClear)
ON_MESSAGE(ATemplateTreeCtrl::kReaderInsert, OnReaderInsert)
ON_MESSAGE(ATemplateTreeCtrl::kReaderDone, OnReaderDone)
END_MESSAGE_MAP()

namespace
{
struct KindFolders
{
    CString APreferenceSettings::*pPrivate;
    CString APreferenceSettings::*pTeam;
};

// Kinds 1 to 7. DB2 (7) has folders and a command but no entry in the menu; the reader lists the
// templates of kinds 1 to 6 only.
const KindFolders kKinds[] = {
    {&APreferenceSettings::m_sOraclePrivateTemplates, &APreferenceSettings::m_sOracleTeamTemplates},
    {&APreferenceSettings::m_sMySQLPrivateTemplates, &APreferenceSettings::m_sMySQLTeamTemplates},
    {&APreferenceSettings::m_sVelocisPrivateTemplates, &APreferenceSettings::m_sVelocisTeamTemplates},
    {&APreferenceSettings::m_sInterbasePrivateTemplates, &APreferenceSettings::m_sInterbaseTeamTemplates},
    {&APreferenceSettings::m_sPostgreSQLPrivateTemplates, &APreferenceSettings::m_sPostgreSQLTeamTemplates},
    {&APreferenceSettings::m_sMSSQLPrivateTemplates, &APreferenceSettings::m_sMSSQLTeamTemplates},
    {&APreferenceSettings::m_sDB2PrivateTemplates, &APreferenceSettings::m_sDB2TeamTemplates},
};

// The preference StartupDatabase as a kind, compared exactly.
int KindOfStartupDatabase(const CString& name)
{
    const struct
    {
        const char* pszName;
        int nKind;
    } names[] = {{"Oracle", 1},     {"MySql", 2},       {"Interbase", 4}, {"Birdstep(Velocis)", 3},
                 {"PostgreSQL", 5}, {"MSSQLServer", 6}, {"DB2", 7}};
    for (const auto& entry : names)
    {
        if (name == entry.pszName)
            return entry.nKind;
    }
    return -1;
}

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

ATemplateTreeCtrl::ATemplateTreeCtrl() = default;

ATemplateTreeCtrl::~ATemplateTreeCtrl()
{
    CloseRunningNotice();
}

void ATemplateTreeCtrl::OnDestroy()
{
    // A reader still listing a folder sees its next change refused and ends; it is waited for
    // while the window still answers it.
    m_bLoading = FALSE;
    AWorkerThreads::StopAll(this);
    ATreeCtrl::OnDestroy();
}

// ---- Painting -----------------------------------------------------------------------------------

BOOL ATemplateTreeCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void ATemplateTreeCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return;
    CMemDC memDC(&dc, &rect);
    memDC.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memDC.GetSafeHdc()), 0);
}

void ATemplateTreeCtrl::OnChildActivate()
{
    ATreeCtrl::OnChildActivate();
    // The page sits in the tab control inside the work bar dialog.
    CWnd* pPage = GetParent();
    CWnd* pTab = pPage ? pPage->GetParent() : nullptr;
    CWnd* pWorkBar = pTab ? pTab->GetParent() : nullptr;
    if (pWorkBar && pWorkBar->GetSafeHwnd())
    {
        CRect rect;
        pWorkBar->GetClientRect(&rect);
        pWorkBar->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
    }
}

// ---- Loading ------------------------------------------------------------------------------------

void ATemplateTreeCtrl::LoadTemplates(BOOL bUsePreference, int nKind, CWnd* pShow)
{
    m_nServerKind = -1;
    if (bUsePreference)
    {
        ATarvikAppServices* pApp = TarvikApp();
        APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
        if (pStore)
            m_nServerKind = KindOfStartupDatabase(pStore->GetSettings().m_sStartupDatabase);
    }
    else if (nKind != -1)
        m_nServerKind = nKind;
    if (!GetSafeHwnd())
        return;
    // A reader still filling the tree sees its next change refused and stops.
    ++m_nLoad;
    m_bLoading = TRUE;
    auto* pReader = new CUIThreadReadTemplates;
    pReader->Prepare(this, m_nServerKind, pShow);
    // Listed with the program's workers: the tree's end (or the program's) stops and waits for it.
    // Asked to stop, it sees its next change refused; the tree lists no reader beyond its window.
    if (!AWorkerThreads::Start(pReader, this, [this] { ++m_nLoad; }))
    {
        delete pReader;
        m_bLoading = FALSE;
    }
}

LRESULT ATemplateTreeCtrl::OnReaderClear(WPARAM wParam, LPARAM)
{
    if (static_cast<int>(wParam) != m_nLoad)
        return 0;
    DeleteAllItems();
    return 1;
}

LRESULT ATemplateTreeCtrl::OnReaderInsert(WPARAM wParam, LPARAM lParam)
{
    const auto* pItem = reinterpret_cast<const ReaderItem*>(lParam);
    if (static_cast<int>(wParam) != m_nLoad || pItem == nullptr)
        return 0;
    return reinterpret_cast<LRESULT>(
        InsertItem(pItem->pszLabel, pItem->nImage, pItem->nImage, pItem->hParent, TVI_LAST));
}

LRESULT ATemplateTreeCtrl::OnReaderDone(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) != m_nLoad)
        return 0;
    ExpandAll();
    if (HWND hShow = reinterpret_cast<HWND>(lParam); hShow && ::IsWindow(hShow))
    {
        ::ShowWindow(hShow, SW_SHOW);
        ::InvalidateRect(hShow, nullptr, TRUE);
        ::UpdateWindow(hShow);
    }
    m_bLoading = FALSE;
    return 1;
}

// ---- Folders and paths --------------------------------------------------------------------------

CString ATemplateTreeCtrl::GetTemplateFolder(BOOL bPrivate, int nKind)
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (pStore == nullptr || nKind < 1 || nKind > static_cast<int>(std::size(kKinds)))
        return CString();
    const KindFolders& kind = kKinds[nKind - 1];
    CString folder = pStore->GetSettings().*(bPrivate ? kind.pPrivate : kind.pTeam);
    folder.Trim();
    if (folder.IsEmpty())
        return folder;
    if (folder[0] != '/')
    {
        CString base = pApp->GetTemplatePath();
        base.Trim();
        if (base.IsEmpty())
            return CString();
        if (base.Right(1) != "/")
            base += "/";
        folder = base + folder;
    }
    // Paths below the folder are made by appending to it.
    if (folder.Right(1) != "/")
        folder += "/";
    return folder;
}

BOOL ATemplateTreeCtrl::IsScriptItem(HTREEITEM hItem)
{
    int nImage = -1;
    int nSelected = -1;
    if (hItem == nullptr || !GetItemImage(hItem, nImage, nSelected))
        return FALSE;
    return nImage == kPrivateScriptImage || nImage == kTeamScriptImage;
}

void ATemplateTreeCtrl::GetItemScriptPath(HTREEITEM hItem, CString& path, CString& name)
{
    int nImage = -1;
    int nSelected = -1;
    GetItemImage(hItem, nImage, nSelected);
    CString folders;
    for (HTREEITEM hParent = GetParentItem(hItem); hParent && GetParentItem(hParent);
         hParent = GetParentItem(hParent))
    {
        folders = folders.IsEmpty() ? GetItemText(hParent) : GetItemText(hParent) + "/" + folders;
    }
    path = GetTemplateFolder(nImage == kPrivateScriptImage, m_nServerKind) + folders;
    if (path.Right(1) != "/")
        path += "/";
    name = GetItemText(hItem);
    const int nDash = name.Find(" -");
    if (nDash >= 0)
        name = name.Left(nDash);
    name.TrimRight();
    path += name + ".bas";
}

BOOL ATemplateTreeCtrl::GetScriptPath(CString& path, CString& name)
{
    const HTREEITEM hItem = GetSelectedItem();
    if (hItem == nullptr)
        return FALSE;
    GetItemScriptPath(hItem, path, name);
    return TRUE;
}

// ---- Menu and commands --------------------------------------------------------------------------

void ATemplateTreeCtrl::TrackContextMenu()
{
    CMenu* pMenu = GetContextMenu();
    if (pMenu == nullptr)
        return;
    CString text;
    pMenu->AppendMenu(MF_SEPARATOR);
    text.LoadString(1414);
    pMenu->AppendMenu(MF_STRING, kRefreshCommand, text);
    CMenu switchMenu;
    switchMenu.CreatePopupMenu();
    const struct
    {
        UINT nCommand;
        UINT nString;
    } kinds[] = {{kOracleCommand, 1339},   {kMySQLCommand, 1340},      {kInterbaseCommand, 1341},
                 {kBirdstepCommand, 1342}, {kPostgreSQLCommand, 1343}, {kMSSQLCommand, 1344}};
    for (const auto& kind : kinds)
    {
        text.LoadString(kind.nString);
        switchMenu.AppendMenu(MF_STRING, kind.nCommand, text);
    }
    text.LoadString(1345);
    pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(switchMenu.Detach()), text);
    const HTREEITEM hItem = GetSelectedItem();
    if (IsScriptItem(hItem))
    {
        pMenu->AppendMenu(MF_SEPARATOR);
        const struct
        {
            UINT nCommand;
            UINT nString;
        } items[] = {{kExecuteCommand, 1386},
                     {kEditCommand, 1407},
                     {kDefineKeyCommand, 1409},
                     {kDeleteKeyCommand, 1413},
                     {kWhatsThisCommand, 889}};
        const BOOL bBound = GetItemText(hItem).Find(" - ") >= 0;
        for (const auto& item : items)
        {
            text.LoadString(item.nString);
            const UINT nFlags =
                item.nCommand == kDeleteKeyCommand && !bBound ? MF_STRING | MF_GRAYED : MF_STRING;
            pMenu->AppendMenu(nFlags, item.nCommand, text);
        }
    }
    ATreeCtrl::TrackContextMenu();
}

void ATemplateTreeCtrl::OnRefresh()
{
    LoadTemplates(FALSE, m_nServerKind, nullptr);
}

void ATemplateTreeCtrl::OnSwitchKind(UINT nID)
{
    switch (nID)
    {
    case kOracleCommand:
        LoadTemplates(FALSE, 1, nullptr);
        break;
    case kMySQLCommand:
        LoadTemplates(FALSE, 2, nullptr);
        break;
    case kInterbaseCommand:
        LoadTemplates(FALSE, 4, nullptr);
        break;
    case kBirdstepCommand:
        LoadTemplates(FALSE, 3, nullptr);
        break;
    case kPostgreSQLCommand:
        LoadTemplates(FALSE, 5, nullptr);
        break;
    case kMSSQLCommand:
        LoadTemplates(FALSE, 6, nullptr);
        break;
    case kDB2Command:
        LoadTemplates(FALSE, 7, nullptr);
        break;
    default:
        break;
    }
}

void ATemplateTreeCtrl::OnDblClkTree(NMHDR*, LRESULT* pResult)
{
    OnExecute();
    // The tree's own handling (expand or collapse) follows.
    *pResult = 0;
}

void ATemplateTreeCtrl::OnExecute()
{
    const HTREEITEM hItem = GetSelectedItem();
    if (!IsScriptItem(hItem))
        return;
    CString path;
    CString name;
    GetItemScriptPath(hItem, path, name);
    RunTemplate(path, TRUE);
}

void ATemplateTreeCtrl::OnEdit()
{
    const HTREEITEM hItem = GetSelectedItem();
    ATarvikAppServices* pApp = TarvikApp();
    CBasicEditWnd* pEditor = pApp ? pApp->GetScriptEditWnd() : nullptr;
    if (!IsScriptItem(hItem) || pEditor == nullptr)
        return;
    CString path;
    CString name;
    GetItemScriptPath(hItem, path, name);
    pEditor->SetPendingScript(path);
    pEditor->ShowWorkbench();
}

void ATemplateTreeCtrl::OnWhatsThis()
{
    const HTREEITEM hItem = GetSelectedItem();
    if (!IsScriptItem(hItem))
        return;
    CString path;
    CString name;
    GetItemScriptPath(hItem, path, name);
    // A new window each time, without owner, so several scripts can be read side by side.
    auto* pDialog = new AAdaptorScriptInfoDlg(nullptr);
    pDialog->SetFilePath(path);
    pDialog->SetTitle(name);
    if (!pDialog->Create())
    {
        delete pDialog;
        return;
    }
    pDialog->ShowWindow(SW_SHOW);
    m_hInfoDialog = pDialog->GetSafeHwnd();
}

CWnd* ATemplateTreeCtrl::GetInfoDialog() const
{
    return m_hInfoDialog && ::IsWindow(m_hInfoDialog) ? CWnd::FromHandlePermanent(m_hInfoDialog) : nullptr;
}

// ---- Running ------------------------------------------------------------------------------------

BOOL ATemplateTreeCtrl::RunTemplate(const CString& path, BOOL bShowNotice)
{
    m_bShowNotice = bShowNotice;
    if (!AUtil().LoadAdaptorScript(path))
        return FALSE;
    if (AMainFrameServices* pFrame = MainFrame())
    {
        pFrame->SetAdaptorScriptRunning(TRUE);
        pFrame->SetRunningScriptName(path);
    }
    if (bShowNotice)
    {
        CloseRunningNotice();
        m_pRunningNotice = new TBalloon(100, 50);
        m_pRunningNotice->SetText("Adaptorscript ... is running !");
        m_pRunningNotice->SetLifeTime(0);
        m_pRunningNotice->Show();
    }
    // A run the engine could not start never reports its end: it is over at once.
    if (!BasicRun(1, -1))
    {
        if (AMainFrameServices* pFrame = MainFrame())
            pFrame->SetAdaptorScriptRunning(FALSE);
        CloseRunningNotice();
    }
    return TRUE;
}

void ATemplateTreeCtrl::CloseRunningNotice()
{
    delete m_pRunningNotice;
    m_pRunningNotice = nullptr;
}
