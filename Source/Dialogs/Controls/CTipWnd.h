// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CTipWnd, the small bordered popup beside a font combo's dropped list that
// shows the selected face name written in its own font. Owned by CFontCombo. No Qt;
// user-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CFont.h"
#include "ui/CWnd.h"

class CTipWnd : public CWnd
{
public:
    CTipWnd() = default;

    // Makes the popup: WS_POPUP | WS_BORDER, zero size, no parent, of a registered class without
    // cursor, brush or icon. FALSE when the window cannot be made.
    BOOL Create();
    // Shows lpszName in its own font (18 pixels high) at the screen point (x, y), sized to the
    // text plus 8 pixels each way, without activation. Nothing when the name is the one shown.
    void Show(int x, int y, LPCTSTR lpszName);

    CFont m_font;      // the preview font
    CString m_strText; // the face name shown

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
