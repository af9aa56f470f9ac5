// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumChildFrame, the forum window (document template 37, "Knowledge Base"): a
// flat splitter with the thread list on the left and an outlook bar of the forum categories
// (five folders, 28 forums) on the right, and the forum toolbars. It owns the forum profiles
// (AKnowledgeBaseEntry objects; one, read from the forum database settings under
// HKEY_LOCAL_MACHINE\Software\Tarvik\Forum) and registers their list with the application for
// as long as it lives. A click on a forum hands its name to the thread list, which loads it.
// User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "Dialogs/Controls/CGfxSplitterWnd.h"

#include "core/CObList.h"
#include "ui/CImageList.h"

class AForumThreadList;
class AKnowledgeBaseEntry;

class AForumChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AForumChildFrame)
public:
    // The settings of the forum database (below HKEY_LOCAL_MACHINE): Host (no default: without
    // one the profile gets no connection), Port ("3307"), Database ("adminforum"), User and
    // Password (AUtil::ScrambleText's stored form).
    static constexpr const char* kSettingsKey = "Software\\Tarvik\\Forum";

    ~AForumChildFrame() override;

    // The thread list column's ideal width for a client area nWidth pixels wide: all but 130
    // pixels above 140, else three quarters (truncated).
    static int ThreadListColumnWidth(int nWidth);

    CObList& GetForumProfiles() { return m_profiles; }
    // The thread list registers itself when it is first shown; null before.
    void SetThreadList(AForumThreadList* pList) { m_pThreadList = pList; }
    AForumThreadList* GetThreadList() const { return m_pThreadList; }
    // The name of the bar item clicked last; empty before the first click.
    const CString& GetCurrentForum() const { return m_strCurrentForum; }
    CGfxOutBarCtrl& GetOutBar() { return m_wndOutBar; }
    CGfxSplitterWnd& GetSplitter() { return m_wndSplitter; }

    // Creates the window's profile from the forum database settings and adds it at the head of
    // the profile list.
    void CreateForumProfiles();

protected:
    AForumChildFrame() = default;

    // Splitter, thread list, outlook bar with the category table, toolbars, the profile; FALSE
    // when the splitter or the thread list cannot be made.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // Message 1025 of the bar: 1 an item was clicked (the forum loads), 4 an item is dragged
    // (allowed: returns 1); 0 for every other code.
    afx_msg LRESULT OnOutBarNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AddCategories();
    void ApplyColumnRule();

    CGfxSplitterWnd m_wndSplitter;
    CGfxOutBarCtrl m_wndOutBar;
    CImageList m_imaLarge;
    CImageList m_imaSmall;
    int m_bLayout = 0;  // 1 once the splitter exists: the size handler keeps the bar's width
    CObList m_profiles; // owned
    CString m_strCurrentForum;
    AForumThreadList* m_pThreadList = nullptr;
};
