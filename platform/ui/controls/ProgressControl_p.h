// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ProgressControl, the state of a "msctls_progress32" window, which paints
// itself through its DC (so a subclass that answers WM_PAINT replaces its look, as on Windows),
// and ProgressProc, its window procedure. Range 0..100 and step 10
// until the program sets others; PBM_STEPIT starts again at the low end past the high one.
// Used through messages only (CProgressCtrl, the program).
#pragma once

#include "ui/controls/ControlHost_p.h"

namespace tarvik::ui
{
class ProgressControl : public ControlHost
{
public:
    explicit ProgressControl(WindowWidget* window);

    // Each returns the previous position.
    int SetPos(int nPos);
    int StepIt();
    void SetRange(int nLower, int nUpper);
    // Colours (CLR_DEFAULT: the system's); each returns the previous one.
    COLORREF SetBarColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    // WM_PAINT: a framed bar in the background colour, the done part in the bar colour.
    void Paint();

    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;

private:
    void apply();

    COLORREF m_barColor = CLR_DEFAULT;
    COLORREF m_bkColor = CLR_DEFAULT;
};

LRESULT CALLBACK ProgressProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
