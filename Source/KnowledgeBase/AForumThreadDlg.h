// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadDlg, the view of the thread window (document template 38). For now it
// only takes the application's thread selection when it is made: the thread's id, title and
// database, and a share of the forum connection, which stays open for as long as the window
// lives even when the forum window closes; its tab is titled after the thread. Drawing the
// thread's posts comes with the post rendering. User-interface thread only.
#pragma once

#include "AScrollView.h"

#include "core/CString.h"

#include <memory>

class AMySqlConnection;

class AForumThreadDlg : public AScrollView
{
    DECLARE_DYNCREATE(AForumThreadDlg)
public:
    ~AForumThreadDlg() override;

    AMySqlConnection* GetConnection() const { return m_connection.get(); }
    const CString& GetThreadId() const { return m_strThreadId; }
    const CString& GetThreadTitle() const { return m_strThreadTitle; }
    const CString& GetDatabase() const { return m_strDatabase; }

    // The base's update, then the thread selection is taken and the tab titled "Thread: <the
    // first 25 characters of the title> ...".
    void OnInitialUpdate() override;

protected:
    AForumThreadDlg();

    void OnDraw(CDC* pDC) override;

private:
    std::shared_ptr<AMySqlConnection> m_connection;
    CString m_strThreadId;
    CString m_strThreadTitle;
    CString m_strDatabase;
};
