// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: CWindowTabCtrl, the owner-drawn tab control inside the window-tab
// bar (CViewManager). Each tab's item data is the window it stands for (a view, or the splitter of a
// child's views); the control draws the window's icon and its view context's title, activates the
// window's MDI child on a click, offers the file commands on a right click and closes the window
// (command 32952) on a double click. User-interface thread only.
#pragma once

#include "ui/CTabCtrl.h"

class CWindowTabCtrl : public CTabCtrl
{
public:
    enum : UINT
    {
        kIdClose = 32952,
        kIdSave = 32857,
        kIdSaveAs = 32970,
        kIdPrint = 32971,
        kIdPrintPreview = 8840,
    };

    CWindowTabCtrl();

    // The window of tab nTab (its item data); null for no tab.
    CWnd* GetTabWindow(int nTab) const;
    // The title a tab shows, as it stands: its view context's title when the window has one, else the
    // item text read back from its label form.
    CString GetTabTitle(int nTab) const;
    // Item texts are labels, where "&" marks a mnemonic: a window title goes in with each "&"
    // doubled, so it shows as it is, and comes back out with them halved.
    static CString LabelOf(const CString& strTitle);
    static CString TitleOf(const CString& strLabel);
    // The icon a tab shows: the view context's icon, else the icon of the window's child frame.
    static HICON GetWindowIcon(CWnd* pWnd);
    void SetShowIcons(BOOL bShow) { m_bShowIcons = bShow; }
    BOOL GetShowIcons() const { return m_bShowIcons; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    // The tab under the client point, -1 between or off the tabs.
    int TabAt(CPoint point) const;
    // Selects nTab and activates the MDI child of its window.
    void ActivateTab(int nTab);

    BOOL m_bShowIcons = TRUE;
};
