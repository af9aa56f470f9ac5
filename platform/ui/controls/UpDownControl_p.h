// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: UpDownControl, the state of a "msctls_updown32" window, and UpDownProc,
// its window procedure. The control paints its two arrows itself. A press on an arrow asks the
// parent first (WM_NOTIFY UDN_DELTAPOS; a non-zero answer refuses the step), then moves the
// position (wrapping with UDS_WRAP, else stopping at the ends), writes it into the buddy window
// (UDS_SETBUDDYINT) and tells the parent with WM_VSCROLL (WM_HSCROLL for UDS_HORZ),
// SB_THUMBPOSITION and the position. Held down, the arrow repeats; SB_ENDSCROLL follows the
// release. The "up" arrow moves towards the upper end of the range, which for the default range
// (100 .. 0) means down. With UDS_ARROWKEYS the buddy's Up and Down keys step the control too
// (its window procedure is replaced while it is the buddy). Used through messages only
// (CSpinButtonCtrl, the program).
#pragma once

#include "ui/controls/ControlHost_p.h"

namespace tarvik::ui
{
class UpDownControl : public ControlHost
{
public:
    explicit UpDownControl(WindowWidget* window);
    ~UpDownControl() override;

    // Reads the position back from a buddy that shows it; false when the buddy's text is not
    // a number in the range (the position stays).
    bool SyncFromBuddy();
    // Sets the position (kept in the range) and shows it in the buddy.
    void SetPos(int nPos);
    void SetBuddy(HWND hBuddy);
    // One step up (bUp) or down, asked of the parent first.
    void Step(bool bUp);
    void Paint();
    void Mouse(UINT message, LPARAM lParam);
    void Timer();

    int lower = 100; // the Windows default range runs from 100 down to 0
    int upper = 0;
    int pos = 0;
    int base = 10;
    int increment = 1;
    HWND buddy = nullptr;

private:
    bool upHalf(LPARAM lParam) const;
    void scrolled(UINT code);

    int m_pressed = 0; // 1: the up arrow is held, -1: the down arrow, 0: none
    int m_repeats = 0;
};

LRESULT CALLBACK UpDownProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
