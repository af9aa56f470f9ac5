// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ProgressControl, the state of a "msctls_progress32" window (a
// QProgressBar without text), and ProgressProc, its window procedure. Range 0..100 and step 10
// until the program sets others; PBM_STEPIT starts again at the low end past the high one.
// Used through messages only (CProgressCtrl, the program).
#pragma once

#include "ui/controls/ControlHost_p.h"

class QProgressBar;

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

    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;

private:
    void apply();

    QProgressBar* m_bar;
    COLORREF m_barColor = CLR_DEFAULT;
    COLORREF m_bkColor = CLR_DEFAULT;
};

LRESULT CALLBACK ProgressProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
