// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAToolBoxChildFrame, the frame base of the three DBA toolbox windows (Oracle,
// SQL Server, MySQL). A flat splitter holds an outlook bar of report folders on the left and the
// chosen report on the right, as a list (AListGridView) or a pane controller (Source/Lists). The
// frame owns its reports (at most 1024) and the start report that decides the first pane's kind.
// The current item, the icon size and, per item, the stop-refresh toggle and the refresh rate are
// kept under "Software\Tarvik\DBA ToolBox\<registry name>". User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "Dialogs/Controls/CGfxSplitterWnd.h"

#include "core/CString.h"
#include "ui/CCreateContext.h"
#include "ui/CImageList.h"

class AAddDBAStatisticDlg;
class AConnection;
class ADBAReport;
class APaneData;
class ADBAToolBoxDoc;

class ADBAToolBoxChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(ADBAToolBoxChildFrame)
public:
    static constexpr int kMaxReports = 1024;
    static constexpr const char* kRegistryBase = "Software\\Tarvik\\DBA ToolBox";

    // Deletes what DeleteReports left, and the document when its frame was the last to show it.
    ~ADBAToolBoxChildFrame() override;

    // Appends the report (then owned) with the frame's connection; message 1462 and nothing
    // registered when the table is full (the caller keeps the report then).
    BOOL AddReport(ADBAReport* pReport);
    // The report at nIndex; null when nIndex is negative or not below the count.
    ADBAReport* GetReport(int nIndex) const;
    int GetReportCount() const { return m_nReportCount; }
    // The data record of the nIndex-th statistic pane (its report); null at or beyond the count.
    // Its description is the pane's name, the caption of its outlook-bar item.
    APaneData* GetPane(int nIndex) const;
    // Shows the report of item nItem of the selected folder (the first report whose caption is the
    // item's text).
    void ActivateItem(int nItem);
    // Replaces the right column by a new view of the context's class.
    BOOL ShowReportPane(CCreateContext context);

    // The registry operations.
    void SaveFolderSettings();
    void LoadFolderSettings();
    void SaveStartSettings();
    void LoadStartSettings();

    // ---- What the server frames supply ----
    // Creates the folders, the reports and the items; nothing in the base.
    virtual void FillOutBar(CGfxOutBarCtrl* pBar) { (void)pBar; }
    // A new start report; none in the base.
    virtual ADBAReport* CreateStartReport() { return nullptr; }
    virtual UINT GetLargeBitmapId() const { return m_nLargeBitmap; }
    virtual UINT GetSmallBitmapId() const { return m_nSmallBitmap; }
    // "%s Database : %s - %s [DBA Toolbox (%s)]" of server name, server text, user and the
    // current report's caption ("unknown" before the first item), given to the document.
    virtual void UpdateTitle(const char* pszServerName);
    virtual void SetRegistryName(const char* pszName) { m_strRegistryName = pszName ? pszName : ""; }

    // ---- State, for the windows of the frame and for tests ----
    CGfxOutBarCtrl& GetOutBar() { return m_wndOutBar; }
    CGfxSplitterWnd& GetSplitter() { return m_wndSplitter; }
    AConnection* GetConnection() const { return m_pConnection; }
    // The statistics dialog 1192 opened; null before.
    AAddDBAStatisticDlg* GetStatisticDialog() const { return m_pStatisticDlg; }
    ADBAToolBoxDoc* GetToolBoxDocument() const { return m_pDocument; }
    int GetCurrentReportIndex() const { return m_nCurrentReport; }
    int GetPaneKind() const { return m_nPaneKind; }
    BOOL IsStopRefresh() const { return m_bStopRefresh; }
    const CString& GetRegistryName() const { return m_strRegistryName; }
    // The view in the right column; null while there is none.
    CWnd* GetReportPane() const;
    // The runtime class of the right column's view for a layout kind; null for an unknown kind.
    static CRuntimeClass* PaneClassOf(int nKind, CRuntimeClass* pListClass);
    // The registry key path of a registry name.
    static CString KeyPathOf(const CString& registryName);
    // The folder number under which the folder settings of a report are kept: the report's own
    // folder (the folder whose items hold the report's caption), -1 when none holds it.
    int FolderOfReport(int nReport) const;

protected:
    ADBAToolBoxChildFrame();

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg LRESULT OnOutBarNotify(WPARAM wParam, LPARAM lParam);
    // Writes the start and the folder settings.
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnStopRefresh();
    afx_msg void OnUpdateStopRefresh(CCmdUI* pCmdUI);
    afx_msg void OnNewStatistic();
    afx_msg void OnLoadStatistic() {}
    afx_msg void OnSaveStatistic() {}
    afx_msg void OnUpdateStatistic(CCmdUI* pCmdUI);
    afx_msg void OnFileClose();
    DECLARE_MESSAGE_MAP()

    // Deletes every registered report (with its cursor) and the start report; the server frames'
    // destructors call it, while the reports' classes still exist.
    void DeleteReports();

    ADBAReport* m_pStartReport = nullptr; // owned
    CGfxSplitterWnd m_wndSplitter;
    CGfxOutBarCtrl m_wndOutBar;
    CImageList m_imaLarge;
    CImageList m_imaSmall;
    BOOL m_bSplitterCreated = FALSE;
    int m_nReportCount = 0;
    ADBAReport* m_reports[kMaxReports] = {}; // owned
    int m_reportFolders[kMaxReports] = {};   // the folder whose item shows the report
    BOOL m_bFirstPane = TRUE;
    UINT m_nLargeBitmap = 926;
    UINT m_nSmallBitmap = 927;
    BOOL m_bStopRefresh = FALSE;
    int m_nPaneKind = 1;
    ADBAToolBoxDoc* m_pDocument = nullptr; // not owned: freed when the frame closes
    int m_nCurrentReport = -1;
    CString m_strRegistryName;
    CString m_strStartView;
    BOOL m_bSmallIcon = FALSE;
    AConnection* m_pConnection = nullptr;           // not owned
    AAddDBAStatisticDlg* m_pStatisticDlg = nullptr; // made on first use; deletes itself

private:
    // Opens the frame's key (write or read access), creating it when it cannot be opened.
    template <typename Body> void WithKey(BOOL bWrite, Body body);
    // Writes the folder settings of the current report under its own folder.
    void SaveFolderSettingsOf(int nReport);
};
