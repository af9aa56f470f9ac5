// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWindowDC, a DC on a whole window, border included (GetWindowDC when made,
// ReleaseDC when destroyed); point (0, 0) is the window's top-left corner. It draws into the
// window's backing image; the drawing shows when the DC goes.
#pragma once

#include "ui/CDC.h"
#include "ui/WinUser.h"

class CWnd;

class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
