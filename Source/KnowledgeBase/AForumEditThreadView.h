// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumEditThreadView, the editor of forum contributions: the view of the
// new-thread window (document template 41, "New thread in <forum>") and the "Post reply" tab of a
// thread window, where the document's first view is the thread's AForumThreadDlg. It is the SQL
// editor with its statement commands idle; Send (8745) stores a new thread with its first post in
// the forum chosen last, or a reply to the thread, under the remembered forum account. Each action
// is one transaction with server-made ids (AUTO_INCREMENT): a failing statement rolls it back,
// shows the server's error and leaves the text editable. After a stored post the editor is
// read-only and Send disabled. User-interface thread only; the statements block it.
#pragma once

#include "Windows/AViewTag.h"
#include "SqlEditor/CSampleView.h"

#include "core/CString.h"

class AKnowledgeBaseEntry;
class CView;

class AForumEditThreadView : public CSampleView
{
    DECLARE_DYNCREATE(AForumEditThreadView)
public:
    ~AForumEditThreadView() override;

    // The mode (reply when the document has a first and a second view), the window title and
    // the document's font.
    void OnInitialUpdate() override;
    // Activated, the frame's headline edit and thread-icon combo are enabled.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL DestroyWindow() override;

    // Who posts and with which headline and icon: the remembered user name and its forum id, and
    // the values of the frame's edit-thread toolbar.
    struct Poster
    {
        CString user;
        CString userId;
        CString headline;
        CString icon;
    };

    // Stores the thread row of a new thread in the profile's database (inside the caller's
    // transaction) and its forum's counters; strThreadId gets the server's id. FALSE when nothing
    // was stored (a failed statement, shown in its box).
    BOOL InsertThread(AKnowledgeBaseEntry* pProfile, const CString* pForumId, const Poster& poster,
                      CString& strThreadId);
    // Stores a post row in the thread and counts it for the user and, for a reply with a forum
    // id, for the forum (a thread's first post was counted with its thread). Inside the caller's
    // transaction; FALSE when nothing was stored.
    BOOL InsertPost(AKnowledgeBaseEntry* pProfile, const CString* pForumId, const Poster& poster,
                    const CString& threadId, const CString& text, BOOL bFirstPost = FALSE);
    // A reply to the thread view's thread in one transaction, with the thread's counters; FALSE
    // when nothing was stored (rolled back).
    BOOL PostReply(AKnowledgeBaseEntry* pProfile, const CString* pForumId, const CString& text);
    // A new thread and its first post in one transaction; FALSE when nothing was stored.
    BOOL PostThread(AKnowledgeBaseEntry* pProfile, const CString* pForumId, const CString& text);
    // The forum user id of the name; empty when the forum does not know it.
    CString GetForumUserId(AKnowledgeBaseEntry* pProfile, const CString& userName);
    // The text Send posts: the selection, or else the whole text.
    CString GetPostText();

    BOOL IsPosted() const { return m_nPosted != 0; }
    BOOL IsReply() const { return m_nReply != 0; }

protected:
    AForumEditThreadView();

    afx_msg void OnPost();
    afx_msg void OnUpdatePost(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEnabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUnchanged(CCmdUI* pCmdUI);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The headline and the icon number of the frame's edit-thread toolbar ("" and "0" without a
    // frame; "-1" without a chosen icon).
    void ReadToolBar(CString& headline, CString& icon);
    // The poster and the toolbar's values; FALSE when the forum does not know the user.
    BOOL ReadPoster(AKnowledgeBaseEntry* pProfile, Poster& poster);

    int m_nPosted = 0; // 1 once a post was stored: Send stays disabled
    int m_nReply = 0;  // 1 in a thread window's reply tab
    CView* m_pThreadView = nullptr;
    CView* m_pSecondView = nullptr;
    AViewTag m_viewTag{2}; // the new-thread window's entry in the list of open windows
};
