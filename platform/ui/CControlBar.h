// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CControlBar, the base of every bar around a frame's view (toolbars, the status
// bar, the rebar, dialog bars, the dock bars and the program's resizable docking bars): its
// CBRS_ style and alignment, its share of the frame in the layout (WM_SIZEPARENT), the update
// of its items at idle time, painting of borders and gripper, and docking state. No Qt.
#pragma once

#include "core/CString.h"
#include "ui/CWnd.h"

class CDockBar;
class CDockContext;
class CFrameWnd;

// ---- Bar styles (m_dwStyle) -----------------------------------------------------------------------
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L

#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L

#define CBRS_TOOLTIPS 0x0010L    // buttons show their tip text (the part after "\n")
#define CBRS_FLYBY 0x0020L       // the status bar shows a button's prompt while the mouse is on it
#define CBRS_FLOAT_MULTI 0x0040L // several bars may share one floating frame
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L // hidden by the frame's in-place activation
#define CBRS_SIZE_DYNAMIC 0x0004L // the bar answers CalcDynamicLayout
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L // the bar sits in a floating frame
#define CBRS_GRIPPER 0x00400000L

#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0x0040FFFFL // the bar-style part of a Create style

#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// ---- Layout modes of CalcDynamicLayout ------------------------------------------------------------
#define LM_STRETCH 0x01  // stretch to the dock bar's length
#define LM_HORZ 0x02     // horizontal; else vertical
#define LM_MRUWIDTH 0x04 // the width the bar had when it last floated
#define LM_HORZDOCK 0x08 // docked at the top or the bottom
#define LM_VERTDOCK 0x10 // docked at the left or the right
#define LM_LENGTHY 0x20  // nLength is a height, not a width
#define LM_COMMIT 0x40   // remember the result as the floating width

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
protected:
    CControlBar();

public:
    ~CControlBar() override;

    // ---- Attributes ----
    // Number of items (buttons, panes).
    int GetCount() const { return m_nCount; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    // Sets the CBRS_ style; a changed alignment or border repaints the bar.
    void SetBarStyle(DWORD dwStyle);
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void SetBorders(LPCRECT lpRect);
    CRect GetBorders() const;
    // The frame the bar docks in (also when it floats); the parent frame before docking.
    CFrameWnd* GetDockingFrame() const;
    BOOL IsFloating() const;
    // The bar is shown (WS_VISIBLE, or about to be shown by a delayed ShowControlBar).
    BOOL IsVisible() const;
    virtual BOOL IsDockBar() const;
    // The sides the bar may dock on (CBRS_ALIGN_ bits, CBRS_FLOAT_MULTI); 0 forbids docking. The
    // frame must have had EnableDocking for those sides.
    void EnableDocking(DWORD dwDockStyle);

    // ---- Layout ----
    // Size of the bar: bStretch fills the length of the frame's side (32767 when no room is
    // known), bHorz tells the orientation. The base gives just the borders.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Size for a layout mode (LM_); the base answers CalcFixedLayout(LM_STRETCH, LM_HORZ).
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    // Shrinks rect (client coordinates) by the borders and the gripper.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    // ---- Items and painting ----
    // Brings the items up to date through update handlers of pTarget (the frame); runs at idle.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // Paints the background, the borders and the gripper; derived bars paint their items after.
    virtual void DoPaint(CDC* pDC);
    virtual void DrawBorders(CDC* pDC, CRect& rect);
    virtual void DrawGripper(CDC* pDC, const CRect& rect);
    // Hides or shows the bar at the next layout (bShow); the frame calls it for ShowControlBar.
    virtual void DelayShow(BOOL bShow);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Notifications and owner-draw requests of the bar's controls that the bar does not handle
    // go on to the owner (the frame).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    BOOL DestroyWindow() override;

    BOOL m_bAutoDelete = FALSE; // delete the object when its window goes
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 0;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
    int m_cxDefaultGap = 2;
    UINT m_nMRUWidth = 32767;               // the width of the bar when it last floated
    int m_nCount = 0;                       // number of items
    DWORD m_dwStyle = 0;                    // CBRS_ style
    DWORD m_dwDockStyle = 0;                // sides allowed by EnableDocking
    CFrameWnd* m_pDockSite = nullptr;       // the frame the bar docks in
    CDockBar* m_pDockBar = nullptr;         // the dock bar holding the bar (a floating one too)
    CDockContext* m_pDockContext = nullptr; // docking state, made by EnableDocking

protected:
    // WM_SIZEPARENT's work: takes the bar's share off the layout rectangle and moves there.
    virtual void OnSizeParentLayout(AFX_SIZEPARENTPARAMS* pLayout);
    // Size of text in the bars' font (DEFAULT_GUI_FONT), also before the bar has a size.
    static CSize BarTextExtent(const CString& strText);
    // Brings the bar's child controls up to date through their update handlers (by control id):
    // enabled, checked (buttons) and text. Push buttons without any handler are disabled when
    // bDisableIfNoHndler.
    void UpdateChildControls(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // Sets the window style bits that follow the bar style (CCS_ alignment of the controls).
    void SetBarStyleHelper(DWORD dwStyle);

    int m_nDelayShow = -1; // SW_SHOWNOACTIVATE/SW_HIDE waiting for the next layout, -1 none
    bool m_bDragging = false;
    CPoint m_ptDragStart; // screen point where the drag began
    friend class CDockBar;
    friend class CFrameWnd;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    // Dragging a docked bar by its background moves it to another side or floats it.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()
};
