// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: ASessionMonitorView, what the three session monitor views (SQL Server
// AMSSQLSessionView, MySQL AMySqlSessionView, Oracle ASessionView) share: the report set-up with
// the state images of bitmap 22903, the listing of the server's sessions (each row inserted at the
// top, so the list shows the server's order reversed, with the row's running number as item data
// and its state image), F5 and the context menu's Refresh, and the kills of one or all selected
// sessions after a question. A derived view gives its captions, its listing statement, its state
// test and its kill. Every statement runs through the statement runner (the kills on a worker
// through AUtil::RunInWorker), so a silent server never freezes the window; Escape breaks a slow
// listing off. The view keeps the connection of the node that was active when it was first shown.
// User-interface thread only.
#pragma once

#include "ReportCtrl/CReportView.h"
#include "DBUtilities/AStatementRunner.h"

#include "ui/CImageList.h"

#include <initializer_list>
#include <vector>

class AConnection;
class ATreeElement;

class ASessionMonitorView : public CReportView
{
    DECLARE_DYNAMIC(ASessionMonitorView)
public:
    enum : UINT
    {
        kRefresh = 32848,
        kKillProcess = 32895,
        kShowInformation = 32896,
        kKillSelected = 32897,
    };
    // The state images of bitmap 22903.
    enum StateImage : int
    {
        kIdle = 0,    // blank
        kOther = 1,   // a small mark
        kWorking = 2, // a round mark
    };
    static constexpr UINT kBitmap = 22903;

    // ---- Without a window ----
    // The session id a row's text names: a whole number (blanks around it allowed), written with
    // digits only. FALSE, nId untouched, for any other text, so that no statement is built.
    static BOOL ParseSessionId(const CString& text, int& nId);
    // The state image of a session's state text (trailing blanks ignored): kIdle for one of the
    // idle texts, kWorking for the working text, kOther for any other.
    static int StateImage(const CString& state, std::initializer_list<const char*> idle,
                          const char* pszWorking);
    // The node the next monitor works on: the application's form element, else the work bar's
    // active node; null without either.
    static ATreeElement* MonitoredNode();

    // ---- The list ----
    // Empties nothing: lists the server's sessions into the report (redrawing off meanwhile).
    // A listing the server refuses leaves what was there; the arrow cursor afterwards.
    void FillSessions();
    // The item data (running number) of an item.
    LPARAM GetItemData(int iItem);
    AConnection* GetConnection() const { return m_pConnection; }
    // The ids of the selected rows' column 1, in list order (bAll), or of the first only; texts
    // that are not session ids are left out.
    std::vector<int> SelectedSessionIds(BOOL bAll);
    // The session id of the first selected row: 0 without a selected row; FALSE (nothing to open)
    // when that row's text is no session id.
    BOOL FirstSelectedSessionId(int& nId);

    // ---- Commands ----
    afx_msg void OnRefresh();
    afx_msg void OnKillProcess();
    afx_msg void OnKillSelectedProcesses();

    void OnInitialUpdate() override;
    // Refresh (with the view's caption), two separators, Kill process and the view's own commands.
    void AddContextMenuItems(AMenu* pMenu) override;

protected:
    ASessionMonitorView() = default;

    // ---- What a view gives ----
    // The tab title's string (then a blank and the node's third connection text); with
    // bDefaultWhenEmpty "(default)" stands for an empty text.
    virtual UINT GetTabTitleId(BOOL& bDefaultWhenEmpty) const = 0;
    // The tab title's text: string GetTabTitleId.
    virtual CString GetTabTitle(BOOL& bDefaultWhenEmpty) const;
    // The column captions, column 0 the state column.
    virtual std::vector<CString> GetCaptions() const = 0;
    // The default widths of the columns: 30 for the image columns, else 100.
    virtual std::vector<int> GetColumnWidths() const;
    // The bitmap of the row images: kBitmap.
    virtual UINT GetBitmapId() const { return kBitmap; }
    // The columns that show only an image (column 0).
    virtual int GetImageColumnCount() const { return 1; }
    // The column that holds a row's session id.
    virtual int GetSessionColumn() const { return 1; }
    // Fills the emptied list: FillSessions.
    virtual void FillList() { FillSessions(); }
    // After the report set-up: nothing here.
    virtual void AfterSetUp() {}
    // The caption of Refresh in the context menu.
    virtual UINT GetRefreshCaptionId() const = 0;
    // The listing statement and its columns on the runner: each row holds the texts of columns 1
    // and on, in order.
    virtual void PrepareListing(AStatementRunner& runner) const = 0;
    // Before the listing: FALSE ends it (the view has said why).
    virtual BOOL CanList() { return TRUE; }
    // The state image of a fetched row.
    virtual int GetStateImage(const AStatementRunner::Row& row) const = 0;
    // Ends the session on the connection; runs on a worker thread. TRUE when the server took it.
    virtual BOOL KillSession(AConnection* pConnection, int nId) = 0;
    // The view's own commands after Kill process.
    virtual void AddOwnCommands(AMenu* /*pMenu*/) {}

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    void setUp();
    // Asks nQuestion; on Yes kills the ids given and lists again.
    void killAfterQuestion(UINT nQuestion, BOOL bAll);
    void reload();

    AConnection* m_pConnection = nullptr; // the node's, at first show; not owned
    CImageList m_images;
    BOOL m_bSetUp = FALSE;
};
