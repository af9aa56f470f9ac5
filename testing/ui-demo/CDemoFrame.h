// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoFrame, the top-level window holding the
// canvas; it keeps the canvas filling its client area and ends the program when closed.
#pragma once

#include "CDemoCanvas.h"

class CDemoFrame : public CWnd
{
public:
    BOOL Create();
    CDemoCanvas& Canvas() { return m_canvas; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CDemoCanvas m_canvas;
};
