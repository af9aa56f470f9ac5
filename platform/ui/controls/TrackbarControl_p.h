// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: TrackbarControl, the state of a "msctls_trackbar32" window (a QSlider),
// and TrackbarProc, its window procedure. Range 0..100, line 1 and page a fifth of the range
// until the program sets others. The user's moves change the position and go to the parent as
// WM_HSCROLL (WM_VSCROLL for TBS_VERT) with TB_ codes and the control in lParam; positions the
// program sets are not reported. A click anywhere in the window pages toward it, as on the groove;
// the end of a left-button press on it (a click or a drag) goes to the parent as WM_NOTIFY with
// NM_RELEASEDCAPTURE, after the moves it made. Used through messages only (CSliderCtrl, the program).
#pragma once

#include "ui/controls/ControlHost_p.h"

#include <vector>

class QSlider;

namespace tarvik::ui
{
class TrackbarControl : public ControlHost
{
public:
    explicit TrackbarControl(WindowWidget* window);

    void SetRange(int nMin, int nMax);
    void SetPos(int nPos);
    void SetTicFrequency(int nFreq);
    void SetPageSize(int nSize);
    void SetLineSize(int nSize);
    // Background from the parent's answer to WM_CTLCOLORSTATIC.
    void ApplyColors();

    int minimum = 0;
    int maximum = 100;
    int pos = 0;
    int page = 20;
    int line = 1;
    int ticFrequency = 1;
    std::vector<int> tics; // TBM_SETTIC marks
    int selStart = 0;
    int selEnd = 0;

private:
    void action(int qtAction);
    void released();
    void releasedCapture();
    void apply();
    void report(UINT code, int nPos);

    QSlider* m_slider;
    bool m_pageSet = false; // the program chose the page size
    bool m_tracking = false;
};

LRESULT CALLBACK TrackbarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
