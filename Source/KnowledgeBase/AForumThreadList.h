// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadList, the left pane of the forum window and the view of document
// template 37. When first shown it connects the forum window's profiles (on a worker, with the
// note AForumMessage answering meanwhile) and owns their MySQL connections; it lists the
// visible, not sticky threads of the forum chosen in the outlook bar whose last post lies within
// the date selector's period, fills the window's labels (newest member, member count) and
// carries the forum commands (refresh, open thread, new thread, register). A connection is
// shared with the thread windows opened from the list: it is closed when the last of them lets
// it go. User-interface thread only.
#pragma once

#include "ReportCtrl/CReportView.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CImageList.h"

#include <functional>
#include <memory>
#include <vector>

class AForumChildFrame;
class AForumMessage;
class AMySqlConnection;

class AForumThreadList : public CReportView
{
    DECLARE_DYNCREATE(AForumThreadList)
public:
    // The forum's table name qualified with its database (quoted where needed).
    static CString Table(const CString& database, LPCTSTR lpszTable);
    // The first value of the first row of a query, through a cursor that shows errors; FALSE when
    // the statement could not be sent (bSent FALSE) or gave no row.
    static BOOL QueryValue(AMySqlConnection* pConnection, const CString& statement, CString& value,
                           BOOL& bSent);

    // Room for this many profiles; a profile beyond it gets no connection.
    static constexpr int kMaxProfiles = 100;
    // Seconds a forum connect, and then each read and write, may take.
    static constexpr unsigned int kConnectTimeout = 10;
    static constexpr unsigned int kReadTimeout = 30;
    static constexpr unsigned int kWriteTimeout = 30;

    ~AForumThreadList() override;

    // The forum whose threads the next Reload lists (an item text of the category bar).
    void SetForumName(const CString& name) { m_strForumName = name; }
    const CString& GetForumName() const { return m_strForumName; }
    // The period label the date selector chose ("one day" ... "from beginning").
    void SetDateRange(const CString& range) { m_strDateRange = range; }
    const CString& GetDateRange() const { return m_strDateRange; }
    // Set by the connection note's Cancel; the connection step asks after the running connect.
    void SetStopConnecting(int nStop) { m_nStopConnecting = nStop; }
    // Empties the list and loads the threads of the current forum again (command 32848).
    void Reload();
    // Loads the forum's threads from every profile that knows it and has a connection.
    void ShowForum(const CString& forumName);
    // Adds the threads of one forum of one profile's database.
    void FillThreads(const std::shared_ptr<AMySqlConnection>& connection, const CString& forumId,
                     const CString& database);
    // Command 32986 and a double click: counts a view of the selected thread, fills the
    // application's thread selection and opens the thread window. Nothing without a selection.
    void OpenThread();
    // "views = views + 1" for the thread (errors shown); nothing for an id that is no number.
    void IncrementViews(AMySqlConnection* pConnection, const CString& database, const CString& threadId);
    // The four labels of the forum information toolbar.
    void FillForumInfo();
    // The user name of the highest user id of the connected profiles' forums (the newest join
    // time wins, a later profile a tie); string 967 "unknown" when none answers.
    CString GetNewestMember();
    // The number of users over the connected profiles, "0" without a profile.
    CString GetMemberCount();
    // The days of the period label: 1, 7, 30, 365 or 100000; 30 for an unknown label.
    static int GetPeriodDays(const CString& label);
    // The thread query of a forum (the name through the identifier rule); empty for a forum id
    // that is no number.
    static CString ThreadStatement(const CString& database, const CString& forumId, int nDays);
    // The connection step: connects each profile of the forum window in list order (profiles
    // with the internet test failing, or without a host, get none), while the note shows the
    // profile's connect message; after each connect a stop request is asked about.
    void ConnectProfiles();

    // The connection of profile position i; null when it has none.
    AMySqlConnection* GetConnection(int i) const;
    AForumChildFrame* GetForumWindow() const { return m_pForumWindow; }
    // The note of the running connection step; null outside it.
    AForumMessage* GetConnectMessage() const { return m_pMessage; }
    // The thread id of row data k (the parallel lists); empty past the end.
    CString GetRowThreadId(int k) const;

    // Test hook: runs on the user-interface thread before each profile's connect.
    static void SetBeforeConnectHook(std::function<void(AForumThreadList&)> hook);

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

protected:
    AForumThreadList();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnRefresh();
    afx_msg void OnOpenThread();
    afx_msg void OnNewThread();
    afx_msg void OnMarkAllViewed();
    afx_msg void OnRegister();
    afx_msg void OnUpdateNeedsForum(CCmdUI* pCmdUI);
    afx_msg void OnUpdateMarkAllViewed(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRegister(CCmdUI* pCmdUI);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void EnableRefresh();
    void ReadPeriod();
    void BuildImages();
    // Lets every connection go (each closes when no thread window holds it) and clears the
    // profiles' pointers to them.
    void ReleaseConnections();
    CObList* GetProfiles() const;

    int m_nStopConnecting = 0;
    int m_nRowCounter = 0;
    CString m_strForumName;
    CString m_strDateRange;
    // One entry per row added, indexed by the row's data: thread id, connection, database.
    CStringArray m_threadIds;
    std::vector<std::shared_ptr<AMySqlConnection>> m_rowConnections;
    CStringArray m_databases;
    CImageList m_images; // the 15 post icons, image n for iconid n
    // Slot i for the profile at position i of the forum window's list.
    std::vector<std::shared_ptr<AMySqlConnection>> m_connections;
    AForumChildFrame* m_pForumWindow = nullptr;
    AForumMessage* m_pMessage = nullptr;
};
