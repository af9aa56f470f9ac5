// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CClientDC, a DC on a window's client area outside a paint message (GetDC when
// made, ReleaseDC when destroyed). It draws into the window's backing image; the drawing shows
// when the DC goes. Used on the user-interface thread.
#pragma once

#include "ui/CDC.h"
#include "ui/WinUser.h"

class CWnd;

class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    // pWnd NULL: a DC for the screen (measuring text, making compatible objects).
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
