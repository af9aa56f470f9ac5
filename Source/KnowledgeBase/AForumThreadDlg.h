// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadDlg, the "Posted messages" tab of the thread window (document
// template 38). When first shown it takes the application's thread selection (the thread's id,
// title and database, and a share of the forum connection, which stays open for as long as the
// window lives), titles its tab "Thread: <the first 25 characters of the title> ..." and reads
// the thread's posts with their authors' locations and online states. The first paint after a
// load lays the thread out (AForumPostRenderer); each paint draws only what meets the paint
// area, through a memory DC of that area's size. After a reply (SetRefresh) every activation
// reads the thread again. User-interface thread only; the statements block it under the wait
// cursor.
#pragma once

#include "Frames/AScrollView.h"
#include "KnowledgeBase/AForumPostRenderer.h"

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
    // Makes every later activation read the thread again (the reply editor calls it).
    void SetRefresh() { m_bRefresh = TRUE; }
    // Gives every open-window entry of pView's frame (the posts and the reply tab) the title, so
    // the window's tab shows it whichever entry it finds first.
    static void NameThreadWindow(CWnd* pView, const CString& title);

    // The base's update; then, with a connection, a thread id and a database in the selection,
    // the title, the posts and scroll sizes of 3000 x 3000 until the first paint.
    void OnInitialUpdate() override;
    // Reads the thread's posts into the renderer, in posting order; errors in the cursor's box.
    void LoadPosts();
    // Scroll width = canvas width + 20, height = total height + 500.
    void UpdateScrollSizes();

    // On activation: the reply's headline edit and thread-icon combo are disabled; after a reply
    // the posts are read again and the next paint lays them out anew.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    const AForumPostRenderer& GetRenderer() const { return m_renderer; }
    CSize GetScrollSize() const { return m_scrollSize; }

protected:
    AForumThreadDlg();

    void OnDraw(CDC* pDC) override;

    // Lays the posts out (the box tops, the canvas width) and sets the scroll sizes from them.
    void LayOut();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    std::shared_ptr<AMySqlConnection> m_connection;
    CString m_strThreadId;
    CString m_strDatabase;
    CString m_strThreadTitle;
    AForumPostRenderer m_renderer;
    BOOL m_bRefresh = FALSE;
    BOOL m_bRenderPending = TRUE; // the next paint lays the thread out first
    CSize m_scrollSize{0, 0};
};
