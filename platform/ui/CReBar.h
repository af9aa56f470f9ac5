// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CReBar, a control bar of bands, each holding one child window (usually a toolbar)
// with an optional gripper, text and background. Bands line up in rows (RBBS_BREAK starts a
// row); the last band of a row takes the rest of it. The window answers the RB_ messages of
// CReBarCtrl. Used by the main frame for its toolbars. No Qt.
#pragma once

#include "core/AfxRes.h"
#include "core/CString.h"
#include "ui/CControlBar.h"
#include "ui/CReBarCtrl.h"

#include <vector>

class CBitmap;

class CReBar : public CControlBar
{
    DECLARE_DYNAMIC(CReBar)
public:
    CReBar();
    ~CReBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                        UINT nID = AFX_IDW_REBAR);
    // Makes pBar (a window of the same parent frame) the child of a new band. FALSE when pBar
    // has no window.
    BOOL AddBar(CWnd* pBar, LPCTSTR pszText = nullptr, CBitmap* pbmp = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    BOOL AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS);

    // The rebar window seen as a rebar control (the same window).
    CReBarCtrl& GetReBarCtrl() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;
    // The RB_ messages of the rebar control, then the control bar's messages.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    struct Band
    {
        UINT fStyle = 0;
        CString strText;
        HWND hwndChild = nullptr;
        UINT wID = 0;
        UINT cxMinChild = 0;
        UINT cyMinChild = 0;
        UINT cx = 0;
        HBITMAP hbmBack = nullptr;
        COLORREF clrFore = CLR_DEFAULT;
        COLORREF clrBack = CLR_DEFAULT;
        LPARAM lParam = 0;
    };
    std::vector<Band> m_bands;
    std::vector<CRect> m_rects;     // band rectangles of the last layout, client coordinates
    std::vector<int> m_rowHeights;  // rows of the last layout
    mutable CReBarCtrl m_reBarCtrl; // GetReBarCtrl's alias of this window
    DWORD m_dwCtrlStyle = 0;

    // The child's natural size (a control bar's fixed layout, else the band's minimum).
    CSize ChildSize(const Band& band) const;
    int HeaderWidth(const Band& band) const;
    bool IsBandShown(const Band& band) const;
    // Lays the bands out in cxWidth; returns the height. bMove places the children.
    int LayoutBands(int cxWidth, BOOL bMove);
    void OnSizeParentLayout(AFX_SIZEPARENTPARAMS* pLayout) override;
    BOOL SetBand(Band& band, const REBARBANDINFO& info);
    void GetBand(const Band& band, REBARBANDINFO& info) const;
    BOOL OnReBarMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
