// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAToolBoxChildFrame, the toolbox windows' frame base (see its header).
#include "DBAToolBox/ADBAToolBoxChildFrame.h"

#include "Services/AMainFrameServices.h"
#include "EditController/APaneData.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBAReports/ADBAReport.h"
#include "DBAToolBox/AAddDBAStatisticDlg.h"
#include "DBAToolBox/ADBAToolBoxDoc.h"
#include "Lists/AListGridView.h"
#include "Lists/APaneControllerListEdit.h"
#include "Lists/APaneControllerListGrafic.h"
#include "Lists/APaneControllerListList.h"
#include "Registry/ARegistry.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TabView/CViewManager.h"

#include "Connection/AConnection.h"
#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CComboBox.h"
#include "ui/MessageBox.h"

IMPLEMENT_DYNCREATE(ADBAToolBoxChildFrame, AChildFrm)

BEGIN_MESSAGE_MAP(ADBAToolBoxChildFrame, AChildFrm)
ON_MESSAGE(WM_OUTBAR_NOTIFY, OnOutBarNotify)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_COMMAND(8801, OnStopRefresh)
ON_UPDATE_COMMAND_UI(8801, OnUpdateStopRefresh)
ON_COMMAND(ID_GFX_NEWSTATISTIC, OnNewStatistic)
ON_COMMAND(ID_GFX_LOADSTATISTIC, OnLoadStatistic)
ON_COMMAND(ID_GFX_SAVESTATISTIC, OnSaveStatistic)
ON_UPDATE_COMMAND_UI(ID_GFX_NEWSTATISTIC, OnUpdateStatistic)
ON_UPDATE_COMMAND_UI(ID_GFX_LOADSTATISTIC, OnUpdateStatistic)
ON_UPDATE_COMMAND_UI(ID_GFX_SAVESTATISTIC, OnUpdateStatistic)
ON_COMMAND(57602, OnFileClose)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTooManyReports = 1462; // "Only 1024 elements could be managed in a DBA Toolbox."
constexpr UINT kInvalidMode = 1531;    // "Invalid mode for DBA toolbox."
constexpr UINT kTitleFormat = 1534;    // "%s [DBA Toolbox (%s)]"
constexpr UINT kUnknownReport = 1535;  // "unknown"
constexpr UINT kServerFormat = 1846;   // "%s Database : %s - %s"
constexpr DWORD kBarFlags = OBF_DRAG_ITEMS | OBF_ANIMATE_FOLDERS;
constexpr int kColumnWidth = 200;

// One item click is handled at a time, over every toolbox window.
BOOL g_bActivating = FALSE;

CString Text(const CString* pText)
{
    return pText ? *pText : CString();
}
} // namespace

ADBAToolBoxChildFrame::ADBAToolBoxChildFrame()
{
    AMainFrameServices* pMain = TarvikMainFrame();
    AWorkBarDlg* pWorkBar = pMain ? pMain->GetWorkBarDlg() : nullptr;
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    m_pConnection = pNode ? pNode->GetConnection() : nullptr;
}

ADBAToolBoxChildFrame::~ADBAToolBoxChildFrame()
{
    DeleteReports();
    // The document outlives the views of the right column; it goes with its frame, unless it is
    // closing itself (it then deletes itself once its frames are gone).
    if (m_pDocument && !m_pDocument->IsClosing() && m_pDocument->GetFirstViewPosition() == nullptr)
        delete m_pDocument;
}

void ADBAToolBoxChildFrame::DeleteReports()
{
    for (int i = 0; i < m_nReportCount; ++i)
    {
        delete m_reports[i]; // a report deletes its own cursor and sub-panes
        m_reports[i] = nullptr;
    }
    m_nReportCount = 0;
    delete m_pStartReport;
    m_pStartReport = nullptr;
}

BOOL ADBAToolBoxChildFrame::AddReport(ADBAReport* pReport)
{
    if (pReport == nullptr)
        return FALSE;
    if (m_nReportCount >= kMaxReports)
    {
        AfxMessageBox(kTooManyReports);
        return FALSE;
    }
    m_reportFolders[m_nReportCount] = m_wndOutBar.GetFolderCount() - 1;
    m_reports[m_nReportCount++] = pReport;
    pReport->SetConnection(m_pConnection);
    return TRUE;
}

ADBAReport* ADBAToolBoxChildFrame::GetReport(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nReportCount ? m_reports[nIndex] : nullptr;
}

