// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: WindowDC, the device context of a window (BeginPaint, GetDC,
// GetWindowDC). It draws into the window's backing image: a paint DC clipped to the update
// region, a client DC to the client area, a window DC over the whole window including its
// border. Closing it shows what was drawn. CPaintDC, CClientDC and CWindowDC attach to its handle.
// A DC opened outside a paint takes the window's image only at its first drawing call (the
// binding is deferred, see CDC_p.h): a DC that only measures text leaves the window as it was,
// and a window that lets its image go after each paint still does.
#pragma once

#include "ui/CDC.h"

#include <QRegion>

namespace tarvik::ui
{
class WindowWidget;

class WindowDC : public CDC
{
public:
    // Opens a DC on w: bWholeWindow for the window DC, else the client area clipped to
    // clientClip (client coordinates; empty: the whole client area). With nothing to draw on (a
    // window of size 0, a clip outside the client area) the DC measures and draws nothing; NULL
    // only when the window is going away or its image cannot be painted. bDeferred leaves taking
    // the image to the DC's first drawing call; by then the window may have gone, and the DC
    // draws nothing.
    static HDC Open(WindowWidget* w, bool bWholeWindow, const QRegion& clientClip = QRegion(),
                    bool bDeferred = false);
    // Ends drawing, shows the drawn area and frees the DC. FALSE for a handle Open did not give.
    static BOOL Close(HDC hDC);
    // The window a DC handle draws into; NULL for other handles.
    static HWND WindowOf(HDC hDC);

private:
    WindowDC() = default;
    // Binds the DC to the window's image; false when the painter cannot start on it.
    bool Bind(WindowWidget* w);
    HWND m_hWndOwner = nullptr;
    bool m_bWholeWindow = false;
    QRegion m_clientClip;  // as Open was given it
    bool m_bBound = false; // the DC took the window's image (and counts in its dcCount)
    QRect m_shown;         // widget coordinates of the area the DC may have drawn
};
} // namespace tarvik::ui
