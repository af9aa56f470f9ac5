// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: StaticControl, the state of a "Static" window, and StaticProc, its window
// procedure. A static paints itself through a DC: text (with the colours and brush the parent
// answers to WM_CTLCOLORSTATIC), rectangles, frames, etched lines, an icon or a bitmap;
// SS_OWNERDRAW asks the parent (WM_DRAWITEM). With SS_NOTIFY it reports clicks (STN_CLICKED,
// STN_DBLCLK) and enabling. Used through messages only (CStatic, dialogs, the program).
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinControls.h"

namespace tarvik::ui
{
class StaticControl : public ControlHost
{
public:
    explicit StaticControl(WindowWidget* window);

    UINT Type() const { return Style() & SS_TYPEMASK; }
    bool MayBeTransparent() const override { return true; }
    void Paint();
    // STM_SETIMAGE: returns the previous image of that type.
    HANDLE SetImage(UINT nType, HANDLE hImage);
    HANDLE Image(UINT nType) const { return nType == IMAGE_BITMAP ? m_bitmap : m_icon; }

private:
    void paintText(HDC hDC, const RECT& rc);
    void paintImage(HDC hDC, const RECT& rc);

    HANDLE m_icon = nullptr;   // SS_ICON: an HICON
    HANDLE m_bitmap = nullptr; // SS_BITMAP: an HBITMAP
};

LRESULT CALLBACK StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
