// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CWheelPanWnd, the small pan window that a middle click in a view or an AWnd
// puts under the mouse; while it lives the target scrolls towards where the mouse moves, faster
// the farther it is. A second middle click or the loss of the focus ends it. The window is round
// (an elliptic region) and shows the direction mark of bitmap 936; the pointer takes the direction
// cursors 937 to 941 while it pans.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CWnd.h"

// Starts panning pTarget under the mouse; FALSE when the target can scroll in neither direction
// or the pan window cannot be made. The pan window deletes itself when it ends, also when the
// target's window goes first.
BOOL StartWheelPan(CWnd* pTarget);

class CWheelPanWnd : public CWnd
{
public:
    // Pan directions of one step.
    enum Direction
    {
        kNeutral = 0,
        kUp = 1,
        kLeft = 2,
        kDown = 3,
        kRight = 4,
    };
    static constexpr UINT_PTR kTimerId = 1968;
    static constexpr UINT kIdMarks = 936; // three 26 x 26 marks side by side
    static constexpr int kMarkSize = 26;
    // The cursor resource of a direction.
    static UINT GetDirectionCursor(int nDirection);

    CWheelPanWnd() = default;
    ~CWheelPanWnd() override;

    // Checks which ways the target scrolls, makes the window 15 pixels above and left of the mouse
    // (and moves the mouse there), captures the mouse and starts the 10 ms step timer. FALSE,
    // without a window, when the target scrolls in neither direction or creation fails.
    BOOL Create(CWnd* pTarget);

    // The step for an offset of the mouse from the origin: the direction along the dominant axis
    // (vertical on a tie) and nAmount = the offset along it / 8; neutral when the amount is 0 and
    // both offsets are below 5.
    static int GetPanStep(CPoint offset, int& nAmount);
    // x of the direction mark's picture: 0 both ways, 26 horizontal only, 52 vertical only.
    int GetMarkOffset() const { return m_nMarkOffset; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void PanStep();
    // Scrolls the target by nAmount towards nDirection, within its scroll ranges, and tells it so.
    void Scroll(int nDirection, int nAmount);

    CWnd* m_pTarget = nullptr;
    HWND m_hTarget = nullptr; // tells whether m_pTarget still has its window
    CPoint m_origin;          // the window's top-left corner, target client coordinates
    CBitmap m_bmpMarks;       // bitmap 936
    int m_nMarkOffset = 0;
    UINT_PTR m_nTimer = 0;
    BOOL m_bNoVertical = TRUE;   // the target cannot scroll up and down
    BOOL m_bNoHorizontal = TRUE; // the target cannot scroll left and right
};
