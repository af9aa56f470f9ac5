// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPaintDC, the DC a WM_PAINT handler draws with: BeginPaint when made (the update
// region is validated, the background erased when asked), EndPaint when destroyed. It draws into
// the window's backing image, clipped to the update region.
#pragma once

#include "ui/CDC.h"
#include "ui/WinUser.h"

class CWnd;

class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps; // the paint record (rcPaint: what to paint, fErase: background left to paint)

protected:
    HWND m_hWnd;
};