APaneData* ADBAToolBoxChildFrame::GetPane(int nIndex) const
{
    return GetReport(nIndex);
}

int ADBAToolBoxChildFrame::FolderOfReport(int nReport) const
{
    return nReport >= 0 && nReport < m_nReportCount ? m_reportFolders[nReport] : -1;
}

CRuntimeClass* ADBAToolBoxChildFrame::PaneClassOf(int nKind, CRuntimeClass* pListClass)
{
    switch (nKind)
    {
    case 1:
        return pListClass ? pListClass : RUNTIME_CLASS(AListGridView);
    case 2:
        return RUNTIME_CLASS(APaneControllerListList);
    case 3:
        return RUNTIME_CLASS(APaneControllerListGrafic);
    case 5:
        return RUNTIME_CLASS(APaneControllerListEdit);
    default:
        return nullptr;
    }
}

CString ADBAToolBoxChildFrame::KeyPathOf(const CString& registryName)
{
    CString path;
    path.Format("%s%c%s", kRegistryBase, '\\', registryName.GetString());
    return path;
}

CWnd* ADBAToolBoxChildFrame::GetReportPane() const
{
    return m_bSplitterCreated ? m_wndSplitter.GetPane(0, 1) : nullptr;
}

BOOL ADBAToolBoxChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CreateIntervalToolBar();
    ATarvikAppServices* pApp = TarvikApp();
    if (pContext)
        m_pDocument = dynamic_cast<ADBAToolBoxDoc*>(pContext->m_pCurrentDoc);
    if (m_pStartReport && pApp)
        pApp->SetPaneData(m_pStartReport);

    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    m_bSplitterCreated = TRUE;
    m_wndOutBar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_wndSplitter,
                       static_cast<UINT>(m_wndSplitter.IdFromRowCol(0, 0)), kBarFlags);
    m_wndOutBar.SetOwner(this);

    // A strip that cannot be loaded leaves its list empty: the items then show no icons.
    m_imaLarge.Create(GetLargeBitmapId(), 32, 0, RGB(128, 128, 128));
    m_imaSmall.Create(GetSmallBitmapId(), 16, 0, RGB(0, 128, 128));
    m_wndOutBar.SetImageList(&m_imaLarge, 2);
    m_wndOutBar.SetImageList(&m_imaSmall, 1);
    m_wndOutBar.SetAnimationInterval(200);
    m_wndOutBar.ShowStatisticsCommands(TRUE);

    LoadStartSettings();

    APaneData* pStart = pApp ? pApp->GetPaneData() : nullptr;
    m_nPaneKind = pStart ? pStart->GetPaneKind() : 1;
    CRuntimeClass* pListClass = pContext ? pContext->m_pNewViewClass : nullptr;
    CRuntimeClass* pClass = PaneClassOf(m_nPaneKind, pListClass);
    if (pClass == nullptr)
    {
        AfxMessageBox(kInvalidMode);
        pClass = pListClass;
    }
    if (pClass == nullptr || !m_wndSplitter.CreateView(0, 1, pClass, CSize(0, 0), pContext))
    {
        if (pApp)
            pApp->SetPaneData(nullptr);
        return FALSE;
    }

    FillOutBar(&m_wndOutBar);

    // The start item: the item counted n through the folders, else the first item of folder 0.
    // The folders are walked without their slide, which nobody would see.
    const int nStart = atoi(m_strStartView.GetString());
    bool bFound = false;
    for (int nFolder = 0, nCount = 0; nFolder < m_wndOutBar.GetFolderCount() && !bFound; ++nFolder)
    {
        m_wndOutBar.SelectFolder(nFolder);
        const int nItems = m_wndOutBar.GetItemCount();
        if (nStart >= nCount && nStart < nCount + nItems)
        {
            ActivateItem(nStart - nCount);
            bFound = true;
        }
        nCount += nItems;
    }
    if (!bFound && m_wndOutBar.GetFolderCount() > 0)
    {
        m_wndOutBar.SelectFolder(0);
        ActivateItem(0);
    }
    m_wndOutBar.SetFolderAnimationDelay(20);

    m_wndSplitter.SetColumnInfo(0, kColumnWidth, 0);
    m_wndSplitter.RecalcLayout();
    return TRUE;
}

