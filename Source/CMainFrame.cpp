// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main window, its bars, output services and full-screen mode.
#include "CMainFrame.h"

#include "CHookManagerDlg.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AWorkerThreads.h"
#include "SqlEditor/ASQLHistorie.h"
#include "FindInFiles/FindFilesDlg.h"
#include "CTarvikApp.h"

#include "DockableWindow/ADockingMiniFrame.h"
#include "Base/AProgramVersion.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Registry/APreferenceStore.h"
#include "Ftp/CFtpConnection.h"
#include "Ftp/CFtpSession.h"
#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "core/Diagnostics.h"
#include "ui/CFont.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CView.h"
#include "ui/CToolBarCtrl.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_ENDSESSION()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_COMMAND(CMainFrame::kIdShowOutputBar, OnShowOutputBar)
ON_MESSAGE(1025, OnScriptError)
ON_MESSAGE(1027, OnScriptFinished)
ON_MESSAGE(1081, OnExcelOperation)
ON_MESSAGE(1083, OnTransferLine)
ON_MESSAGE(1084, OnTransferLine)
ON_MESSAGE(1085, OnTransferLine)
ON_COMMAND(CMainFrame::kIdShowWorkBar, OnShowWorkBar)
ON_COMMAND(CMainFrame::kIdShowWatchList, OnShowWatchList)
ON_COMMAND(CMainFrame::kIdShowBreakpoints, OnShowBreakpointList)
ON_COMMAND(CMainFrame::kIdShowCallStack, OnShowCallStack)
ON_COMMAND(CMainFrame::kIdFullScreen, OnFullScreen)
ON_UPDATE_COMMAND_UI(CMainFrame::kIdFullScreen, OnUpdateFullScreen)
ON_COMMAND(ID_VIEW_TOOLBAR, OnToggleToolbar)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateToggleToolbar)
ON_COMMAND(1174, OnRememberActiveView)
ON_COMMAND_RANGE(CMainFrame::kIdFirstRecentFile, CMainFrame::kIdFirstRecentFile + 9, OnRecentFile)
ON_COMMAND_RANGE(CMainFrame::kIdFirstRecentProject, CMainFrame::kIdFirstRecentProject + 9, OnRecentProject)
ON_COMMAND(8795, OnAdaptorKeys)
ON_COMMAND(CMainFrame::kIdFindInFiles, OnFindInFiles)
ON_UPDATE_COMMAND_UI(8795, OnUpdateAdaptorKeys)
ON_COMMAND(8798, OnStopAdaptor)
ON_COMMAND(8774, OnAdaptorScript)
ON_UPDATE_COMMAND_UI(8798, OnUpdateStopAdaptor)
ON_COMMAND(8855, OnToggleTransferManager)
ON_COMMAND(8864, OnCompareFiles)
ON_UPDATE_COMMAND_UI(8855, OnUpdateToggleTransferManager)
ON_COMMAND(CMainFrame::kIdEditHotKeys, OnEditHotKeys)
ON_COMMAND(8741, OnMacroManager)
ON_COMMAND(8743, OnPlayMacro)
ON_COMMAND(8856, OnRecordMacro)
ON_UPDATE_COMMAND_UI(8741, OnUpdateMacroCommand)
ON_UPDATE_COMMAND_UI(8743, OnUpdateMacroCommand)
ON_UPDATE_COMMAND_UI(8856, OnUpdateRecordMacro)
ON_COMMAND(8751, OnSqlHistory)
ON_UPDATE_COMMAND_UI(8751, OnUpdateSqlHistory)
ON_MESSAGE(CMainFrame::kRunOnFrameThread, OnRunOnFrameThread)
// New connections, project folders and files go into the work bar
ON_COMMAND(32787, OnConnectOracle)
ON_COMMAND(32833, OnConnectionFolder)
ON_COMMAND(CMainFrame::kIdOpenSqlEditor, OnOpenSqlEditor)
ON_COMMAND(32913, OnOpenOracleEditor)
ON_COMMAND(32914, OnOpenMySqlEditor)
ON_COMMAND(32915, OnOpenVelocisEditor)
ON_COMMAND(32916, OnOpenInterbaseEditor)
ON_COMMAND(32984, OnOpenPostgreSQLEditor)
ON_COMMAND(32951, OnOpenMSSQLEditor)
ON_COMMAND(33012, OnOpenDB2Editor)
ON_COMMAND(33011, OnOpenIngresEditor)
ON_COMMAND(33013, OnOpenAnalyticEditor)
ON_COMMAND(33014, OnOpenArchiverEditor)
ON_COMMAND(33017, OnOpenNORQEditor)
ON_NOTIFY(TBN_DROPDOWN, AFX_IDW_TOOLBAR, OnToolbarDropDown)
ON_COMMAND(1199, OnOpenIntoBrowser)
ON_COMMAND(1201, OnOpenFileIntoBrowser)
ON_COMMAND(32826, OnConnectMySql)
ON_COMMAND(32898, OnConnectInterbase)
ON_COMMAND(32892, OnConnectVelocis)
ON_COMMAND(32983, OnConnectPostgreSQL)
ON_COMMAND(33007, OnConnectMSSQL)
ON_COMMAND(33008, OnConnectDB2)
ON_COMMAND(33009, OnConnectIngres)
ON_COMMAND(33015, OnConnectAnalytic)
ON_COMMAND(33016, OnConnectArchiver)
ON_COMMAND(33018, OnConnectNORQ)
ON_COMMAND(32789, OnNewProjectFolder)
ON_COMMAND(8720, OnNewProject)
ON_COMMAND(8721, OnSaveProject)
ON_COMMAND(8722, OnMergeProject)
ON_COMMAND(8723, OnOpenProject)
ON_COMMAND(8724, OnSaveProjectAs)
ON_COMMAND(32945, OnDeleteFolder)
ON_COMMAND(1143, OnRemoveClone)
// Commands on the active node or the selected nodes of the work tree
ON_COMMAND(32852, OnDisconnect)
ON_COMMAND(8870, OnTruncateObject)
ON_COMMAND(32937, OnMarkColumnUnused)
ON_COMMAND(32938, OnEnableObject)
ON_COMMAND(32939, OnDisableObject)
ON_COMMAND(8757, OnSetOnline)
ON_COMMAND(8758, OnSetOffline)
ON_COMMAND(32941, OnDropUnusedColumns)
ON_COMMAND(32853, OnEditActiveElement)
ON_COMMAND(32924, OnImageViewer)
ON_UPDATE_COMMAND_UI(32853, OnUpdateEditActiveElement)
ON_UPDATE_COMMAND_UI(8837, OnUpdateEditorOnlyCommand)
ON_UPDATE_COMMAND_UI(8838, OnUpdateEditorOnlyCommand)
ON_COMMAND(32827, OnEditText)
ON_COMMAND(32828, OnCopyText)
ON_COMMAND(32831, OnAddFilesToProject)
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_COMMAND(32829, OnPreferences)
// The object commands on the active node and the DDL extraction
ON_COMMAND(32840, OnExecute)
ON_COMMAND(32843, OnAddObject)
ON_COMMAND(32844, OnAlterObject)
ON_COMMAND(32848, OnRefresh)
ON_COMMAND(1159, OnTryReconnect)
ON_COMMAND(32953, OnUserManager)
ON_COMMAND(32934, OnSessions)
ON_COMMAND(32845, OnDropObject)
ON_COMMAND(32846, OnExtractObjects)
ON_COMMAND(32837, OnBrowser)
ON_COMMAND(32834, OnLockedObjects)
ON_COMMAND(32862, OnOptimizeTable)
ON_COMMAND(32874, OnAnalyzeTable)
ON_COMMAND(32870, OnCheckTableQuick)
ON_COMMAND(32871, OnCheckTableFast)
ON_COMMAND(32872, OnCheckTableChanged)
ON_COMMAND(32873, OnCheckTableExtended)
ON_COMMAND(32875, OnRepairTableQuick)
ON_COMMAND(32876, OnRepairTableExtended)
ON_COMMAND(32854, OnExplainPlan)
ON_COMMAND(32847, OnObjectFinder)
ON_COMMAND(32839, OnDatabaseSize)
ON_COMMAND(32773, OnCheckPlsql)
ON_COMMAND(8718, OnInstanceManager)
ON_COMMAND(8719, OnDatabaseMonitor)
ON_COMMAND(8773, OnDbaToolbox)
ON_COMMAND(32947, OnPlayMedia)
ON_COMMAND(32948, OnStopMedia)
ON_COMMAND(33010, OnShowNodeHelp)
ON_COMMAND(1153, OnShowErrors)
ON_COMMAND(1154, OnLoadSourcecode)
ON_COMMAND(1147, OnPublishObjectToOracle)
ON_COMMAND(32979, OnForum)
ON_COMMAND(32982, OnTutorial)
ON_COMMAND(8823, OnFtpAccess)
ON_COMMAND(1863, OnFtpConnect)
ON_UPDATE_COMMAND_UI(1863, OnUpdateFtpConnect)
ON_COMMAND(1864, OnFtpDisconnect)
ON_UPDATE_COMMAND_UI(1864, OnUpdateFtpConnected)
ON_COMMAND(1865, OnFtpCancel)
ON_UPDATE_COMMAND_UI(1865, OnUpdateFtpCancel)
ON_COMMAND(1866, OnFtpUp)
ON_UPDATE_COMMAND_UI(1866, OnUpdateFtpConnected)
ON_COMMAND(1867, OnFtpGoTo)
ON_UPDATE_COMMAND_UI(1867, OnUpdateFtpConnected)
ON_COMMAND(1868, OnFtpRefresh)
ON_UPDATE_COMMAND_UI(1868, OnUpdateFtpConnected)
ON_COMMAND_RANGE(59408, 59411, OnFtpViewStyle)
ON_UPDATE_COMMAND_UI_RANGE(59408, 59411, OnUpdateFtpViewStyle)
ON_COMMAND_RANGE(59413, 59413, OnFtpSort)
ON_COMMAND_RANGE(1812, 1814, OnFtpSort)
ON_COMMAND(1869, OnFtpDownload)
ON_UPDATE_COMMAND_UI(1869, OnUpdateFtpSelection)
ON_COMMAND(1870, OnFtpUpload)
ON_UPDATE_COMMAND_UI(1870, OnUpdateFtpConnected)
ON_COMMAND(1871, OnFtpDelete)
ON_UPDATE_COMMAND_UI(1871, OnUpdateFtpSelection)
ON_COMMAND(1872, OnFtpProperties)
ON_UPDATE_COMMAND_UI(1872, OnUpdateFtpSelection)
ON_COMMAND(1876, OnFtpNewFolder)
ON_UPDATE_COMMAND_UI(8823, OnUpdateFtpAccess)
ON_COMMAND(32973, OnAlphaBlending)
ON_COMMAND(32920, OnTablespaceChecker)
ON_COMMAND(8808, OnShowGraphicalDependencies)
ON_UPDATE_COMMAND_UI(8808, OnUpdateShowGraphicalDependencies)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
// Help: 57670 the help finder, 57667 the index at the frame's help context.
ON_COMMAND(57670, OnHelpFinder)
ON_COMMAND(57667, OnHelpIndex)
ON_COMMAND(CMainFrame::kIdProfiler, OnProfiler)
ON_UPDATE_COMMAND_UI(CMainFrame::kIdProfiler, OnUpdateProfiler)
ON_COMMAND(CMainFrame::kIdDebugger, OnDebuggerOnOff)
ON_UPDATE_COMMAND_UI(CMainFrame::kIdDebugger, OnUpdateDebugger)
ON_UPDATE_COMMAND_UI_RANGE(32881, 32889, OnUpdateDebuggerStep)
// The batch compile of Oracle objects
ON_COMMAND(CMainFrame::kIdCompile, OnCompile)
ON_COMMAND(CMainFrame::kIdCompileWithDependents, OnCompileWithDependents)
ON_UPDATE_COMMAND_UI(CMainFrame::kIdCompile, OnUpdateCompile)
ON_UPDATE_COMMAND_UI(CMainFrame::kIdCompileWithDependents, OnUpdateCompileWithDependents)
ON_UPDATE_COMMAND_UI(32943, OnUpdateLanguage)
ON_UPDATE_COMMAND_UI(32944, OnUpdateLanguage)
// Database, project and language commands on the active node
ON_COMMAND(32929, OnCreateDatabase)
ON_COMMAND(32930, OnDropDatabase)
ON_COMMAND(32925, OnRemoveFromProject)
ON_COMMAND(32857, OnSaveProject)
ON_COMMAND(57602, OnFileClose)
ON_COMMAND(8874, OnSyntaxFileManagement)
ON_UPDATE_COMMAND_UI(8874, OnUpdateSyntaxFileManagement)
ON_COMMAND(8822, OnProperties)
ON_COMMAND(32944, OnLanguageEnglish)
ON_COMMAND(32943, OnLanguageGerman)
// The syntax selection commands follow their source types (ahead of the flag range below).
ON_UPDATE_COMMAND_UI(8776, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8777, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8778, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8779, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(32878, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8780, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8781, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8782, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(32880, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8793, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8783, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8784, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8785, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8786, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8787, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8788, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8789, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8790, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8791, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8792, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(32893, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(32894, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8732, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(8733, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(32928, OnUpdateSyntaxCommand)
ON_UPDATE_COMMAND_UI(32935, OnUpdateSyntaxCommand)
// Last, so that the update handlers above and any entry for a single command come first.
ON_UPDATE_COMMAND_UI_RANGE(8718, 33018, OnUpdateCommandFlag)
END_MESSAGE_MAP()

namespace
{
// Names under which the docking bars keep their sizes, and the frame its bars' places.
const char* const kWorkBarProfile = "Tarvik_Workbar";
const char* const kOutputProfile = "Tarvik_Output";
const char* const kWatchListProfile = "Tarvik_Watchlist";
const char* const kBreakpointProfile = "Tarvik_Breakpoint";
const char* const kCallStackProfile = "Tarvik_Callstack";
const char* const kBarPlacesProfile = "Tarvik_Bars";

const UINT kStatusIndicators[] = {ID_SEPARATOR,     1525, 282, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                  ID_INDICATOR_SCRL};

CString OrEmpty(const char* psz)
{
    return CString(psz ? psz : "");
}

// File loads of the editor show their progress in the main window's status bar, when there is one.
AStatusBar* MainStatusBar()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetStatusBar() : nullptr;
}

const CCrystalTextBuffer::LoadProgress kLoadProgress = {
    []() -> BOOL
    {
        AStatusBar* pBar = MainStatusBar();
        return pBar && pBar->IsProgressActive();
    },
    [](int nUpper)
    {
        if (AStatusBar* pBar = MainStatusBar())
            pBar->BeginProgress(0, nUpper);
    },
    [](int nPos)
    {
        if (AStatusBar* pBar = MainStatusBar())
            pBar->SetProgressPos(nPos);
    },
    []()
    {
        if (AStatusBar* pBar = MainStatusBar())
            pBar->EndProgress();
    },
};
} // namespace

CString CMainFrame::LoadText(UINT nID, const char* pszFallback)
{
    CString str;
    if (!str.LoadString(nID))
        str = pszFallback;
    return str;
}

CMainFrame::CMainFrame(const CString& strXMLPath) : m_pPreferenceStore(new APreferenceStore(strXMLPath))
{
    m_commandFlags[kIdConnectionFolder] = 1;
    m_commandFlags[kIdOpenSqlEditor] = 1;
    if (!m_pPreferenceStore->IsFileFound() || !m_pPreferenceStore->IsLoaded())
        return;
    m_pPreferenceStore->LoadAllProfiles();
    m_pPreferenceStore->ReadSettings();
}

CMainFrame::~CMainFrame()
{
    if (m_pMacroDlg)
        m_pMacroDlg->DestroyWindow(); // it deletes itself and forgets this frame
    if (m_pSqlHistoryDlg)
        m_pSqlHistoryDlg->DestroyWindow(); // likewise
    ReleaseWorkBar();
    EndFullScreen();
    ReleaseTransferManager();
    // A session left open (no FTP window to disconnect it) ends with the frame.
    delete m_pFtpConnection;
    m_pFtpConnection = nullptr;
    delete m_pFtpSession;
    m_pFtpSession = nullptr;
    delete m_pFullScreenBar;
    if (auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp()))
        pApp->ForgetMainFrame(this, m_pPreferenceStore);
    delete m_pPreferenceStore;
    m_pPreferenceStore = nullptr;
    m_menuMain.DestroyMenu();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    static CString strCaption;
    strCaption = ComposeCaption();
    cs.lpszName = strCaption;
    cs.style &= ~FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateToolBars())
    {
        TRACE("Symbolleiste konnte nicht erstellt werden\n");
        return -1;
    }
    if (!CreateReBar())
    {
        TRACE("Infoleiste konnte nicht erstellt werden\n");
        return -1;
    }
    if (!CreateStatusBar())
    {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    for (int i = 0; i < 4; ++i)
        ToolBarAt(i)->SetBarStyle(ToolBarAt(i)->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (!CreateDockingBars() || !CreateWorkBarDialog())
        return -1;
    // The breakpoint and call-stack bars show the work bar's node images, which exist from now on.
    m_wndBreakpoints.GetListCtrl()->UseNodeImages(this);
    m_wndCallStack.GetTreeCtrl()->UseNodeImages(this);
    CreateTransferManager();
    DockBars();
    if (!CreateFieldChooser())
        return -1;

    CString strProduct;
    CString strFile;
    AProgramVersion::GetVersionStrings(strProduct, strFile);
    CString strIdle;
    strIdle.Format(LoadText(540, "TarvikSQL %s"), strFile);
    SetStatusText(strIdle);
    CreateWindowTabs();
    if (m_pPreferenceStore)
        ChooseEditorFont(m_editorFont, m_pPreferenceStore->GetSettings().m_sEditorFontHeight,
                         m_pPreferenceStore->GetSettings().m_sEditorFontType);
    // The editor context menu and its pictures are made when an editor first asks for it.
    m_editorMenuPending = CurrentEditorMenuChoices();
    return 0;
}

BOOL CMainFrame::CreateToolBars()
{
    const UINT ids[4] = {kMainToolBar, kDebugToolBar, kObjectToolBar, kToolsToolBar};
    const UINT bitmaps[4] = {352, 397, 358, 359};
    AToolBar* bars[4] = {&m_wndToolBar, &m_wndDebugBar, &m_wndObjectBar, &m_wndToolsBar};
    for (int i = 0; i < 4; ++i)
    {
        if (!bars[i]->CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
            !bars[i]->LoadToolBar(ids[i]))
            return FALSE;
        bars[i]->LoadButtonImages(bitmaps[i]);
    }
    m_wndToolBar.GetToolBarCtrl().SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    const int nFind = m_wndToolBar.CommandToIndex(ID_EDIT_FIND);
    if (nFind >= 0)
        m_wndToolBar.SetButtonStyle(nFind, m_wndToolBar.GetButtonStyle(nFind) | TBBS_CHECKBOX);
    for (UINT nID : {UINT(kIdConnectRdbms), UINT(kIdOpenSqlEditor)})
    {
        const int nIndex = m_wndToolBar.CommandToIndex(nID);
        if (nIndex >= 0)
            m_wndToolBar.SetButtonStyle(nIndex, m_wndToolBar.GetButtonStyle(nIndex) | TBSTYLE_DROPDOWN);
    }
    for (UINT nID : {UINT(kIdProfiler), UINT(kIdDebugger)})
    {
        const int nIndex = m_wndToolsBar.CommandToIndex(nID);
        if (nIndex >= 0)
            m_wndToolsBar.SetButtonStyle(nIndex, m_wndToolsBar.GetButtonStyle(nIndex) | TBBS_CHECKBOX);
    }
    return TRUE;
}

BOOL CMainFrame::CreateReBar()
{
    if (!m_wndReBar.Create(this, RBS_BANDBORDERS,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP |
                               CBRS_BORDER_BOTTOM,
                           AFX_IDW_REBAR))
        return FALSE;
    for (AToolBar* pBar : {&m_wndToolBar, &m_wndObjectBar, &m_wndToolsBar, &m_wndDebugBar})
        if (!m_wndReBar.AddBar(pBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP))
            return FALSE;
    return TRUE;
}

BOOL CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.CreateStatusBar(this, kStatusIndicators, int(std::size(kStatusIndicators)),
                                        SBPS_STRETCH))
        return FALSE;
    SetupStatusPanes();
    CCrystalTextBuffer::SetLoadProgress(&kLoadProgress);
    return TRUE;
}

BOOL CMainFrame::CreateDockingBars()
{
    struct Bar
    {
        ADockingBar* pBar;
        CString strTitle;
        UINT nID;
        const char* pszProfile;
        CSize size;
        const char* pszTrace;
    };
    const CSize sizeKit(200, 100);
    const Bar bars[] = {
        {&m_wndWorkBar, LoadText(5012, "Workspace"), kIdShowWorkBar, kWorkBarProfile, CSize(140, 100),
         "Failed to create mybar\n"},
        {&m_wndOutputBar, "Output", kIdShowOutputBar, kOutputProfile, sizeKit,
         "Failed to create Outputbar\n"},
        {&m_wndWatchList, LoadText(5099, "Watchlist"), kIdShowWatchList, kWatchListProfile, sizeKit,
         "Failed to create Watchlist window\n"},
        {&m_wndBreakpoints, LoadText(5100, "Breakpoints"), kIdShowBreakpoints, kBreakpointProfile, sizeKit,
         "Failed to create Breakpoint window\n"},
        {&m_wndCallStack, LoadText(787, "Callstack"), kIdShowCallStack, kCallStackProfile, sizeKit,
         "Failed to create Callstack window\n"},
    };
    for (const Bar& bar : bars)
    {
        if (!bar.pBar->Create(bar.strTitle, this, bar.size, bar.nID,
                              WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM))
        {
            TRACE(bar.pszTrace);
            return FALSE;
        }
        bar.pBar->LoadState(bar.pszProfile);
        bar.pBar->SetBarStyle(bar.pBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        bar.pBar->EnableDocking(CBRS_ALIGN_ANY);
    }
    return TRUE;
}

void CMainFrame::RefreshDebuggerBars(AOracleDebuggerDebug* pThread)
{
    if (m_wndWatchList.GetSafeHwnd())
        m_wndWatchList.Refresh(pThread);
    if (m_wndCallStack.GetSafeHwnd())
        m_wndCallStack.Refresh(pThread);
}

void CMainFrame::ForgetDebuggerThread(AOracleDebuggerDebug* pThread)
{
    m_wndWatchList.ForgetDebuggerThread(pThread);
}

void CMainFrame::DockBars()
{
    EnableDocking(CBRS_ALIGN_ANY);
    // Floating docking bars take the size the user gives their frame.
    m_pFloatingFrameClass = RUNTIME_CLASS(ADockingMiniFrame);
    DockControlBar(&m_wndWorkBar, AFX_IDW_DOCKBAR_LEFT);
    // A first run opens the work bar wide enough for a connection root's label; a width the user
    // set is kept.
    if (!m_wndWorkBar.IsVertSizeStored(kWorkBarProfile))
    {
        CRect rectInside(0, 0, 1000, 1000);
        m_wndWorkBar.CalcInsideRect(rectInside, FALSE);
        const int nWidth = m_wndWorkBarDlg.GetFirstRunWidth();
        if (nWidth > 0)
            m_wndWorkBar.SetVertSize(
                CSize(nWidth + 1000 - rectInside.Width(), m_wndWorkBar.GetVertSize().cy));
    }
    // The output bar opens the bottom row; the debugger bars join it, in this order.
    DockBottomBars();
    for (ADockingBar* pBar :
         {static_cast<ADockingBar*>(&m_wndOutputBar), static_cast<ADockingBar*>(&m_wndWatchList),
          static_cast<ADockingBar*>(&m_wndBreakpoints), static_cast<ADockingBar*>(&m_wndCallStack)})
        ShowControlBar(pBar, FALSE, FALSE);
    LoadBarState(kBarPlacesProfile);
}

void CMainFrame::SaveBarStates()
{
    m_wndWorkBar.SaveState(kWorkBarProfile);
    m_wndOutputBar.SaveState(kOutputProfile);
    m_wndWatchList.SaveState(kWatchListProfile);
    // The full-screen mode hides bars for a while; their places are saved as the user left them.
    if (!m_bFullScreen)
        SaveBarState(kBarPlacesProfile);
}

void CMainFrame::OnClose()
{
    if (!AskToSaveProject())
        return;
    if (m_wndWorkBar.GetSafeHwnd())
        SaveBarStates();
    EndFullScreen();
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnEndSession(BOOL bEnding)
{
    if (bEnding)
    {
        if (m_wndWorkBar.GetSafeHwnd())
            SaveBarStates();
        EndFullScreen();
    }
    CMDIFrameWnd::OnEndSession(bEnding);
}

void CMainFrame::OnDestroy()
{
    // The program's workers (template reader, describe helpers, save workers) end before the
    // windows they call go; their calls are served while they are waited for.
    AWorkerThreads::StopAll();
    AOracleUtil::ShutDownThreads();
    CMDIFrameWnd::OnDestroy();
}

void CMainFrame::OnSetFocus(CWnd* pOldWnd)
{
    CheckPreferenceFile();
    CMDIFrameWnd::OnSetFocus(pOldWnd);
}

void CMainFrame::CheckPreferenceFile()
{
    if (m_pPreferenceStore == nullptr || !m_pPreferenceStore->IsFileFound())
        return;
    const CFileStatus now = m_pPreferenceStore->GetPreferenceFileStatus();
    CFileStatus& recorded = m_pPreferenceStore->GetRecordedFileStatus();
    if (now.m_ctime == recorded.m_ctime && now.m_size == recorded.m_size)
        return;
    // Recorded first, so that the question is asked once per change whatever the answer.
    recorded = now;
    const CString strText = LoadText(5003, "The preference file has been changed by another program.\n Would "
                                           "you like to reload the preferences ? ");
    if (MessageBox(strText, LoadText(5004, "TarvikSQL Question"), MB_ICONQUESTION | MB_YESNO) == IDYES)
        m_pPreferenceStore->Reload();
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp != nullptr && pApp->ProcessAdaptorKey(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_bFullScreen)
        EndFullScreen(); // the key still goes to the focused window
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    if (nID == AFX_IDS_IDLEMESSAGE && !m_strStatusText.IsEmpty())
    {
        rMessage = m_strStatusText;
        return;
    }
    CMDIFrameWnd::GetMessageString(nID, rMessage);
}

void CMainFrame::SetStatusText(const char* pszText)
{
    m_strStatusText = OrEmpty(pszText).Left(255);
    if (m_wndStatusBar.GetSafeHwnd())
        SetMessageText(m_strStatusText);
}

AToolBar* CMainFrame::GetToolBar(UINT nID)
{
    switch (nID)
    {
    case kMainToolBar:
        return &m_wndToolBar;
    case kDebugToolBar:
        return &m_wndDebugBar;
    case kObjectToolBar:
        return &m_wndObjectBar;
    case kToolsToolBar:
        return &m_wndToolsBar;
    default:
        return nullptr;
    }
}

AToolBar* CMainFrame::ToolBarAt(int nIndex)
{
    AToolBar* bars[4] = {&m_wndToolBar, &m_wndToolsBar, &m_wndObjectBar, &m_wndDebugBar};
    return bars[nIndex];
}

BOOL CMainFrame::IsBarVisible(const CControlBar& bar) const
{
    return bar.GetSafeHwnd() && bar.IsVisible();
}

void CMainFrame::ShowBar(CControlBar& bar, BOOL bShow)
{
    if (bar.GetSafeHwnd())
        ShowControlBar(&bar, bShow, FALSE);
}

void CMainFrame::OnShowOutputBar()
{
    ShowOutputBar(!IsOutputBarVisible());
}

void CMainFrame::OnShowWorkBar()
{
    ShowWorkBar(!IsWorkBarVisible());
}

void CMainFrame::OnShowWatchList()
{
    ShowWatchList(!IsWatchListVisible());
}

void CMainFrame::OnShowBreakpointList()
{
    ShowBreakpointList(!IsBreakpointListVisible());
}

void CMainFrame::OnShowCallStack()
{
    ShowCallStack(!IsCallStackVisible());
}

void CMainFrame::OnToggleToolbar()
{
    BOOL visible[4];
    for (int i = 0; i < 4; ++i)
        visible[i] = ToolBarAt(i)->GetSafeHwnd() && ToolBarAt(i)->IsWindowVisible();
    for (int i = 0; i < 4; ++i)
        if (ToolBarAt(i)->GetSafeHwnd())
            ToolBarAt(i)->ShowWindow(visible[i] ? SW_HIDE : SW_SHOW);
    RecalcLayout();
}

void CMainFrame::OnUpdateToggleToolbar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndToolBar.GetSafeHwnd() && m_wndToolBar.IsWindowVisible());
}

// ---- Output services ----

void CMainFrame::WriteOutput(const CString* pMessage, const CString* pDetail1, const CString* pDetail2,
                             const CString* pDetail3, const CString* pDetail4, int nNumber, void* pObject,
                             void* pData)
{
    const CString strEmpty;
    if (IsOutputBarVisible())
    {
        // The details are line, column, owner and object name; the number is the object kind.
        m_wndOutputBar.AddOutputLine(pMessage ? pMessage : &strEmpty, pDetail1, pDetail2, pDetail3, pDetail4,
                                     nNumber, pObject, pData);
        return;
    }
    if (!m_bCollectLines)
        return;
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_arrPendingMessages.Add(pMessage ? *pMessage : strEmpty);
    m_arrPendingDetails1.Add(pDetail1 ? *pDetail1 : strEmpty);
    m_arrPendingDetails2.Add(pDetail2 ? *pDetail2 : strEmpty);
}

void CMainFrame::WriteAdaptorOutput(const CString& text)
{
    if (IsOutputBarVisible())
        m_wndOutputBar.AddAdaptorOutput(&text);
}

void CMainFrame::WriteFindOutput(const CString& text)
{
    if (IsOutputBarVisible())
        m_wndOutputBar.AddFindResult(&text);
}

void CMainFrame::OnFindInFiles()
{
    FindFilesDlg dialog(nullptr);
    dialog.DoModal();
}

void CMainFrame::ClearOutput()
{
    m_wndOutputBar.ClearOutput();
    if (m_wndStatusBar.GetSafeHwnd())
        m_wndStatusBar.ClearMessage();
}

// ---- Full-screen mode ----

void CMainFrame::SwitchFullScreen()
{
    if (m_bFullScreen)
        EndFullScreen();
    else
        StartFullScreen();
}

void CMainFrame::OnFullScreen()
{
    SwitchFullScreen();
}

void CMainFrame::OnUpdateFullScreen(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bFullScreen);
}

void CMainFrame::StartFullScreen()
{
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild == nullptr)
        return;
    m_bWorkBarWasVisible = IsWorkBarVisible();
    m_bOutputBarWasVisible = IsOutputBarVisible();
    ShowWorkBar(FALSE);
    ShowOutputBar(FALSE);
    for (int i = 0; i < 4; ++i)
    {
        AToolBar* pBar = ToolBarAt(i);
        m_toolBarsWereVisible[i] = pBar->GetSafeHwnd() && pBar->IsWindowVisible() ? 1 : 0;
        if (pBar->GetSafeHwnd())
            pBar->ShowWindow(SW_HIDE);
    }
    m_bStatusBarWasVisible = m_wndStatusBar.GetSafeHwnd() && m_wndStatusBar.IsWindowVisible() ? 1 : 0;
    if (m_wndStatusBar.GetSafeHwnd())
        m_wndStatusBar.ShowWindow(SW_HIDE);

    DeleteFullScreenBar();
    m_pFullScreenBar = new AToolBar;
    if (m_pFullScreenBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM,
                                 AFX_IDW_TOOLBAR) &&
        m_pFullScreenBar->LoadToolBar(kFullScreenToolBar))
    {
        m_pFullScreenBar->SetBarStyle(m_pFullScreenBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                                      CBRS_SIZE_DYNAMIC);
        m_pFullScreenBar->ModifyStyle(0, TBSTYLE_FLAT);
        m_pFullScreenBar->LoadButtonImages(361);
        m_pFullScreenBar->EnableDocking(0);
    }
    else
    {
        // Esc and the menu command still end the mode.
        delete m_pFullScreenBar;
        m_pFullScreenBar = nullptr;
    }

    GetWindowRect(&m_rectBeforeFullScreen);
    SetWindowPos(nullptr, -4, -4, GetSystemMetrics(SM_CXSCREEN) + 8, GetSystemMetrics(SM_CYSCREEN) + 8,
                 SWP_NOZORDER);
    m_bChildWasMaximized = (pChild->GetStyle() & WS_MAXIMIZE) != 0 ? 1 : 0;
    m_bFullScreen = TRUE;
    MDIMaximize(pChild);
    RecalcLayout();
    if (m_pFullScreenBar)
    {
        CRect rectChild;
        pChild->GetWindowRect(&rectChild);
        FloatControlBar(m_pFullScreenBar, CPoint(rectChild.right - 65, rectChild.top + 5), CBRS_ALIGN_TOP);
    }
    MDIMaximize(pChild);
    RecalcLayout();
    pChild->SetFocus();
}

