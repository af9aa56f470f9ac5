// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CStatusBar, the bar of text panes at the bottom of a frame. Panes are made from
// indicator ids (SetIndicators): ID_SEPARATOR makes the message pane, any other id takes its
// text from the string table and follows its update handler at idle (ID_INDICATOR_CAPS/NUM/SCRL
// /OVR show the key states; a disabled pane shows no text). The window text is the text of the
// first ID_SEPARATOR pane, where the frame shows prompts and "Ready". No Qt.
#pragma once

#include "core/AfxRes.h"
#include "core/CString.h"
#include "ui/CControlBar.h"

#include <vector>

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_OWNERDRAW 0x1000 // the owner draws the pane (WM_DRAWITEM)
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000 // the pane takes the room left over

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    // dwCtrlStyle (SBARS_SIZEGRIP ...) is accepted; the bar draws no size grip.
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id; lpIDArray null makes nIDCount message panes. A first ID_SEPARATOR pane
    // stretches and has no border. FALSE when an indicator has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    // Index of the pane with id nIDFind, -1 when none.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in client coordinates.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    // bUpdate repaints the pane. FALSE for a bad index.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);

    // ---- Control bar ----
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;
    // Owner-drawn panes: the owner gets WM_DRAWITEM; derived bars may draw here instead.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    struct Pane
    {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxText = 0; // width of the text area
        CString strText;
    };
    std::vector<Pane> m_panes;

    // Pane rectangles for a client area of width cxClient.
    std::vector<CRect> PaneRects() const;
    int TextHeight() const;
    void DrawPane(CDC* pDC, int nIndex, const CRect& rect);

    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
