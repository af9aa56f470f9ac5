// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoFrame, the top-level window holding the
// canvas and the menu (File: Exit; Ball: Faster, Slower, checked by update handlers); it keeps
// the canvas filling its client area and ends the program when closed.
#pragma once

#include "CDemoCanvas.h"
#include "CDemoControls.h"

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
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnExit();
    afx_msg void OnFaster();
    afx_msg void OnSlower();
    afx_msg void OnUpdateFaster(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSlower(CCmdUI* pCmdUI);
    afx_msg void OnLists();
    afx_msg void OnDialog();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CDemoCanvas m_canvas;
    CDemoControls m_controls;
};