void CMainFrame::DeleteFullScreenBar()
{
    if (m_pFullScreenBar == nullptr)
        return;
    // The bar floats in a frame of its own, which would stay behind without it.
    CWnd* pFloatingFrame = m_pFullScreenBar->IsFloating() ? m_pFullScreenBar->GetParentFrame() : nullptr;
    delete m_pFullScreenBar;
    m_pFullScreenBar = nullptr;
    if (pFloatingFrame != nullptr && pFloatingFrame != this && pFloatingFrame->GetSafeHwnd())
        pFloatingFrame->DestroyWindow();
}

void CMainFrame::EndFullScreen()
{
    if (!m_bFullScreen)
        return;
    CMDIChildWnd* pChild = GetSafeHwnd() ? MDIGetActive() : nullptr;
    if (m_bWorkBarWasVisible)
        ShowWorkBar(TRUE);
    if (m_bOutputBarWasVisible)
        ShowOutputBar(TRUE);
    DeleteFullScreenBar();
    if (GetSafeHwnd())
    {
        ModifyStyle(0, WS_CAPTION);
        for (int i = 0; i < 4; ++i)
            if (m_toolBarsWereVisible[i] && ToolBarAt(i)->GetSafeHwnd())
                ToolBarAt(i)->ShowWindow(SW_SHOW);
        if (m_bStatusBarWasVisible && m_wndStatusBar.GetSafeHwnd())
            m_wndStatusBar.ShowWindow(SW_SHOW);
        MoveWindow(&m_rectBeforeFullScreen, TRUE);
    }
    if (pChild)
    {
        if (m_bChildWasMaximized)
            MDIMaximize(pChild);
        else
            MDIRestore(pChild);
    }
    m_bFullScreen = FALSE;
    if (pChild)
    {
        pChild->ShowWindow(SW_SHOW);
        RecalcLayout();
        pChild->SetFocus();
    }
    else if (GetSafeHwnd())
        RecalcLayout();
}

void CMainFrame::OnRememberActiveView()
{
    // Scripts send this from their own thread and read the view once the command has run.
    CView* pView = AUtil().GetActiveView();
    m_hScriptView = pView ? pView->GetSafeHwnd() : nullptr;
}

CView* CMainFrame::GetScriptView() const
{
    return dynamic_cast<CView*>(CWnd::FromHandlePermanent(m_hScriptView));
}

void CMainFrame::OnHelpIndex()
{
    // The index request alone would ignore the context and always show the contents, so a
    // context of an active form or list view asks for its own page.
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(static_cast<DWORD_PTR>(GetHelpContext()),
                      GetHelpContext() != 0 ? HELP_CONTEXT : HELP_INDEX);
}
