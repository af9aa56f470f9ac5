// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ScrollBarControl, the state of a "ScrollBar" window, and ScrollBarProc,
// its window procedure. The inner QScrollBar shows the SCROLLINFO the program sets; the user's
// actions go to the parent as WM_HSCROLL/WM_VSCROLL (lParam the control) and, as on Windows, the
// bar only moves when the program sets the new position (the thumb follows a drag meanwhile).
// Used through messages only (CScrollBar, SetScrollInfo(SB_CTL), the program).
#pragma once

#include "ui/controls/ControlHost_p.h"

class QScrollBar;

namespace tarvik::ui
{
class ScrollBarControl : public ControlHost
{
public:
    explicit ScrollBarControl(WindowWidget* window);

    // SBM_SETSCROLLINFO: returns the new position.
    int SetInfo(const SCROLLINFO& si, bool bRedraw);
    void GetInfo(SCROLLINFO& si) const;
    void EnableArrows(UINT nArrows);

private:
    void action(int qtAction);
    void released();
    void apply();

    QScrollBar* m_bar;
    SCROLLINFO m_info = {sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    bool m_tracking = false;
};

LRESULT CALLBACK ScrollBarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
