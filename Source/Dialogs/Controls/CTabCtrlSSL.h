// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: CTabCtrlSSL, a tab control whose tabs own modeless child dialogs, the pages
// (CTabPageSSL). It makes a page from a child dialog template or takes one the caller made,
// keeps one page visible at a time sized to the area inside the tabs, remembers which control
// had the focus on each page, passes the pages' commands and notifications on to its own parent
// (so a dialog treats the controls of all pages as its own), and draws its tabs itself (owner
// draw, TCS_OWNERDRAWFIXED) with an optional icon per tab. Pages it made are its own and deleted
// with it; a caller's page only loses its window. User-interface thread only.
#pragma once

#include "Dialogs/Controls/CTabPageSSL.h"

#include "ui/CImageList.h"
#include "ui/CTabCtrl.h"

#include <vector>

class CTabCtrlSSL : public CTabCtrl
{
    DECLARE_DYNAMIC(CTabCtrlSSL)
public:
    CTabCtrlSSL();
    ~CTabCtrlSSL() override;

    // Adds a page the caller made (not owned); the index, or -1.
    int AddPage(LPCTSTR lpszTitle, int nPageId, CTabPageSSL* pPage);
    // Makes a page from a child dialog template (WS_CHILD, no WS_VISIBLE, no caption, no border,
    // thick frame or modal frame) and owns it; -1 for any other template or when the page cannot
    // be made.
    int AddPage(LPCTSTR lpszTitle, int nPageId, LPCTSTR lpszTemplateName);
    int AddPage(LPCTSTR lpszTitle, int nPageId, UINT nTemplateId);
    // FALSE for an index at or beyond the count. Removing the current tab first activates the
    // next tab, else the one before.
    BOOL RemovePage(int nIndex);
    int GetPageCount() const { return GetItemCount(); }
    int GetCurrentPage() const { return GetCurSel(); }
    BOOL GetPageTitle(int nIndex, CString& strTitle) const;
    BOOL SetPageTitle(int nIndex, LPCTSTR lpszTitle);
    int GetPageId(int nIndex) const;
    // Returns the previous id; -1 for an index at or beyond the count.
    int SetPageId(int nIndex, int nPageId);
    CWnd* GetPage(int nIndex) const;
    int FindPageId(int nPageId) const;
    // Makes the tab current and its page the visible one (no PageLeaving/PageShown).
    BOOL ShowPage(int nIndex);
    // Adds an icon resource; tab n shows icon n.
    void AddTabIcon(UINT nIconId);
    int GetIconCount() const { return m_nIconsLoaded; }
    // The window that gets the focus when the tab's page is shown again.
    HWND GetFocusWindow(int nIndex) const;

    // A child dialog template: WS_CHILD, no WS_VISIBLE, no WS_BORDER/WS_THICKFRAME/DS_MODALFRAME,
    // no WS_CAPTION.
    static BOOL IsChildTemplateStyle(DWORD dwStyle);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Hooks, called with the tab's index and page id.
    virtual BOOL PageAdded(int nIndex, int nPageId);
    virtual void PageShown(int nIndex, int nPageId);
    virtual void PageLeaving(int nIndex, int nPageId);
    virtual void PageRemoving(int nIndex, int nPageId);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg BOOL OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct PageEntry
    {
        CWnd* pPage = nullptr;
        BOOL bOwned = FALSE;
    };
    int addPage(LPCTSTR lpszTitle, int nPageId, CTabPageSSL* pPage, BOOL bOwned);
    void resizePage(int nIndex, int cx, int cy);
    void rememberFocus(int nIndex);
    void restoreFocus(int nIndex);

    int m_nIconsLoaded = 0;
    CImageList m_imageList;
    std::vector<PageEntry> m_pages;
    std::vector<HWND> m_focus;
    std::vector<int> m_ids;
};
