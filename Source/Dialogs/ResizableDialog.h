// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ResizableDialog, the base of every resizable dialog (ADialog derives from it,
// so nearly every dialog and dialog page is one). It adds an anchor layout that moves and sizes
// the registered child controls when the dialog is resized, a size grip in the lower right corner
// of the client area, tracking limits, and the window placement stored as a registry string
// under HKEY_LOCAL_MACHINE\Software\Tarvik\Dialogs. No Qt; user-interface thread only.
//
// Stored placement, one REG_SZ value named by the entry text:
//   "left,top,right,bottom,showCmd,flags"   (decimal, the window's normal rectangle in screen
//                                             coordinates, as GetWindowPlacement reports it)
// A text without all six numbers is ignored; a rectangle that lies on no screen is moved onto
// the nearest screen before it is applied.
#pragma once

#include "ui/CDialog.h"

#include <vector>

// Anchor points as percentages (cx of the client width, cy of the client height).
extern const CSize AnchorTopLeft;
extern const CSize AnchorTopCenter;
extern const CSize AnchorTopRight;
extern const CSize AnchorMiddleLeft;
extern const CSize AnchorMiddleCenter;
extern const CSize AnchorMiddleRight;
extern const CSize AnchorBottomLeft;
extern const CSize AnchorBottomCenter;
extern const CSize AnchorBottomRight;
extern const CSize AnchorNone; // (-1, -1): "the same as the top-left anchor"

// One entry of the layout list.
struct AnchoredControl
{
    HWND hWnd = nullptr;
    BOOL bAdjustHScroll = FALSE; // list boxes: repaint when the horizontal scroll position would show wrong
    BOOL bRefresh = FALSE;       // repaint after a move (static texts; list boxes per arrangement)
    CSize sizeTypeTL;            // top-left anchor, percentages
    CSize sizeMarginTL;          // top-left corner's distance from its anchor point, pixels
    CSize sizeTypeBR;            // bottom-right anchor, percentages
    CSize sizeMarginBR;          // bottom-right corner's distance from its anchor point, pixels
};

class ResizableDialog : public CDialog
{
    DECLARE_DYNAMIC(ResizableDialog)
public:
    ResizableDialog();
    ResizableDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ResizableDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~ResizableDialog() override;

    // Registers a child control of the dialog. topLeft must not be AnchorNone; bottomRight
    // AnchorNone means topLeft (the control keeps its size and moves with that point). The
    // control's distances to the anchor points are taken from its place now.
    void AddAnchor(HWND hWnd, CSize topLeft, CSize bottomRight = AnchorNone);
    // Moves and sizes every registered control for the current client size.
    void ArrangeLayout();
    // The registered entries, in registration order.
    const std::vector<AnchoredControl>& GetAnchors() const { return m_anchors; }

    void SetGripVisible(BOOL bVisible);
    BOOL IsGripVisible() const { return m_bShowGrip; }
    // The grip rectangle, client coordinates.
    CRect GetGripRect() const { return m_rcGrip; }

    // Tracking limits (outer window sizes) reported through WM_GETMINMAXINFO once initialised.
    void SetMinimumSize(const CSize& size);
    void ClearMinimumSize();
    void SetMaximumSize(const CSize& size);
    void ClearMaximumSize();
    void SetMaximizedBounds(const CRect& rc);
    void ClearMaximizedBounds();

    // Stores the texts, turns placement saving on and applies the stored placement at once.
    void RememberPlacement(LPCTSTR lpszSection, LPCTSTR lpszEntry);
    // Turns placement saving off.
    void ForgetPlacement();
    BOOL IsPlacementSaving() const { return m_bEnableSaveRestore; }
    // Writes the current placement under the entry text (the key is created when missing);
    // nothing when the key can neither be opened nor created.
    void SavePlacement();
    // Applies the placement stored under the entry text; nothing when the key, the value or one
    // of the six numbers is missing.
    void LoadPlacement();

    // Moves a normal window rectangle that lies on no screen onto the nearest one (its work
    // area), keeping its size where it fits. TRUE when it was moved.
    static BOOL MoveOntoScreen(RECT& rc);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Hides the grip without repainting (ADialog and the tab pages).
    void HideGripQuietly() { m_bShowGrip = FALSE; }
    BOOL IsInitialized() const { return m_bInitDone; }

private:
    void init();
    void updateGripPos();

    BOOL m_bShowGrip = TRUE;
    BOOL m_bUseMaxTrack = FALSE;
    BOOL m_bUseMinTrack = TRUE;
    BOOL m_bUseMaxRect = FALSE;
    BOOL m_bEnableSaveRestore = FALSE;
    CString m_sSection; // kept from RememberPlacement; not used otherwise
    CString m_sEntry;   // the value name of the stored placement
    BOOL m_bInitDone = FALSE;
    CSize m_szGripSize;
    CRect m_rcGrip;
    POINT m_ptMinTrackSize = {0, 0};
    POINT m_ptMaxTrackSize = {0, 0};
    POINT m_ptMaxPos = {0, 0};
    CSize m_szMaxSize;
    std::vector<AnchoredControl> m_anchors;
};