void ADBAToolBoxChildFrame::ActivateItem(int nItem)
{
    const CString text = m_wndOutBar.GetItemText(nItem);
    int nFound = -1;
    for (int i = 0; i < m_nReportCount && nFound < 0; ++i)
        if (m_reports[i]->GetDescription() == text)
            nFound = i;
    if (nFound >= 0)
        m_nCurrentReport = nFound;
    LoadFolderSettings();
    if (nFound < 0 || !m_wndOutBar.IsValidItem(nItem))
        return;

    ADBAReport* pReport = m_reports[nFound];
    CRuntimeClass* pClass = PaneClassOf(pReport->GetPaneKind(), nullptr);
    if (pClass == nullptr)
    {
        AfxMessageBox(kInvalidMode);
        return;
    }
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetPaneData(pReport);
    m_nPaneKind = pReport->GetPaneKind();
    CCreateContext context;
    context.m_pCurrentDoc = m_pDocument;
    context.m_pNewViewClass = pClass;
    context.m_pCurrentFrame = this;
    ShowReportPane(context);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetPaneData(nullptr);
}

BOOL ADBAToolBoxChildFrame::ShowReportPane(CCreateContext context)
{
    if (!m_bSplitterCreated)
        return FALSE;
    CWnd* pOld = m_wndSplitter.GetPane(0, 1);
    if (pOld)
    {
        AMainFrameServices* pMain = TarvikMainFrame();
        if (CViewManager* pManager = pMain ? pMain->GetViewManager() : nullptr)
            pManager->RemoveView(pOld);
        m_wndSplitter.SetActivePane(0, 0);
        SetActiveView(nullptr, FALSE);
        m_wndSplitter.DeleteView(0, 1);
    }
    if (!m_wndSplitter.CreateView(0, 1, context.m_pNewViewClass, CSize(0, 0), &context) ||
        m_wndSplitter.GetPane(0, 1) == nullptr)
    {
        TRACE("Failed to create new pane in column 0\n");
        return FALSE;
    }
    auto* pView = dynamic_cast<CView*>(m_wndSplitter.GetPane(0, 1));
    if (m_bFirstPane)
        m_bFirstPane = FALSE; // the framework's first update of the new frame reaches the view
    else if (pView)
        pView->OnInitialUpdate();
    if (pView)
        SetActiveView(pView);
    m_wndSplitter.RecalcLayout();
    UpdateTitle("");
    return TRUE;
}

void ADBAToolBoxChildFrame::UpdateTitle(const char* pszServerName)
{
    CString server;
    server.Format(AfxLoadText(kServerFormat), pszServerName ? pszServerName : "",
                  m_pConnection ? Text(m_pConnection->GetServerText()).GetString() : "",
                  m_pConnection ? Text(m_pConnection->GetUserText()).GetString() : "");
    ADBAReport* pReport = GetReport(m_nCurrentReport);
    const CString caption = pReport ? pReport->GetDescription() : AfxLoadText(kUnknownReport);
    CString title;
    title.Format(AfxLoadText(kTitleFormat), server.GetString(), caption.GetString());
    if (m_pDocument)
    {
        m_pDocument->AllowTitleChange();
        m_pDocument->SetTitle(title);
    }
}

template <typename Body> void ADBAToolBoxChildFrame::WithKey(BOOL bWrite, Body body)
{
    const CString path = KeyPathOf(m_strRegistryName);
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, path, bWrite ? KEY_WRITE : KEY_READ) &&
        registry.Create(HKEY_LOCAL_MACHINE, path, KEY_WRITE))
    {
        registry.Close();
        registry.Open(HKEY_LOCAL_MACHINE, path, bWrite ? KEY_WRITE : KEY_READ);
    }
    if (registry.GetKey() == nullptr)
        return;
    body(registry);
    registry.Close();
}

void ADBAToolBoxChildFrame::SaveFolderSettings()
{
    SaveFolderSettingsOf(m_nCurrentReport);
}

void ADBAToolBoxChildFrame::SaveFolderSettingsOf(int nReport)
{
    // The settings belong to the item: they go under the report's own folder, which is the one
    // selected when the item is activated again and its settings are read back.
    const int nFolder = FolderOfReport(nReport);
    if (nFolder < 0)
        return;
    WithKey(TRUE,
            [&](ARegistry& registry)
            {
                CString name;
                name.Format("Folder_StopRefresh_%i_%i", nFolder, nReport);
                registry.WriteString(name, m_bStopRefresh ? "1" : "0");
                if (CComboBox* pCombo = GetIntervalCombo())
                {
                    CString choice;
                    if (pCombo->GetCurSel() >= 0)
                        pCombo->GetLBText(pCombo->GetCurSel(), choice);
                    name.Format("Folder_IntervalSwitcher_%i_%i", nFolder, nReport);
                    registry.WriteString(name, choice);
                }
            });
}

