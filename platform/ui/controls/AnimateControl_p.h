// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: AnimateControl, the state of a "SysAnimate32" window (the open animation's
// frames, the frame shown, the frames still to play), and AnimateProc, its window procedure. The
// control steps through its frames on a window timer at the animation's interval and paints the
// frame through its DC: centred with ACS_CENTER (else at the top left), over the parent's
// background brush (WM_CTLCOLORSTATIC) with ACS_TRANSPARENT, else over the button face. It tells
// the parent ACN_START and ACN_STOP (WM_COMMAND). Used through messages only (CAnimateCtrl).
#pragma once

#include "ui/controls/ControlHost_p.h"

#include <QImage>

#include <vector>

namespace tarvik::ui
{
class AnimateControl : public ControlHost
{
public:
    explicit AnimateControl(WindowWidget* window);

    // ACM_OPEN: null closes. FALSE when the resource is missing or unreadable.
    bool Open(LPCTSTR lpszName);
    // ACM_PLAY: nRep -1 plays without end; nTo 0xFFFF is the last frame.
    bool Play(UINT nFrom, UINT nTo, int nRep);
    // bNotify: tell the parent ACN_STOP (not when the window goes).
    bool Stop(bool bNotify = true);
    // WM_TIMER: the next frame.
    void Step();
    void Paint();
    bool IsPlaying() const { return m_bPlaying; }
    bool MayBeTransparent() const override { return true; }

private:
    std::vector<QImage> m_frames;
    int m_nInterval = 100;
    int m_nFrame = 0;
    int m_nFrom = 0;
    int m_nTo = 0;
    int m_nRepeat = 0; // plays left after the current one; -1 without end
    bool m_bPlaying = false;
};

LRESULT CALLBACK AnimateProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
