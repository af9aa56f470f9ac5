// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADockingBar, the resizable docking bar of the main frame's work, output and
// debugger bars. Docked, the bars of one row share the row's length and keep their own depth; the
// user drags the inner edge or the border between two bars to resize them; a gripper strip shows
// the title and a close button. Floating, the bar follows its ADockingMiniFrame's size.
//
// Profile layout: section "<profile name>-SCBar-<bar id>", integer entries
//   sizeHorzCX, sizeHorzCY  size when docked at the top or bottom
//   sizeVertCX, sizeVertCY  size when docked at the left or right
//   sizeFloatCX, sizeFloatCY size when floating
// A missing or non-positive entry keeps the size the bar was created with. Docked, the length
// entry (CX at the top or bottom, CY at the left or right) is the bar's share of its row.
#pragma once

#include "ui/CControlBar.h"
#include "ui/CFont.h"
#include "ui/CListCtrl.h"

#include <initializer_list>

#include <vector>

class ADockingBar : public CControlBar
{
    DECLARE_DYNAMIC(ADockingBar)
public:
    ADockingBar();
    ~ADockingBar() override;

    // A child bar of pParentWnd with the caption lpszTitle, the size sizeDefault in every place,
    // control id nID and the CBRS_/WS_ style dwStyle.
    virtual BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle);
    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
    {
        return Create(lpszTitle, pParentWnd, CSize(200, 100), nID, dwStyle);
    }

    // Reads and writes the sizes in the application's profile (see the layout above).
    void LoadState(LPCTSTR lpszProfileName);
    void SaveState(LPCTSTR lpszProfileName) const;
    // TRUE when the profile holds a usable size for the bar docked at the left or right (a width
    // the user set); FALSE on a first run.
    BOOL IsVertSizeStored(LPCTSTR lpszProfileName) const;

    CSize GetHorzSize() const { return m_sizeHorz; }
    CSize GetVertSize() const { return m_sizeVert; }
    CSize GetFloatSize() const { return m_sizeFloat; }
    void SetHorzSize(CSize size) { m_sizeHorz = size; }
    void SetVertSize(CSize size) { m_sizeVert = size; }
    void SetFloatSize(CSize size) { m_sizeFloat = size; }

    // Makes font the font of the preferences FontsAndColors/OutputWindow (FontType, FontHeight in
    // points), which the output and debugger bars show their text in; an old font is deleted
    // first. FALSE, font untouched, without a preference store or when the font cannot be made.
    static BOOL CreatePreferenceFont(CFont& font);

    // A report list as the debugger bars show theirs: a client edge, label tips, full-row
    // selection, columns that can be dragged, grid lines, and the columns (title, width) in order.
    struct ReportColumn
    {
        CString strTitle;
        int nWidth;
    };
    static void SetUpReportList(CListCtrl& list, std::initializer_list<ReportColumn> columns);
    // The debugger lists' popup at the screen point (the mouse position for (-1, -1), the
    // keyboard's menu key): nDelete "Delete\tDel" (string 761) and nDeleteAll "Delete all" (762),
    // tracked with the left button; the chosen command goes to pOwner.
    static void TrackDeleteMenu(CWnd* pOwner, CPoint point, UINT nDelete, UINT nDeleteAll);
    // String nID of the string table; the fallback when the table has none.
    static CString Text(UINT nID, const char* pszFallback);

    // The window that fills the bar's inside and follows its size (the work bar's dialog, the
    // output bar's pane); null for bars that lay out their own children.
    void SetContentWindow(CWnd* pContent);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    // The inside left by the sizing edges and the gripper strip of the bar's current place.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;

    // Parts of the client area at a point (client coordinates), for the mouse and for tests.
    enum HitPart
    {
        hitNone,    // the inside or the gripper's free part
        hitInner,   // the inner edge: the bar's depth
        hitTrailing // the border with the next bar of the row: the two bars' lengths
    };
    HitPart HitTest(CPoint point) const;
    // The close button in the gripper (client coordinates); empty when the bar shows no gripper.
    CRect GetCloseButtonRect() const;

protected:
    // The section of the profile that holds the sizes of this bar.
    CString StateSection(LPCTSTR lpszProfileName) const;

    // Where the bar is: docked at a side (its CBRS_ALIGN_ bit), or 0 when floating or not docked.
    DWORD DockedSide() const;
    BOOL IsHorzDocked() const { return (DockedSide() & CBRS_ORIENT_HORZ) != 0; }
    // The bars of this bar's row in order, this one included (only the visible ones when asked).
    std::vector<CControlBar*> RowBars(BOOL bVisibleOnly) const;
    // The next visible bar after this one in its row when it is a sizing bar too, else null.
    ADockingBar* NextInRow() const;
    // The stored length along the row and the depth across it, for one orientation.
    int& StoredLength(BOOL bHorz) { return bHorz ? m_sizeHorz.cx : m_sizeVert.cy; }
    int& StoredDepth(BOOL bHorz) { return bHorz ? m_sizeHorz.cy : m_sizeVert.cx; }
    // The length along the row that this bar gets of the dock bar's room.
    int FittedLength(BOOL bHorz) const;
    // The strip of the gripper and the edges of the client rectangle rectClient.
    CRect GripperRect(const CRect& rectClient) const;
    CRect InnerEdgeRect(const CRect& rectClient) const;
    CRect TrailingEdgeRect(const CRect& rectClient) const;

    // Resizing by the mouse (ADockingBarTrack.cpp).
    void StartTracking(HitPart part, CPoint ptScreen);
    void TrackTo(CPoint ptScreen);
    void StopTracking();
    // Hides the bar as its show/hide command does.
    void Close();
    void RepositionContent();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()

    CSize m_sizeHorz;
    CSize m_sizeVert;
    CSize m_sizeFloat;
    CWnd* m_pContent = nullptr;

    // The drag under way: which part, where it began, and the sizes it began with.
    HitPart m_trackPart = hitNone;
    CPoint m_ptTrackStart;
    int m_nTrackDepth = 0; // this bar's depth
    int m_nTrackMaxDepth = 0;
    int m_nTrackLength = 0; // this bar's length along the row
    int m_nTrackNextLength = 0;
    BOOL m_bClosePressed = FALSE;
};