void ADBAToolBoxChildFrame::LoadFolderSettings()
{
    const int nFolder = m_wndOutBar.GetSelectedFolder();
    const int nReport = m_nCurrentReport;
    m_bStopRefresh = FALSE;
    CString choice;
    WithKey(FALSE,
            [&](ARegistry& registry)
            {
                CString name;
                CString value;
                name.Format("Folder_StopRefresh_%i_%i", nFolder, nReport);
                m_bStopRefresh = registry.ReadString(name, value) && value == "1";
                name.Format("Folder_IntervalSwitcher_%i_%i", nFolder, nReport);
                registry.ReadString(name, choice);
            });
    if (CComboBox* pCombo = GetIntervalCombo())
    {
        const int nChoice = choice.IsEmpty() ? -1 : pCombo->FindStringExact(-1, choice);
        pCombo->SetCurSel(nChoice >= 0 ? nChoice : 0);
    }
}

void ADBAToolBoxChildFrame::SaveStartSettings()
{
    WithKey(TRUE,
            [&](ARegistry& registry)
            {
                CString value;
                value.Format("%i", m_nCurrentReport);
                registry.WriteString("StartView", value);
                registry.WriteString("SmallIcon", m_wndOutBar.IsSmallIconMode() ? "1" : "0");
            });
}

void ADBAToolBoxChildFrame::LoadStartSettings()
{
    WithKey(FALSE,
            [&](ARegistry& registry)
            {
                registry.ReadString("StartView", m_strStartView);
                CString value;
                m_bSmallIcon = registry.ReadString("SmallIcon", value) && value == "1";
            });
    m_wndOutBar.SetSmallIconMode(m_bSmallIcon);
}

LRESULT ADBAToolBoxChildFrame::OnOutBarNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case OBE_ITEM_CLICKED:
        if (g_bActivating)
            return 0;
        g_bActivating = TRUE;
        SaveFolderSettings();
        ActivateItem(static_cast<int>(lParam));
        g_bActivating = FALSE;
        return 0;
    case OBE_ITEM_DRAGGED:
    {
        const auto* pInfo = reinterpret_cast<const OutBarEventInfo*>(lParam);
        TRACE("Drag item %d at position %d\n", pInfo ? pInfo->item : -1, pInfo ? pInfo->folder : -1);
        return 1;
    }
    default:
        return 0;
    }
}

void ADBAToolBoxChildFrame::OnDestroy()
{
    // The statistics dialog deletes itself once its window is gone.
    if (m_pStatisticDlg && m_pStatisticDlg->GetSafeHwnd())
        m_pStatisticDlg->DestroyWindow();
    m_pStatisticDlg = nullptr;
    // Written while the bar and the interval switcher still have their windows.
    SaveStartSettings();
    SaveFolderSettings();
    AChildFrm::OnDestroy();
}

void ADBAToolBoxChildFrame::OnSize(UINT nType, int cx, int cy)
{
    AChildFrm::OnSize(nType, cx, cy);
    if (!m_bSplitterCreated)
        return;
    m_wndSplitter.SetColumnInfo(0, kColumnWidth, 0);
    m_wndSplitter.RecalcLayout();
}

void ADBAToolBoxChildFrame::OnStopRefresh()
{
    m_bStopRefresh = !m_bStopRefresh;
}

void ADBAToolBoxChildFrame::OnUpdateStopRefresh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bStopRefresh ? 1 : 0);
}

void ADBAToolBoxChildFrame::OnNewStatistic()
{
    if (m_pStatisticDlg == nullptr)
    {
        auto* pDialog = new AAddDBAStatisticDlg(this);
        pDialog->SetConnection(m_pConnection);
        if (!pDialog->Create(this))
        {
            delete pDialog;
            return;
        }
        m_pStatisticDlg = pDialog;
    }
    m_pStatisticDlg->ShowWindow(SW_SHOW);
}

void ADBAToolBoxChildFrame::OnUpdateStatistic(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void ADBAToolBoxChildFrame::OnFileClose()
{
    SendMessage(WM_CLOSE);
}
