// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: TrackbarControl, the state of a "msctls_trackbar32" window (a QSlider),
// and TrackbarProc, its window procedure. Range 0..100, line 1 and page a fifth of the range
// until the program sets others; a vertical one (TBS_VERT) has its minimum at the top. The user's moves
// change the position and go to the parent as WM_HSCROLL (WM_VSCROLL for TBS_VERT) with TB_ codes and the
// control in lParam; positions the program sets are not reported. A click anywhere in the window pages toward
// it, as on the groove; the end of a left-button press on it (a click or a drag) goes to the parent as
// WM_NOTIFY with NM_RELEASEDCAPTURE, after the moves it made. With part colours (TBM_SETPARTCOLOR) it draws a
// flat channel, its tick marks and a flat thumb in them. Used through messages only (CSliderCtrl,
// the program).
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
    // A part's own colour (TBPC_); CLR_DEFAULT for the style's drawing. Returns the previous one.
    COLORREF SetPartColor(WPARAM nPart, COLORREF cr);
    COLORREF GetPartColor(WPARAM nPart) const;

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
    COLORREF m_partColors[3] = {CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT}; // TBPC_ order
    bool m_pageSet = false;                                             // the program chose the page size
    bool m_tracking = false;
};

LRESULT CALLBACK TrackbarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
